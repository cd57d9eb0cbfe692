#pragma once
// Power-up items: they sway down the screen and raise a weapon's level when collected.

#include <cstdint>

#include "game/game.h"

namespace combat {

void SpawnItem(game::Game& g, int32_t x, int32_t y);
void UpdateItems(game::Game& g);

}  // namespace combat
