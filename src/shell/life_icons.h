#pragma once
// How the spare ships show on the side panel; each write shows at once.

#include "game/game.h"

namespace shell {

// Life icon i (1 to 5) shows exactly when i <= Lives.
void ShowLifeIcons(game::Game& g);

}  // namespace shell
