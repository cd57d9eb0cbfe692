#pragma once
// Every collision of the game passes through these two tests.

#include <cstdint>

#include "game/game.h"

namespace combat {

// A target circle against the player's live shots (Gatling, then lasers, then bubbles);
// consumes or marks the one shot that hits. True is one hit on the target.
bool PlayerWeaponHit(game::Game& g, int32_t x, int32_t y, int32_t r);
// An enemy object's circle against the ship; destroys the ship on a hit. Float positions are
// rounded half to even, as any position is.
void PlayerHitTest(game::Game& g, double x, double y, int32_t r);

}  // namespace combat
