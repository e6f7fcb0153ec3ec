// Each user action of the main window, timed, and held to under 1 ms on average but for the switches between
// calculators, which are reported. The time is what the user waits for: the handling of the action's events and then
// the events it leaves for the event loop, the repaint of everything it changed among them, until the window shows
// the outcome. Whatever sets an action up again, such as switching back before the next switch, runs outside the
// time; as QBENCHMARK times its whole block, the runs are timed here and the mean reported with
// QTest::setBenchmarkResult.
#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <array>
#include <functional>
#include <memory>

#include "key_input.h"
#include "main_window_driver.h"
#include "ui/main/species_finder.h"
#include "ui/shared/translations.h"

class UserActionBench : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void calculationClick();
    void optionSwitch_data();
    void optionSwitch();
    void firstSwitch_data();
    void firstSwitch();
    void keystrokeInText4();
    void speciesChoice();
    void keystrokeInSpeciesFinder_data();
    void keystrokeInSpeciesFinder();

  private:
    template <class Widget = QWidget>
    Widget* find(const char* name) const {
        return m_driver->find<Widget>(QString::fromLatin1(name));
    }
    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    /** Whether an action's time is held to under 1 ms, or reported alone. */
    enum class Goal { UnderOneMillisecond, Reported };
    static void timeAction(const std::function<void()>& action, const std::function<void()>& setUp = {}, int runs = 200,
                           Goal goal = Goal::UnderOneMillisecond);

    std::unique_ptr<MainWindowDriver> m_driver;
};

void UserActionBench::timeAction(const std::function<void()>& action, const std::function<void()>& setUp, int runs,
                                 Goal goal) {
    const int warmUpRuns = runs / 10;
    qint64 nanoseconds = 0;
    for (int run = 0; run < warmUpRuns + runs; ++run) {
        if (setUp) {
            setUp();
        }
        QCoreApplication::sendPostedEvents();
        QElapsedTimer timer;
        timer.start();
        action();
        QCoreApplication::sendPostedEvents();
        if (run >= warmUpRuns) {
            nanoseconds += timer.nsecsElapsed();
        }
    }
    const double milliseconds = static_cast<double>(nanoseconds) / 1e6 / runs;
    QTest::setBenchmarkResult(milliseconds, QTest::WalltimeMilliseconds);
    qInfo("%.3f ms per action", milliseconds);  // the result line rounds a single measurement to one digit
    if (goal == Goal::UnderOneMillisecond) {
        QVERIFY2(milliseconds < 1.0, qPrintable(QString("%1 ms per action").arg(milliseconds)));
    }
}

// The tests' driver: a shown main window whose messages are caught, not shown.
void UserActionBench::init() {
    m_driver = std::make_unique<MainWindowDriver>();
}

void UserActionBench::cleanup() {
    m_driver.reset();
    tavrin::ui::setInterfaceLanguage("en");
}

// Each click works out a new result, so the result labels are redrawn.
void UserActionBench::calculationClick() {
    auto* hours = find<QLineEdit>("Text1");
    auto* calculate = find("calhours");
    bool tenth = false;
    timeAction([&] { click(calculate); }, [&] { hours->setText((tenth = !tenth) ? "0.1" : "0.2"); });
    QCOMPARE(find<QLabel>("Label1")->text(), tenth ? "408" : "816");
}

void UserActionBench::optionSwitch_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("by hours to by level") << "Option1"
                                          << "Option2";
    QTest::newRow("hatching to by level") << "Option9"
                                          << "Option2";
    QTest::newRow("by level to hatching") << "Option2"
                                          << "Option9";
    QTest::newRow("by hours to hatching") << "Option1"
                                          << "Option9";
    QTest::newRow("by level to by hours") << "Option2"
                                          << "Option1";
    QTest::newRow("hatching to by hours") << "Option9"
                                          << "Option1";
    QTest::newRow("one category to another") << "Option3"
                                             << "Option4";
}

