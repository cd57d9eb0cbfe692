#pragma once
// How a weapon's level and the spare ships show on the side panel; each write shows at once.

#include <cstdint>

#include "game/game.h"

namespace shell {

// Weapon w (0 Gatling, 1 Laser, 2 Bubble): the digit Level + 1 and a gauge of Level + 1 boxes.
void ShowWeaponLevel(game::Game& g, int32_t w);
// Life icon i (1 to 5) shows exactly when i <= Lives.
void ShowLifeIcons(game::Game& g);

}  // namespace shell
