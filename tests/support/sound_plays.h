#pragma once
// Sound aliases named without opening anything, and the plays the headless services recorded.

#include <cstdint>

#include "game/game.h"
#include "platform/headless/headless_services.h"

namespace testsupport {

// The effects by number, as start-up opens them: game start, weapon change, the three weapons,
// hit, the three explosions, extra life and item.
enum SoundEffect : int32_t {
  kSeStart = 0,
  kSeCng = 1,
  kSeGat = 2,
  kSeLas = 3,
  kSeBab = 4,
  kSeWh = 5,
  kSeBk1 = 6,
  kSeBk2 = 7,
  kSeBk3 = 8,
  kSeAdd = 9,
  kSePu = 10,
};

// Every effect's channels get the aliases "<effect>_<channel>" the game's own opening gives them.
void NameSoundAliases(game::Game& g);
// The recorded sound commands that play the effect, on any of its channels.
int32_t CountPlays(const platform::HeadlessServices& services, int32_t effect);

}  // namespace testsupport
