// A result draws its text to the device pixel alike before and after the first click that makes it selectable, at
// every scale and in every script the translations write, so that the click moves nothing; until then it keeps
// no text document.
#include <QLabel>
#include <QTextDocument>
#include <QtTest>

#include "drawn_at_scale.h"
#include "main_window_driver.h"

namespace {

const char* const kResults[] = {"Label1", "Label4", "Label8", "Label11", "Label20", "Label21", "Label24"};

// Figures and words as the six languages write them, an empty result and one too wide for its label.
const QStringList kTexts{
    QString(),
    QStringLiteral("0"),
    QStringLiteral("1,234,567.89"),
    QStringLiteral("in 30.39 hours."),
    QStringLiteral("1\u202F000\u202F000 Œuf À propos"),
    QStringLiteral("Ganarías 0,1 horas"),
    QStringLiteral("けいけんちを （0.1時間）"),
    QStringLiteral("a result far too wide for any label to show whole"),
};

constexpr auto kScaleCount = static_cast<qsizetype>(std::size(kDrawnScales));

// Every text of kTexts at every scale, drawn by `label`.
QList<QImage> drawings(QLabel* label) {
    QList<QImage> images;
    for (const QString& text : kTexts) {
        label->setText(text);
        for (const qreal scale : kDrawnScales) {
            images << drawnAtScale(label, scale);
        }
    }
    return images;
}

}  // namespace

class SelectableResultTest : public QObject {
    Q_OBJECT

  private slots:
    void drawsAlikeOnceSelectable() {
        MainWindowDriver w;
        w.openEveryPanel();
        for (const char* name : kResults) {
            auto* label = w.find<QLabel>(name);
            const QList<QImage> before = drawings(label);
            QVERIFY2(!label->findChild<QTextDocument*>(), name);
            QTest::mouseClick(label, Qt::LeftButton);
            QVERIFY2(label->textInteractionFlags() & Qt::TextSelectableByMouse, name);
            const QList<QImage> after = drawings(label);
            for (qsizetype drawing = 0; drawing < before.size(); ++drawing) {
                const QString& text = kTexts.at(drawing / kScaleCount);
                const qreal scale = kDrawnScales[drawing % kScaleCount];
                QVERIFY2(before.at(drawing) == after.at(drawing),
                         qPrintable(QStringLiteral("%1 drew \"%2\" at %3 times the scale otherwise once selectable")
                                        .arg(QLatin1String(name), text)
                                        .arg(scale)));
            }
        }
    }
};

QTEST_MAIN(SelectableResultTest)
#include "selectable_result_test.moc"
