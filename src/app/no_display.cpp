#include "app/no_display.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "app/display_asked_for.h"
#include "app/display_environment.h"
#include "app/displays_tried.h"
#include "app/exit_status.h"
#include "app/start_texts.h"
#include "app/wayland_refusal.h"
#include "app/x11_visual.h"
#include "ui/shared/program_application.h"
#include "ui/shared/x11_visuals.h"

namespace tavrin::app {

namespace {

/** A message with copies of its context's texts, which need not outlive the call that logged it. */
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    QByteArray function;
    QByteArray category;
    int line;
    QString text;
};

struct MessageHold {
    std::mutex lock;
    std::vector<HeldMessage> messages;
    QtMessageHandler passOn = nullptr;
    bool released = false;
    QString displaysTried;  // named before the toolkit takes its options out of argv
};

MessageHold& hold() {
    static MessageHold instance;
    return instance;
}

const char* orNull(const QByteArray& text) {
    return text.isNull() ? nullptr : text.constData();
}

void passOnHeld(MessageHold& hold) {
    for (const HeldMessage& message : hold.messages) {
        const QMessageLogContext context(orNull(message.file), message.line, orNull(message.function),
                                         orNull(message.category));
        hold.passOn(message.type, context, message.text);
    }
    hold.messages.clear();
}

// Ends a start that cannot show a window, with one line; the held messages go with the hold's lock taken.
[[noreturn]] void endStart(MessageHold& messages, int status, const QString& line) {
    if (qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS")) {  // asked for the toolkit's reasons
        passOnHeld(messages);
    }
    sayLine(line);
    std::_Exit(status);
}

[[noreturn]] void endWithoutDisplay(MessageHold& messages, const QString& reason) {
    //: After "tavrin: "; %1 is why no window can show, as "cannot open the display ':0'". The command stays.
    endStart(messages, kNoDisplayStatus,
             startText(QT_TRANSLATE_NOOP("Start",
                                         "%1. Tavrin needs a desktop, or a virtual display you start "
                                         "yourself, as in xvfb-run -a tavrin"))
                 .arg(reason));
}

// Without a display the toolkit logs why each platform plugin failed, then a fatal message and an abort. Its
// messages wait for the outcome, so that a failed start says one line and a good one passes everything on.
void holdUntilOpened(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    MessageHold& messages = hold();
    const std::lock_guard lock(messages.lock);
    if (messages.released) {  // logged by another thread while the hold ended
        messages.passOn(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        messages.messages.push_back({type, context.file, context.function, context.category, context.line, text});
        return;
    }
    endWithoutDisplay(messages, messages.displaysTried);
}

// A platform that opened may still have nothing to show a window on, and a visual asked for that the X server
// lacks makes the first window crash.
void endUnlessWindowsCanShow(const std::optional<unsigned>& visual) {
    MessageHold& messages = hold();
    const std::lock_guard lock(messages.lock);
    const QString platform = QGuiApplication::platformName();
    if (QGuiApplication::primaryScreen() == nullptr) {
        //: After "tavrin: "; %1 is the toolkit's platform plugin, as linuxfb.
        endWithoutDisplay(messages,
                          startText(QT_TRANSLATE_NOOP("Start", "the platform '%1' finds no screen")).arg(platform));
    }
    if (platform == QLatin1String("vkkhrdisplay")) {  // draws Vulkan surfaces only
        //: After "tavrin: "; %1 is the toolkit's platform plugin, as vkkhrdisplay.
        endWithoutDisplay(messages,
                          startText(QT_TRANSLATE_NOOP("Start", "the platform '%1' cannot show windows")).arg(platform));
    }
    if (visual && !ui::x11OffersVisual(*visual)) {
        endStart(messages, kUsageErrorStatus,
                 //: After "tavrin: "; %1 and %2 are the visual's id in decimal and hexadecimal, -visual the option.
                 startText(QT_TRANSLATE_NOOP(
                               "Start", "no screen of the X server offers the visual %1 (0x%2) asked for by -visual"))
                     .arg(QString::number(*visual), QString::number(*visual, 16)));
    }
}

// libwayland writes why it refuses itself, on a line the hold cannot take: where it is sure to refuse, the start
// says its own line without trying, unless the toolkit's reasons are asked for, with libwayland's among them.
void endIfWaylandRefuses(int argc, char** argv, const DisplayEnvironment& environment) {
    MessageHold& messages = hold();
    const std::lock_guard lock(messages.lock);
    if (waylandRefusedBeforeTrying(argc, argv, environment) && !qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS")) {
        endWithoutDisplay(messages, messages.displaysTried);
    }
}

void release() {
    MessageHold& messages = hold();
    const std::lock_guard lock(messages.lock);
    qInstallMessageHandler(messages.passOn);
    messages.released = true;
    passOnHeld(messages);
}

}  // namespace

std::unique_ptr<QApplication> openApplication(int& argc, char** argv) {
    useDisplayAskedFor(argc, argv);
    const DisplayEnvironment environment = displayEnvironment();
    hold().displaysTried = describeDisplaysTried(argc, argv, environment);
    endIfWaylandRefuses(argc, argv, environment);
    const std::optional<unsigned> visual = visualAskedFor(argc, argv);
    hold().passOn = qInstallMessageHandler(holdUntilOpened);
    std::unique_ptr<QApplication> application = std::make_unique<ui::ProgramApplication>(argc, argv);
    endUnlessWindowsCanShow(visual);
    release();
    return application;
}

}  // namespace tavrin::app
