#pragma once
// Loss of the ship and restart, and the emptying of every object pool.

#include "game/game.h"

namespace shell {

void UpdateRespawn(game::Game& g);
void ClearActiveFlags(game::Game& g);
void ClearObjectTables(game::Game& g);

}  // namespace shell