// One switch, from `from` to `to`; the switch back is set-up. A switch is the toolkit drawing its look of up to 45
// controls, as fast as a bare program drawing the same widgets: it is reported, and held to no goal of its own.
void UserActionBench::optionSwitch() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    click(find("Option2"));  // where the category options are shown
    QWidget* back = find(qPrintable(from));
    QWidget* forth = find(qPrintable(to));
    timeAction([&] { click(forth); }, [&] { click(back); }, 200, Goal::Reported);
}

void UserActionBench::firstSwitch_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("to");
    QTest::newRow("to by level") << "en"
                                 << "Option2";
    QTest::newRow("to hatching") << "en"
                                 << "Option9";
    QTest::newRow("to by level, its lists sorted in German") << "de"
                                                             << "Option2";
    QTest::newRow("to hatching, its list sorted in German") << "de"
                                                            << "Option9";
}

// The first switch to a calculator also builds its panel, and fills and sorts its lists; each run starts a new
// window.
void UserActionBench::firstSwitch() {
    QFETCH(QString, language);
    QFETCH(QString, to);
    tavrin::ui::setInterfaceLanguage(language);
    timeAction([&] { click(find(qPrintable(to))); }, [&] { init(); }, 20, Goal::Reported);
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

void UserActionBench::keystrokeInSpeciesFinder_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("first");
    QTest::newRow("a first letter, which opens the popup with 321 matches") << "en"
                                                                            << ""
                                                                            << "a"
                                                                            << "Abra";
    QTest::newRow("a letter that narrows the matches") << "en"
                                                       << "p"
                                                       << "i"
                                                       << "Pichu";
    QTest::newRow("a backspace that widens them") << "en"
                                                  << "pi"
                                                  << "Backspace"
                                                  << "Paras";
    QTest::newRow("a hiragana letter") << "en"
                                       << ""
                                       << "ふ"
                                       << "ファイヤー — Moltres";
    QTest::newRow("a first letter over German lists") << "de"
                                                      << ""
                                                      << "a"
                                                      << "Aalabyss";
    QTest::newRow("a hiragana letter over Japanese lists") << "ja"
                                                           << ""
                                                           << "ふ"
                                                           << "ファイヤー";
}

namespace {

// Counts a widget's paints, so that an action can be timed until what it changed has been drawn.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints() const { return m_paints; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++m_paints;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    int m_paints = 0;
};

}  // namespace

// From the key event to the popup showing the new matches, over every species' names in every language. The finder is
// the window's own, opened over the by-level lists with Ctrl+F, and its key goes to the popup once that is open. The
// popup is a window of its own, drawn once the window system has exposed it: posted events alone never paint it.
void UserActionBench::keystrokeInSpeciesFinder() {
    QFETCH(QString, language);
    QFETCH(QString, before);
    QFETCH(QString, key);
    QFETCH(QString, first);
    if (language != "en") {
        tavrin::ui::setInterfaceLanguage(language);
        m_driver = std::make_unique<MainWindowDriver>();
    }
    click(find("Option2"));
    m_driver->pressFind();
    auto* finder = m_driver->window->findChild<tavrin::ui::SpeciesFinder*>();
    QVERIFY(finder != nullptr && finder->isVisible());
    QAbstractItemView* popup = finder->popup();
    const PaintCounter popupPaints(popup->viewport());
    // Runs `action` and then the event loop until the popup, where it shows, has painted; false when it has not.
    const auto untilPainted = [&](const std::function<void()>& action) {
        const int paintsBefore = popupPaints.paints();
        action();
        QElapsedTimer waited;
        waited.start();
        while (popup->isVisible() && popupPaints.paints() == paintsBefore && waited.elapsed() < 1000) {
            QCoreApplication::processEvents();
        }
        return popupPaints.paints() > paintsBefore;
    };
    int unpainted = 0;
    const auto press = [&] {
        if (key == "Backspace") {
            QTest::keyClick(keyTarget(finder), Qt::Key_Backspace);
        } else {
            typeCharacter(keyTarget(finder), key);
        }
    };
    timeAction([&] { unpainted += untilPainted(press) ? 0 : 1; },
               [&] { untilPainted([&] { finder->setText(before); }); });
    QCOMPARE(unpainted, 0);
    QCOMPARE(popup->model()->index(0, 0).data().toString(), first);
}

QTEST_MAIN(UserActionBench)
#include "user_action_bench.moc"
