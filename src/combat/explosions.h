#pragma once
// Explosions play out their sheet and may drop a power-up item when they end.

#include <cstdint>

#include "game/game.h"

namespace combat {

void InitExplosionTypes(game::Game& g);
void SpawnExplosion(game::Game& g, int32_t x, int32_t y, int32_t kind, int32_t dropChance);
void UpdateExplosions(game::Game& g);

}  // namespace combat
