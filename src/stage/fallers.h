#pragma once
// Fallers drop from the top, faster every frame, and vanish below the bottom edge.

#include "game/game.h"

namespace stage {

void SpawnFaller(game::Game& g);
void UpdateFallers(game::Game& g);

}  // namespace stage
