#include "app/no_display.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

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
    if (qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS")) {  // asked for the toolkit's reasons
        passOnHeld(messages);
    }
    std::fputs("tavrin: cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?)\n", stderr);
    std::_Exit(1);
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
    hold().passOn = qInstallMessageHandler(holdUntilOpened);
    auto application = std::make_unique<QApplication>(argc, argv);
    release();
    return application;
}

}  // namespace tavrin::app
