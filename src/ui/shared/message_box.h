#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tavrin::ui {

/** Shows a message to the user and returns once it has been read. */
using MessageSink = std::function<void(QWidget* parent, const QString& text)>;

/** A modal box with `text`, caption "Tavrin", one OK button and no icon (or whatever a test put in its place). */
void showMessage(QWidget* parent, const QString& text);

/** Replaces what showMessage does, so that tests never block on a dialog; gives back the previous sink. */
MessageSink setMessageSink(MessageSink sink);

}  // namespace tavrin::ui
