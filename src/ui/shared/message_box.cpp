#include "ui/shared/message_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace tavrin::ui {
namespace {

void showModalBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tavrin"), text, QMessageBox::Ok, parent);
    // The same on every desktop: GNOME's theme names it "&OK", with an underlined O.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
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
