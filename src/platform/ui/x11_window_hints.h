#pragma once
// Window-manager hints SDL does not offer: a dialog that belongs to its owner window and
// carries only the close box.

struct SDL_Window;

namespace ui {

// On X11: transient for `owner` (may be null), of dialog type, decorated with a title and a
// close box only. Elsewhere nothing happens.
void MakeDialogWindow(SDL_Window* dialog, SDL_Window* owner);

}  // namespace ui
