// The white lines of every window stay whole in each state the screenshots show, at the scale the run sets: no
// label's background is painted over them.
#include <QTest>
#include <QtMath>

#include "main_window_driver.h"
#include "ui/help/help_windows.h"
#include "ui/main/main_controls.h"

using namespace tavrin::ui;

namespace {

// The device pixels whose centres lie inside the logical pixels of `logical`, in an image drawn at `ratio`: the
// pixels that a fill of those logical pixels paints at any scale.
QRect devicePixels(const QRect& logical, qreal ratio) {
    const auto first = [ratio](int from) { return qFloor(from * ratio - 0.5) + 1; };
    const auto last = [ratio](int pastEnd) { return qCeil(pastEnd * ratio - 0.5) - 1; };
    return {QPoint(first(logical.left()), first(logical.top())),
            QPoint(last(logical.right() + 1), last(logical.bottom() + 1))};
}

// Says where a line, one logical pixel wide, is not white in `image`, outside `spared`; empty if it is whole.
QString whereBroken(const QImage& image, const QString& line, const QRect& logical, const QRect& spared = {}) {
    const qreal ratio = image.devicePixelRatio();
    const QRect pixels = devicePixels(logical, ratio) & image.rect();
    const QRect skipped = spared.isNull() ? QRect() : devicePixels(spared, ratio);
    int broken = 0;
    QPoint first;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (!skipped.contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255) && broken++ == 0) {
                first = {x, y};
            }
        }
    }
    return broken == 0 ? QString()
                       : QStringLiteral("%1: %2 pixels not white, the first at (%3, %4)")
                             .arg(line)
                             .arg(broken)
                             .arg(first.x())
                             .arg(first.y());
}

class LineChecker {
  public:
    // The main window's lines are painted by its client area, under the controls. The logo's artwork lies over the
    // bottom right corner by design, and is no label.
    void checkMainWindow(const MainWindowDriver& driver, const char* state) {
        QWidget* client = driver.window->centralWidget();
        const QImage image = client->grab().toImage();
        const QRect logo = driver.find("Image1")->geometry();
        int number = 1;
        for (const TwipsLine& line : mainLines()) {
            const QLine ends = twipsLine(line);
            note(state, whereBroken(image, QStringLiteral("Line %1").arg(number++),
                                    QRect(ends.p1(), ends.p2()).normalized(), logo));
        }
    }

    // A help window's lines are widgets of their own, named Line….
    void checkHelpWindow(QWidget* window, const char* state) {
        const QImage image = window->grab().toImage();
        int lines = 0;
        for (const QWidget* line : window->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^Line\\d+$")))) {
            note(state, whereBroken(image, line->objectName(), line->geometry()));
            ++lines;
        }
        if (lines == 0) {
            note(state, QStringLiteral("no lines found"));
        }
    }

    QString failures() const { return m_failures.join(QLatin1Char('\n')); }

  private:
    void note(const char* state, const QString& fault) {
        if (!fault.isEmpty()) {
            m_failures << QStringLiteral("%1, %2").arg(QLatin1String(state), fault);
        }
    }

    QStringList m_failures;
};

}  // namespace

class WholeLinesTest : public QObject {
    Q_OBJECT

  private slots:
    void mainWindowKeepsItsLinesInEveryState() {
        MainWindowDriver driver;
        LineChecker checker;
        checker.checkMainWindow(driver, "start");
        driver.retype("Text1", "0.1");
        driver.click("calhours");
        checker.checkMainWindow(driver, "by-hours result");
        driver.click("Option2");
        checker.checkMainWindow(driver, "by level, no category");
        driver.retype("Text4", "50");
        driver.chooseEntry("List9", "Pikachu");
        driver.click("cat3");
        checker.checkMainWindow(driver, "by-level result");
        driver.retype("Text4", "100");  // hundreds of hours, a wider text
        driver.click("cat3");
        checker.checkMainWindow(driver, "by-level result, long");
        driver.click("Option9");
        driver.chooseEntry("List13", "Eevee");
        checker.checkMainWindow(driver, "hatching result");
        driver.chooseMenuEntry("menuRuby");
        checker.checkMainWindow(driver, "hatching after a version switch");
        QVERIFY2(checker.failures().isEmpty(), qPrintable(checker.failures()));
    }

    void helpWindowsKeepTheirLinesOnEveryTopic() {
        MainWindowDriver driver;
        LineChecker checker;
        driver.chooseMenuEntry("menuInstructions");
        QWidget* instructions = instructionsWindow();
        QVERIFY(QTest::qWaitForWindowExposed(instructions));
        checker.checkHelpWindow(instructions, "Instructions, at first");
        for (const char* topic : {"Label1", "Label3", "Label4", "Label5", "Label6", "Label7"}) {
            QTest::mouseClick(instructions->findChild<QWidget*>(QString::fromLatin1(topic)), Qt::LeftButton);
            checker.checkHelpWindow(instructions, topic);
        }
        driver.chooseMenuEntry("menuAbout");
        QVERIFY(QTest::qWaitForWindowExposed(aboutWindow()));
        checker.checkHelpWindow(aboutWindow(), "About");
        QVERIFY2(checker.failures().isEmpty(), qPrintable(checker.failures()));
    }
};

QTEST_MAIN(WholeLinesTest)
#include "whole_lines_test.moc"
