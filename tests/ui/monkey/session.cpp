#include "session.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmapCache>
#include <array>

#include "main_window_driver.h"
#include "user_actions.h"
#include "window_check.h"

namespace {

struct RegionalSettings {
    const char* name;
    tavrin::NumberFormat format;
};

// Separators of one and of several bytes, before and after the digits' own, and grouping by threes and by twos.
const std::array<RegionalSettings, 6> kRegionalSettings = {{
    {"en_US", {".", ",", {3}, true}},
    {"de_DE", {",", ".", {3}, true}},
    {"fr_FR", {",", "\u202F", {3}, true}},
    {"de_CH", {".", "\u2019", {3}, true}},
    {"hi_IN", {".", ",", {3, 2}, true}},
    {"ar_EG", {"\u066B", "\u066C", {3}, true}},
}};

// Some action is always available: an option button while the main window is open, else closing a help window or
// starting the program.
const UserAction& pickAction(Random& random, const Session& session) {
    int total = 0;
    for (const UserAction& action : userActions()) {
        total += action.available(session) ? action.weight : 0;
    }
    int ticket = random.below(total);
    for (const UserAction& action : userActions()) {
        if (action.available(session) && (ticket -= action.weight) < 0) {
            return action;
        }
    }
    Q_UNREACHABLE();
}

}  // namespace

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Session::Session(std::uint64_t seed, const QString& program)
    : m_random(seed), m_log(seed, program), m_previousOpener(tavrin::ui::setUrlOpener([this](const QUrl& url) {
          m_openedPages << url.toString();
          return m_browserStarts;
      })) {
    startProgram();
}

Session::~Session() {
    m_driver.reset();
    settle();
    tavrin::ui::setUrlOpener(m_previousOpener);
}

QStringList Session::step() {
    pickAction(m_random, *this).perform(*this);
    settle();
    const Observed observed{*m_driver, std::exchange(m_driver->messages, {}), std::exchange(m_openedPages, {})};
    return differences(observed, *m_model);
}

void Session::startAgain() {
    for (const char* name : {"instructions2", "errorfix"}) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String(name)) {
                window->close();
            }
        }
    }
    startProgram();
}

void Session::activateMainWindow() const {
    if (QApplication::activeWindow() != m_driver->window.get()) {
        m_driver->window->activateWindow();
        settle();
    }
}

QWidget* Session::helpWindow(const QString& name) const {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible()) {
            return window;
        }
    }
    qFatal("no %s window open", qPrintable(name));
}

void Session::startProgram() {
    const RegionalSettings& settings = m_random.pick(kRegionalSettings);
    describe(QString("start the program under %1").arg(settings.name));
    m_driver.reset();
    settle();
    // A new run is a new process, whose toolkit caches start empty: the style's pixmap cache would otherwise fill
    // up to its limit with the bevels of windows long gone, as each window's palettes are new to it.
    QPixmapCache::clear();
    m_driver = std::make_unique<MainWindowDriver>(settings.format);
    m_model = std::make_unique<SessionModel>(settings.format, m_driver->find<QLineEdit>("Text1")->maxLength());
    settle();
}
