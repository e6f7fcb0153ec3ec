#pragma once

#include <QSize>
#include <span>

#include "ui/shared/twips.h"

namespace tavrin::ui {

enum class ControlKind { Frame, Option, Label, TextBox, Button, List, Logo, SiteLink };

/** Font and background of a control; the transparent looks paint no background of their own. */
enum class ControlLook { Plain, Header, Mode, Footer, Link };

/** One control of a window: what it is, where it sits (frame-relative inside a frame) and what it shows. */
struct ControlRow {
    ControlKind kind;
    const char* name;
    const char* frame;  // the holding frame's name, or nullptr for the client area
    const char* text;
    TwipsRect rect;
    ControlLook look = ControlLook::Plain;
};

/** The main window's client area below the menu bar (8670 x 4230 twips). */
inline constexpr TwipsRect kMainClientTwips{3585, 1980, 8670, 4230};

/** Every control of the main window, frames before the buttons they hold. */
std::span<const ControlRow> mainLayout();

/** The seven white lines, drawn under the controls. */
std::span<const TwipsLine> mainLines();

}  // namespace tavrin::ui
