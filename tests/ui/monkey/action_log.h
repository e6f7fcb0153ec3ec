#pragma once

#include <QString>
#include <cstdint>

/**
 * The session's last actions, numbered from 1, and how to replay them: the seed and the number of the action to
 * stop at. A crash while the log exists still prints them.
 */
class ActionLog {
  public:
    static constexpr int kKept = 20;

    /** `program` is the command that replays a session. */
    ActionLog(std::uint64_t seed, const QString& program);
    ~ActionLog();
    ActionLog(const ActionLog&) = delete;
    ActionLog& operator=(const ActionLog&) = delete;

    /** Records the next action before it runs; prints it too when TAVRIN_MONKEY_TRACE is set. */
    void record(const QString& description);

    /** How many actions have been recorded. */
    long long count() const;

    /** The seed, the number of the last action and the last actions, in the form that replays them. */
    QString replay() const;

  private:
    bool m_trace;
};
