#pragma once
// The three weapons and their shots.

#include "game/game.h"

namespace combat {

// Z held: fire the current weapon (each weapon fires at most once per 8-frame period).
void FireWeapon(game::Game& g);
// Gatling bullets, lasers, bubbles.
void UpdatePlayerShots(game::Game& g);

}  // namespace combat
