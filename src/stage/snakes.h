#pragma once
// Snakes: chains of up to 61 points that steer toward the ship, hit at any point, shorter with
// every hit point lost.

#include "game/game.h"

namespace stage {

void SpawnSnake(game::Game& g);
void UpdateSnakes(game::Game& g);

}  // namespace stage
