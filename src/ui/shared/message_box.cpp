#include "ui/shared/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace tavrin::ui {
namespace {

void showModalBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tavrin"), text, QMessageBox::Ok, parent);
    // The same on every desktop, GNOME's theme names it "&OK" with an underlined O; in the toolkit's own words, so
    // that its translation of the interface's language reaches it.
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("QPlatformTheme", "OK"));
    box.exec();
}

MessageSink& currentSink() {
    static MessageSink sink = showModalBox;
    return sink;
}

}  // namespace

void showMessage(QWidget* parent, const QString& text) {
    currentSink()(parent, text);
}

MessageSink setMessageSink(MessageSink sink) {
    return std::exchange(currentSink(), sink ? std::move(sink) : MessageSink(showModalBox));
}

}  // namespace tavrin::ui
