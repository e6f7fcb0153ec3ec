// Each user action of the main window, timed with QBENCHMARK and held to under 1 ms on average. The time is what
// the user waits for: the handling of the action's events and then the events it leaves for the event loop, the
// repaint of everything it changed among them, until the window shows the outcome.
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <array>
#include <functional>
#include <memory>

#include "main_window_driver.h"

class UserActionBench : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void calculationClick();
    void optionSwitch_data();
    void optionSwitch();
    void keystrokeInText4();
    void speciesChoice();

  private:
    template <class Widget = QWidget>
    Widget* find(const char* name) const {
        return m_driver->find<Widget>(QString::fromLatin1(name));
    }
    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    static void timeAction(const std::function<void()>& action);

    std::unique_ptr<MainWindowDriver> m_driver;
};

void UserActionBench::timeAction(const std::function<void()>& action) {
    const auto actionAndRepaint = [&action] {
        action();
        QCoreApplication::sendPostedEvents();
    };
    QCoreApplication::sendPostedEvents();  // what the set-up left pending is not the action's
    QBENCHMARK {
        actionAndRepaint();
    }
    constexpr int kRuns = 200;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRuns; ++i) {
        actionAndRepaint();
    }
    const double milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6 / kRuns;
    QVERIFY2(milliseconds < 1.0, qPrintable(QString("%1 ms per action").arg(milliseconds)));
}

// The tests' driver: a shown main window whose messages are caught, not shown.
void UserActionBench::init() {
    m_driver = std::make_unique<MainWindowDriver>();
}

void UserActionBench::cleanup() {
    m_driver.reset();
}

void UserActionBench::calculationClick() {
    find<QLineEdit>("Text1")->setText("0.1");
    auto* calculate = find("calhours");
    timeAction([&] { click(calculate); });
    QCOMPARE(find<QLabel>("Label1")->text(), "408");
}

void UserActionBench::optionSwitch_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("by hours and by level") << "Option1"
                                           << "Option2";
    QTest::newRow("by level and hatching") << "Option2"
                                           << "Option9";
    QTest::newRow("hatching and by hours") << "Option9"
                                           << "Option1";
}

// Back and forth between two options, each click one switch.
void UserActionBench::optionSwitch() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    const std::array<QWidget*, 2> options = {find(qPrintable(first)), find(qPrintable(second))};
    click(options[0]);
    std::size_t next = 1;
    timeAction([&] {
        click(options[next]);
        next = 1 - next;
    });
}

void UserActionBench::keystrokeInText4() {
    click(find("Option2"));
    auto* level = find<QLineEdit>("Text4");
    level->setFocus();
    level->end(false);
    bool typed = false;
    timeAction([&] {
        QTest::keyClick(level, typed ? Qt::Key_Backspace : Qt::Key_5);
        typed = !typed;
    });
}

void UserActionBench::speciesChoice() {
    click(find("Option9"));
    auto* species = find<QListWidget>("List13");
    const std::array<QPoint, 2> rows = {species->visualItemRect(species->item(0)).center(),
                                        species->visualItemRect(species->item(1)).center()};
    std::size_t next = 0;
    timeAction([&] {
        QTest::mouseClick(species->viewport(), Qt::LeftButton, {}, rows[next]);
        next = 1 - next;
    });
    QVERIFY(find<QLabel>("Label20")->text().endsWith(" takes"));
}

QTEST_MAIN(UserActionBench)
#include "user_action_bench.moc"
