/*
 * Fills the alias table and counts plays using the same SoundAliasName, so the names a test sets
 * up and those it looks for agree.
 */
#include "support/sound_plays.h"

#include <string>

#include "drawing/sound_effects.h"

namespace testsupport {

void NameSoundAliases(game::Game& g) {
  for (int32_t e = 0; e < drawing::kSoundEffects; ++e) {
    for (int32_t c = 0; c < drawing::kSoundChannelColumns; ++c) {
      g.sound.SoundAlias[static_cast<size_t>(e)][static_cast<size_t>(c)] =
          drawing::SoundAliasName(e, c);
    }
  }
}

int32_t CountPlays(const platform::HeadlessServices& services, int32_t effect) {
  int32_t n = 0;
  for (const std::string& command : services.SoundCommands()) {
    for (int32_t c = 0; c < drawing::kSoundChannelColumns; ++c) {
      // The whole command must match, so plays from another position are not counted.
      n += command == "Play " + drawing::SoundAliasName(effect, c) + " from 0" ? 1 : 0;
    }
  }
  return n;
}

}  // namespace testsupport
