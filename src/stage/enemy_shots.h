#pragma once
// The enemy-shot step: bullets, boss shots, lasers, in that order, so lasers lie over boss
// shots and boss shots over bullets.

#include "game/game.h"

namespace stage {

void UpdateEnemyShots(game::Game& g);
void UpdateEnemyBullets(game::Game& g);
void UpdateBossShots(game::Game& g);
void UpdateEnemyLasers(game::Game& g);

}  // namespace stage
