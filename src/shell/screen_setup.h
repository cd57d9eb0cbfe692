#pragma once
// The screen set-up of the main window's Activate event, and the binding of the panel's
// control arrays.

#include "game/game.h"

namespace shell {

// Lays out the play area and the panel, refreshes the score-table labels and, at the first
// activation only, builds the background strip, the boss work surface and every sprite sheet.
void SetUpScreen(game::Game& g);
// LevelLabel, GaugeBar and LifeIcon by the controls' names, once at start-up.
void BindPanelControls(game::Game& g);

}  // namespace shell
