#include "action_log.h"

#include <unistd.h>

#include <QByteArray>
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// A crash report is written from a signal handler, which must not allocate: the log lives in fixed buffers.
struct Record {
    std::uint64_t seed = 0;
    long long count = 0;
    std::array<char, 512> program{};
    std::array<std::array<char, 256>, ActionLog::kKept> lines{};  // action n at n % kKept
    bool crashReported = false;
};
Record g_record;

#ifdef SIGBUS
constexpr std::array kFatalSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
#else  // Windows has no bus error
constexpr std::array kFatalSignals = {SIGSEGV, SIGABRT, SIGFPE, SIGILL};
#endif

template <std::size_t size>
void copyInto(std::array<char, size>& buffer, const QByteArray& text) {
    const std::size_t length = std::min(size - 1, static_cast<std::size_t>(text.size()));
    std::memcpy(buffer.data(), text.constData(), length);
    buffer[length] = '\0';
}

const char* line(long long number) {
    return g_record.lines[static_cast<std::size_t>(number % ActionLog::kKept)].data();
}

long long firstKept() {
    return std::max(1LL, g_record.count - ActionLog::kKept + 1);
}

void writeOut(const char* text) {
    // The length is at most a buffer's, which any system's write() takes.
    if (::write(STDERR_FILENO, text, static_cast<unsigned>(std::strlen(text))) < 0) {
        return;  // nowhere left to report to
    }
}

void reportCrash() {
    if (std::exchange(g_record.crashReported, true)) {
        return;
    }
    std::array<char, 1024> header{};
    std::snprintf(header.data(), header.size(),
                  "\nmonkey: crashed in action %lld of seed %llu\nreplay: TAVRIN_MONKEY_SEED=%llu "
                  "TAVRIN_MONKEY_ACTIONS=%lld %s\nthe last actions:\n",
                  g_record.count, static_cast<unsigned long long>(g_record.seed),
                  static_cast<unsigned long long>(g_record.seed), g_record.count, g_record.program.data());
    writeOut(header.data());
    for (long long number = firstKept(); number <= g_record.count; ++number) {
        writeOut(line(number));
    }
}

void onFatalSignal(int signal) {
    reportCrash();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

ActionLog::ActionLog(std::uint64_t seed, const QString& program)
    : m_trace(qEnvironmentVariableIntValue("TAVRIN_MONKEY_TRACE") != 0) {
    g_record = Record{};
    g_record.seed = seed;
    copyInto(g_record.program, program.toUtf8());
    for (const int signal : kFatalSignals) {
        std::signal(signal, onFatalSignal);
    }
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(reportCrash);
#endif
}

ActionLog::~ActionLog() {
    for (const int signal : kFatalSignals) {
        std::signal(signal, SIG_DFL);
    }
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(nullptr);
#endif
}

void ActionLog::record(const QString& description) {
    const long long number = ++g_record.count;
    const QByteArray written = QString("  #%1 %2\n").arg(number).arg(description).toUtf8();
    copyInto(g_record.lines[static_cast<std::size_t>(number % kKept)], written);
    if (m_trace) {
        std::fputs(written.constData(), stderr);
    }
}

long long ActionLog::count() const {
    return g_record.count;
}

QString ActionLog::replay() const {
    QString replay = QString("replay: TAVRIN_MONKEY_SEED=%1 TAVRIN_MONKEY_ACTIONS=%2 %3\nthe last actions:\n")
                         .arg(g_record.seed)
                         .arg(g_record.count)
                         .arg(QString::fromUtf8(g_record.program.data()));
    for (long long number = firstKept(); number <= g_record.count; ++number) {
        replay += QString::fromUtf8(line(number));
    }
    return replay;
}
