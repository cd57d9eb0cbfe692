#pragma once
// Sound aliases named without opening anything, and the plays the headless services recorded.

#include <cstdint>

#include "game/game.h"
#include "platform/headless/headless_services.h"

namespace testsupport {

// Every effect's channels get the aliases "<effect>_<channel>" the game's own opening gives them.
void NameSoundAliases(game::Game& g);
// The recorded sound commands that play the effect (drawing::kSeStart ...), on any of its
// channels.
int32_t CountPlays(const platform::HeadlessServices& services, int32_t effect);

}  // namespace testsupport
