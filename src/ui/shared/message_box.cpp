#include "ui/shared/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <utility>

namespace tavrin::ui {
namespace {

// Fusion, with no icons on dialog buttons, nor room kept for one: some platforms give them the toolkit's own, which
// no other button of Tavrin's shows.
class ButtonBoxStyle : public QProxyStyle {
  public:
    ButtonBoxStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Made at the first message and given to the message box's buttons alone, so that no other paint goes through it.
QStyle* buttonBoxStyle() {
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = new ButtonBoxStyle;
        style->setParent(qApp);
    }
    return style;
}

void showModalBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tavrin"), text, QMessageBox::NoButton, parent);
    box.findChild<QDialogButtonBox*>()->setStyle(buttonBoxStyle());  // before its buttons are made
    box.setStandardButtons(QMessageBox::Ok);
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
