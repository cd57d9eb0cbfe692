#pragma once
// Drones drop in from the top, then roam the play area, turning toward the ship and stopping
// now and then to fire a laser.

#include "game/game.h"

namespace stage {

void SpawnDrone(game::Game& g);
void UpdateDrones(game::Game& g);

}  // namespace stage
