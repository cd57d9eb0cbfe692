#pragma once
// What SDL does not offer on X11: a dialog that belongs to its owner window and carries only
// the close box, and the desktop's logical dots per inch.

struct SDL_Window;

namespace ui {

// On X11: transient for `owner` (may be null), of dialog type, decorated with a title and a
// close box only. Elsewhere nothing happens.
void MakeDialogWindow(SDL_Window* dialog, SDL_Window* owner);

// The desktop's logical dots per inch (the Xft.dpi resource, as desktops set it for scaling);
// 0 when the display sets none or is no X display.
int LogicalDpi();

}  // namespace ui
