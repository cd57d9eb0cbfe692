#pragma once
// The enemy step: fighters, snakes, drones, turrets, fallers, in that order. The order fixes
// what is drawn over what and which enemy takes a player's shot first.

#include "game/game.h"

namespace stage {

void UpdateEnemies(game::Game& g);

}  // namespace stage
