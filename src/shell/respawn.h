#pragma once
// Loss of the ship and restart, and the emptying of every object pool.

#include "game/game.h"

namespace shell {

void UpdateRespawn(game::Game& g);
// The ship's start: centred above the bottom edge, as at a new game.
void PlaceShipAtStart(game::Game& g);
void ClearActiveFlags(game::Game& g);
void ClearObjectTables(game::Game& g);

}  // namespace shell
