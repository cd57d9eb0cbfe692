#pragma once
// The main window U1: its design and its events. Closing always goes through the form's unload
// (game/close_main_window.h), whose QueryUnload runs the shutdown.

#include "game/game.h"

namespace shell {

// Creates U1 with every control at its design place and wires its events; not yet loaded.
void BuildMainForm(game::Game& g);

}  // namespace shell
