#pragma once
// Fighters fly in from the right along y = 180 and circle the middle of the play area for
// good. The stage script places them (SpawnFighterWave).

#include "game/game.h"

namespace stage {

void UpdateFighters(game::Game& g);

}  // namespace stage
