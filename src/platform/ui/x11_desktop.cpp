/*
 * Tells the X11 window manager that a window is a dialog, and asks the X server about text
 * resolution and graphics extensions. The two queries open and close a connection of their own, so
 * they need no SDL window. Builds without X11 do nothing, or answer 0 and false.
 */
#include "platform/ui/x11_desktop.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11) && !defined(QUILLON_NO_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <cstring>
#include <string>
#endif

namespace ui {

void MakeDialogWindow(SDL_Window* dialog, SDL_Window* owner) {
#if defined(SDL_VIDEO_DRIVER_X11) && !defined(QUILLON_NO_X11)
  SDL_SysWMinfo info;
  // SDL reads the version from the structure to know which layout the caller was built with, so it
  // must be set before the call.
  SDL_VERSION(&info.version);
  // Under another video driver, such as Wayland, the union holds no X11 handles, so nothing is
  // done.
  if (dialog == nullptr || !SDL_GetWindowWMInfo(dialog, &info) || info.subsystem != SDL_SYSWM_X11)
    return;
  Display* display = info.info.x11.display;
  const ::Window window = info.info.x11.window;
  if (owner != nullptr) {
    SDL_SysWMinfo ownerInfo;
    SDL_VERSION(&ownerInfo.version);
    if (SDL_GetWindowWMInfo(owner, &ownerInfo) && ownerInfo.subsystem == SDL_SYSWM_X11)
      XSetTransientForHint(display, window, ownerInfo.info.x11.window);
  }
  const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
  const Atom dialogType = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
  XChangeProperty(display, window, type, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&dialogType), 1);
  // Motif hints: move and close only; border, title and window menu, no minimize or maximize.
  struct {
    // Xlib takes format 32 properties as arrays of long, even where long has 64 bits, so these
    // fields must not become 32-bit types.
    unsigned long flags, functions, decorations;
    long inputMode;
    unsigned long status;
  } hints = {1 | 2, 4 | 32, 2 | 8 | 16, 0, 0};
  const Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  XChangeProperty(display, window, motif, motif, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&hints), 5);
  // Xlib buffers requests; flushing sends them now.
  XFlush(display);
#else
  (void)dialog;
  (void)owner;
#endif
}

// Returns 0 when there is no display, no such resource or no number in it, so callers need a
// default.
int LogicalDpi() {
#if defined(SDL_VIDEO_DRIVER_X11) && !defined(QUILLON_NO_X11)
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 0;
  int dpi = 0;
  if (const char* resources = XResourceManagerString(display)) {
    // Lines of "name:\tvalue"; the one we want is "Xft.dpi".
    const std::string all(resources);
    size_t at = 0;
    while ((at = all.find("Xft.dpi:", at)) != std::string::npos) {
      // Only a match at the start of a line counts, not the tail of a longer name. The 8 skips
      // "Xft.dpi:", and strtol skips the tab, so "Xft.dpi:\t96" gives 96.
      if (at == 0 || all[at - 1] == '\n') {
        dpi = static_cast<int>(std::strtol(all.c_str() + at + 8, nullptr, 10));
        break;
      }
      at += 8;
    }
  }
  XCloseDisplay(display);
  return dpi;
#else
  return 0;
#endif
}

bool HasGpuRendering() {
#if defined(SDL_VIDEO_DRIVER_X11) && !defined(QUILLON_NO_X11)
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  bool gpu = false;
  for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
    int opcode = 0;
    int event = 0;
    int error = 0;
    // One of the extensions is enough, and once it is found the others are not asked for.
    gpu = gpu || XQueryExtension(display, extension, &opcode, &event, &error) != 0;
  }
  XCloseDisplay(display);
  return gpu;
#else
  return false;
#endif
}

}  // namespace ui
