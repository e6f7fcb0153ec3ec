#include <QAccessible>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

#include "drawn_at_scale.h"
#include "ui/shared/clickable_label.h"
#include "ui/shared/look.h"

using namespace tavrin::ui;

class ClickableLabelTest : public QObject {
    Q_OBJECT

  private slots:
    void mouseClicks_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("releasedOver");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left button released over the label clicks") << Qt::LeftButton << true << 1;
        QTest::newRow("left button dragged off before release does not") << Qt::LeftButton << false << 0;
        QTest::newRow("right button does not") << Qt::RightButton << true << 0;
    }

    void mouseClicks() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, releasedOver);
        QFETCH(int, clicks);
        ClickableLabel label("Bug Reports");
        label.resize(100, 17);
        QSignalSpy clicked(&label, &ClickableLabel::clicked);
        QTest::mousePress(&label, button, {}, QPoint(50, 8));
        QTest::mouseRelease(&label, button, {}, releasedOver ? QPoint(50, 8) : QPoint(150, 8));
        QCOMPARE(clicked.count(), clicks);
    }

    void keysClickAFocusedLabel_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Space clicks") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("Return clicks") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("keypad Enter clicks") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
        QTest::newRow("Ctrl+Return is left to shortcuts")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
        QTest::newRow("a letter does not click") << int(Qt::Key_G) << Qt::KeyboardModifiers() << 0;
    }

    void keysClickAFocusedLabel() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, clicks);
        ClickableLabel label("Bug Reports");
        label.setFocusPolicy(Qt::TabFocus);
        label.show();
        QVERIFY(QTest::qWaitForWindowActive(&label));
        label.setFocus();
        QSignalSpy clicked(&label, &ClickableLabel::clicked);
        QTest::keyClick(&label, Qt::Key(key), modifiers);
        QCOMPARE(clicked.count(), clicks);
    }

    void readAsALinkNamedByItsText() {
        ClickableLabel label("Bug Reports");
        QSignalSpy clicked(&label, &ClickableLabel::clicked);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Link);
        QCOMPARE(accessible->text(QAccessible::Name), "Bug Reports");
        label.setText("tavrin.example.org");
        QCOMPARE(accessible->text(QAccessible::Name), "tavrin.example.org");

        QVERIFY(accessible->actionInterface());
        QCOMPARE(accessible->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.count(), 1);
    }

    // A focusable label draws through a text document of its own; this one draws alike, to the device pixel at
    // every scale, in the places and fonts of the site link and the help topics, without building one.
    void drawsAsAFocusableLabelWithoutItsDocument_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("text");
        QTest::newRow("site link") << int(Qt::AlignCenter) << true << "tavrin.example.org";
        QTest::newRow("help topic") << int(Qt::AlignLeft | Qt::AlignTop) << false << "Bug Reports";
        QTest::newRow("Japanese help topic") << int(Qt::AlignLeft | Qt::AlignTop) << false << "バージョン選択";
        QTest::newRow("wider than the label") << int(Qt::AlignCenter) << false << "Berechnung nach Stunden und Level";
        QTest::newRow("foot of the label") << int(Qt::AlignRight | Qt::AlignBottom) << true << "Œuf À propos";
    }

    void drawsAsAFocusableLabelWithoutItsDocument() {
        QFETCH(int, alignment);
        QFETCH(bool, bold);
        QFETCH(QString, text);
        QWidget window;
        ClickableLabel label(text, &window);
        QLabel withDocument(text, &window);
        for (QLabel* each : {static_cast<QLabel*>(&label), &withDocument}) {
            each->setTextFormat(Qt::PlainText);
            each->setFocusPolicy(Qt::TabFocus);
            each->setAlignment(Qt::Alignment(alignment));
            each->setFont(arialFont(9.75, bold));
            each->setGeometry(0, 0, 137, 21);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (QWidget* focused = QApplication::focusWidget()) {
            focused->clearFocus();  // drawn without the focus frame
        }
        QVERIFY(withDocument.findChild<QTextDocument*>());
        QVERIFY(!label.findChild<QTextDocument*>());
        for (const qreal scale : kDrawnScales) {
            QVERIFY2(drawnAtScale(&label, scale) == drawnAtScale(&withDocument, scale),
                     qPrintable(QStringLiteral("at %1 times the scale").arg(scale)));
        }
    }

    void unfocusableByDefault() {
        // A label takes no Tab stop of its own: the help topics and the site link each ask for theirs.
        QCOMPARE(ClickableLabel("tavrin.example.org").focusPolicy(), Qt::NoFocus);
    }
};

QTEST_MAIN(ClickableLabelTest)
#include "clickable_label_test.moc"
