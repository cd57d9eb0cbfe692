#pragma once
// Esc, from the main window's key event or from the ship's poll during play: unloading U1 runs
// the shutdown the shell wired to it, which ends the program (throws platform::ProgramEnded).
// Without a main form the program just ends.

#include "game/game.h"
#include "platform/ui/form.h"

namespace game {

inline void CloseMainWindow(Game& g) {
  if (g.shell.U1 != nullptr) {
    g.shell.U1->Unload();
  }
  g.platform->EndProgram(0);
}

}  // namespace game
