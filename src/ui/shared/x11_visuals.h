#pragma once

namespace tavrin::ui {

/** Whether a screen of the X server that the application is connected to offers the visual `id`; true off X11. */
bool x11OffersVisual(unsigned id);

}  // namespace tavrin::ui
