#pragma once
// The enemy step: fighters, snakes, drones, turrets, fallers, in that order.

#include "game/game.h"

namespace stage {

void UpdateEnemies(game::Game& g);

}  // namespace stage
