#pragma once
// The main window U1: its design, its events, the screen set-up and the close that ends the
// program. Closing always goes through the form's unload, whose QueryUnload runs the shutdown.

#include "game/game.h"
#include "platform/ui/form.h"

namespace shell {

// Creates U1 with every control at its design place and wires its events; not yet loaded.
void BuildMainForm(game::Game& g);

// Esc, from the key event or from the ship's poll: unloading U1 runs the shutdown, which ends
// the program (throws platform::ProgramEnded). Without a main form the program just ends.
inline void CloseMainWindow(game::Game& g) {
  if (g.shell.U1 != nullptr) {
    g.shell.U1->Unload();
  }
  g.platform->EndProgram(0);
}

}  // namespace shell
