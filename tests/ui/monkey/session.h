#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

#include "action_log.h"
#include "random_source.h"
#include "session_model.h"
#include "tavrin/number_text.h"
#include "ui/help/web_links.h"

class MainWindowDriver;
class QWidget;

/** The program is exited and started again only in the session's first actions; from this one on, one run lasts. */
inline constexpr long long kLastRunStartsBefore = 10000;

/**
 * One long session with the real main window and its help windows: runs random user actions from a seed and
 * checks the windows against the model after each. The browser and the message boxes are stood in for; no
 * dialog ever blocks.
 */
class Session {
  public:
    /** `program` is the command that replays the session. */
    Session(std::uint64_t seed, const QString& program);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /** Runs one action and lets the event loop handle what it left; the differences from the model after it. */
    QStringList step();

    /** Closes every window and starts the program again, as after a failure. */
    void startAgain();

    const ActionLog& log() const { return m_log; }

    // For the actions.
    Random& random() { return m_random; }
    SessionModel& model() { return *m_model; }
    const SessionModel& model() const { return *m_model; }
    const MainWindowDriver& driver() const { return *m_driver; }
    /** Records the action about to run. */
    void describe(const QString& description) { m_log.record(description); }
    /** Makes the main window the active one, as a click on it would. */
    void activateMainWindow() const;
    /** Whether the browser starts for the next page opened. */
    void setBrowserStarts(bool starts) { m_browserStarts = starts; }
    /** The open help window named `name`, which the model says is open. */
    QWidget* helpWindow(const QString& name) const;
    /** A new run of the program, under regional settings chosen at random. */
    void startProgram();

  private:
    Random m_random;
    ActionLog m_log;
    std::unique_ptr<MainWindowDriver> m_driver;
    std::unique_ptr<SessionModel> m_model;
    tavrin::ui::UrlOpener m_previousOpener;
    QStringList m_openedPages;
    bool m_browserStarts = true;
};

/** Lets the event loop deliver what the last action posted, deferred deletions too. */
void settle();
