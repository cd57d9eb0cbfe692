#pragma once
// The whole program on a given platform: the main window is built, shown and served until the
// shutdown ends the program.

#include "game/game.h"

namespace shell {

// Builds the forms and shows the main window (start-up, then the screen set-up). Ends the
// program (platform::ProgramEnded) when a start-up check fails.
void OpenMainWindow(game::Game& g);
// OpenMainWindow, then serves events until the program ends.
void RunProgram(game::Game& g);

}  // namespace shell
