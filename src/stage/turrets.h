#pragma once
// Turrets: invisible guns in the upper half of the play area, seen only as a pink square in a
// frame in which they are hit.

#include "game/game.h"

namespace stage {

// Acts only on frames that are multiples of 100 and while fewer than 6 turrets are live.
void SpawnTurret(game::Game& g);
void UpdateTurrets(game::Game& g);

}  // namespace stage
