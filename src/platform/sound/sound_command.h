#pragma once
// The three command strings the game sends to its sound service, taken apart into their pieces.
// Knows nothing of SDL, so it can be tested on its own.

#include <optional>
#include <string>
#include <string_view>

namespace sound {

enum class SoundVerb {
  kOpen,      // Open "path" alias name
  kPlay,      // Play name from 0
  kCloseAll,  // close all
};

struct SoundCommand {
  SoundVerb verb = SoundVerb::kCloseAll;
  std::string path;   // kOpen only, without its quotes
  std::string alias;  // kOpen and kPlay, folded to lower case
};

// Keywords and aliases are matched without regard to letter case, words may be separated by any
// run of blanks, and a path needs quotes only when it holds blanks. Anything else, including a
// play from another position than 0, is not a command we know: nullopt.
std::optional<SoundCommand> ParseSoundCommand(std::string_view text);

}  // namespace sound
