#pragma once

class QLineEdit;

namespace tavrin::ui {

/**
 * Keeps `box`'s undo history from growing for as long as its window is open: a text box keeps every character
 * typed, deleted or pasted for undo, some 20 bytes each, so a session of days would hold megabytes. Once its edits
 * since it last started afresh reach a thousand characters, some hundred numbers typed, the history starts afresh;
 * the text, the cursor and the selection stay as they are.
 */
void limitUndoHistory(QLineEdit* box);

}  // namespace tavrin::ui
