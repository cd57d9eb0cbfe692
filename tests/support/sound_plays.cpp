/*
 * Gives each pair of effect and channel a predictable alias and counts the recorded play commands
 * of an effect over all its channels.
 */
#include "support/sound_plays.h"

#include <string>

namespace testsupport {

void NameSoundAliases(game::Game& g) {
  for (int32_t e = 0; e < drawing::kSoundEffects; ++e) {
    for (int32_t c = 0; c < drawing::kSoundChannelColumns; ++c) {
      g.sound.SoundAlias[static_cast<size_t>(e)][static_cast<size_t>(c)] =
          std::to_string(e) + "_" + std::to_string(c);
    }
  }
}

int32_t CountPlays(const platform::HeadlessServices& services, int32_t effect) {
  const std::string prefix = "Play " + std::to_string(effect) + "_";
  int32_t n = 0;
  for (const std::string& command : services.SoundCommands()) {
    // Searching from position 0 matches only at the start, and the underscore keeps effect 1 from
    // counting "Play 10_0".
    n += command.rfind(prefix, 0) == 0 ? 1 : 0;
  }
  return n;
}

}  // namespace testsupport
