#pragma once
// What SDL does not offer on X11: a dialog that belongs to its owner window and carries only
// the close box, the desktop's logical dots per inch, and whether OpenGL runs on a graphics card.

struct SDL_Window;

namespace ui {

// On X11: transient for `owner` (may be null), of dialog type, decorated with a title and a
// close box only. Elsewhere nothing happens.
void MakeDialogWindow(SDL_Window* dialog, SDL_Window* owner);

// The desktop's logical dots per inch (the Xft.dpi resource, as desktops set it for scaling);
// 0 when the display sets none or is no X display.
int LogicalDpi();

// Whether the X display offers OpenGL on a graphics card (direct rendering through DRI, or
// NVIDIA's own GLX). Without it the only OpenGL is a software one, slower than drawing into
// the window's image ourselves. False where the display is no X display.
bool HasGpuRendering();

}  // namespace ui
