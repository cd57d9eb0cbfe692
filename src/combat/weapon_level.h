#pragma once
// How a weapon's level shows on the side panel; the write shows at once.

#include <cstdint>

#include "game/game.h"

namespace combat {

// Weapon w (0 Gatling, 1 Laser, 2 Bubble): the digit Level + 1 and a gauge of Level + 1 boxes.
void ShowWeaponLevel(game::Game& g, int32_t w);

}  // namespace combat
