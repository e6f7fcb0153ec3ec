// A long random session with the main window and its help windows: from a seed, user actions with sensible
// weights, and after each one the windows checked against a model of what they should show. Runs of a few
// thousand actions are window tests; scripts/soak.sh runs one at length and watches the memory.
//
//     main_window_monkey [--seed N] [--actions N]    (or TAVRIN_MONKEY_SEED, TAVRIN_MONKEY_ACTIONS)
//
// On a difference or a crash it prints the seed, the action's number and the last actions; the same seed and that
// number replay them. TAVRIN_MONKEY_TRACE=1 prints every action as it runs.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <optional>

#include "session.h"
#include "ui/shared/application_setup.h"

namespace {

// The memory is measured within the last run of the program, which lives on to the end, once it is warm: the random
// texts and species names draw ever fewer glyphs new to the glyph caches, and touch ever fewer new pages of the CJK
// font's file, which are mapped and counted in the resident set: by 100,000 actions the memory all but stops growing.
constexpr long long kMemoryBaselineAction = 100000;
static_assert(kMemoryBaselineAction >= kLastRunStartsBefore);
constexpr int kMostFailuresReported = 10;

struct Options {
    std::uint64_t seed = 1;
    long long actions = 2000;
};

// An argument wins over the environment.
std::optional<Options> readOptions(const QStringList& arguments) {
    Options options;
    bool ok = true;
    if (qEnvironmentVariableIsSet("TAVRIN_MONKEY_SEED")) {
        options.seed = qEnvironmentVariable("TAVRIN_MONKEY_SEED").toULongLong(&ok);
    }
    if (ok && qEnvironmentVariableIsSet("TAVRIN_MONKEY_ACTIONS")) {
        options.actions = qEnvironmentVariable("TAVRIN_MONKEY_ACTIONS").toLongLong(&ok);
    }
    for (qsizetype i = 1; ok && i < arguments.size(); i += 2) {
        const QString value = i + 1 < arguments.size() ? arguments[i + 1] : QString();
        if (arguments[i] == "--seed") {
            options.seed = value.toULongLong(&ok);
        } else if (arguments[i] == "--actions") {
            options.actions = value.toLongLong(&ok);
        } else {
            ok = false;
        }
    }
    if (!ok || options.actions < 1) {
        return std::nullopt;
    }
    return options;
}

QtMessageHandler g_qtMessages = nullptr;

// The offscreen platform says so for every window raised or resized to its hints.
void dropPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith(QLatin1String("This plugin does not support"))) {
        g_qtMessages(type, context, message);
    }
}

long residentKiB() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').front().toLong();
        }
    }
    return -1;
}

void reportDifferences(const Session& session, std::uint64_t seed, const QStringList& differences) {
    std::fprintf(stderr, "\nmonkey: FAIL in action %lld of seed %llu: the windows differ from the model:\n",
                 session.log().count(), static_cast<unsigned long long>(seed));
    for (const QString& difference : differences) {
        std::fprintf(stderr, "  %s\n", qPrintable(difference));
    }
    std::fprintf(stderr, "%s", qPrintable(session.log().replay()));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tavrin::ui::setUpApplication();
    g_qtMessages = qInstallMessageHandler(dropPlatformNotices);
    const std::optional<Options> options = readOptions(QApplication::arguments());
    if (!options) {
        std::fprintf(stderr, "usage: main_window_monkey [--seed N] [--actions N]\n");
        return 2;
    }
    std::printf("monkey: seed %llu, %lld actions\n", static_cast<unsigned long long>(options->seed), options->actions);
    std::fflush(stdout);

    QElapsedTimer clock;
    clock.start();
    Session session(options->seed, QApplication::applicationFilePath());
    int failures = 0;
    long baselineKiB = -1;
    while (session.log().count() < options->actions && failures < kMostFailuresReported) {
        if (const QStringList differences = session.step(); !differences.isEmpty()) {
            ++failures;
            reportDifferences(session, options->seed, differences);
            if (session.log().count() < options->actions) {
                session.startAgain();
            }
        }
        if (baselineKiB < 0 && session.log().count() >= kMemoryBaselineAction) {
            baselineKiB = residentKiB();
        }
    }
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    std::printf(
        "monkey: %lld actions, %d failures, %.0f actions/s, RSS %ld KiB after %lld actions, %ld KiB at the end\n",
        session.log().count(), failures, static_cast<double>(session.log().count()) / seconds, baselineKiB,
        kMemoryBaselineAction, residentKiB());
    std::fflush(stdout);  // before the leak check, which ends the process without flushing
    return failures == 0 ? 0 : 1;
}
