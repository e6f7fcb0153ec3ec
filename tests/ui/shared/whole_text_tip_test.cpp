// A one-line label too narrow for its text shows the whole text as its tooltip, wherever it sits in the area.
#include <QFrame>
#include <QLabel>
#include <QtTest>

#include "shown_tooltip.h"
#include "ui/shared/whole_text_tip.h"

using namespace tavrin::ui;

namespace {

const QString kLong = QStringLiteral("123.456789012345 hours.");

}  // namespace

class WholeTextTipTest : public QObject {
    Q_OBJECT

  private slots:
    void clippedLabelsShowTheirWholeText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("inFrame");
        QTest::addColumn<bool>("wraps");
        QTest::addColumn<QString>("ownTip");
        QTest::addColumn<QString>("shown");
        QTest::newRow("clipped") << kLong << false << false << QString() << kLong;
        QTest::newRow("clipped, in a frame of the area") << kLong << true << false << QString() << kLong;
        QTest::newRow("fits") << "2 hours." << false << false << QString() << QString();
        QTest::newRow("wraps, cut off below by design") << kLong << false << true << QString() << QString();
        QTest::newRow("a tooltip of its own") << kLong << false << false << "Hours"
                                              << "Hours";
    }

    void clippedLabelsShowTheirWholeText() {
        QFETCH(QString, text);
        QFETCH(bool, inFrame);
        QFETCH(bool, wraps);
        QFETCH(QString, ownTip);
        QFETCH(QString, shown);
        QWidget area;
        area.resize(300, 100);
        QFrame frame(&area);
        frame.setGeometry(100, 20, 150, 60);
        QLabel label(text, inFrame ? &frame : &area);
        label.setGeometry(10, 10, 73, 17);
        label.setWordWrap(wraps);
        label.setToolTip(ownTip);
        showWholeTextsWhenClipped(&area);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QCOMPARE(tooltipOf(&label), shown);
    }
};

QTEST_MAIN(WholeTextTipTest)
#include "whole_text_tip_test.moc"
