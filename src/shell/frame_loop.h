#pragma once
// The spine of a game: Enter and Esc on the main window, the reset at a new game, the paced
// frame loop with its twelve steps and the present, both endings, and the extra life.

#include <cstdint>
#include <string_view>

#include "game/game.h"

namespace shell {

// The main window's KeyDown: Enter starts a game when none runs, Esc closes the program.
void MainKeyDown(game::Game& g, int32_t keyCode, int32_t shift);
void StartNewGame(game::Game& g);
// Returns only when the game is over (or a failure stopped it).
void RunFrameLoop(game::Game& g);
void CheckExtraLife(game::Game& g);
// The twelve steps of one frame, in their fixed order; their order is also the frame's layering.
void RunFrameSteps(game::Game& g);
// The back buffer's play area onto the visible play picture, and that picture onto the screen.
void PresentFrame(game::Game& g);
// The high-score caption as a number; text that does not read as one counts as 0.
double ReadScoreCaption(std::string_view caption);

}  // namespace shell
