#pragma once
// The ship: movement by the arrows, drawing, the Esc poll, and the weapon switch on X.

#include "game/game.h"

namespace combat {

void UpdatePlayerShip(game::Game& g);
void CheckWeaponSwitch(game::Game& g);

}  // namespace combat
