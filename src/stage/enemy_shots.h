#pragma once
// The enemy-shot step: bullets, boss shots, lasers, in that order.

#include "game/game.h"

namespace stage {

void UpdateEnemyShots(game::Game& g);

}  // namespace stage
