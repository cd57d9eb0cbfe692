#include "soak/random_keys.h"

#include <random>

#include "platform/services.h"

namespace soak {

runner::KeyScript RandomKeyScript(uint32_t seed, int32_t frames) {
  // mt19937's output is fixed by the standard; the distributions are not, so none is used.
  std::mt19937 engine(seed);
  const auto draw = [&engine] { return static_cast<uint32_t>(engine()); };
  runner::KeyScript script;
  int32_t frame = 0;
  while (frame < frames) {
    std::set<int32_t> held;
    const uint32_t arrows = draw() % 9;  // 8 directions or standing still
    if (arrows != 8) {
      const int32_t sideways = static_cast<int32_t>(arrows % 3);  // 0 left, 1 none, 2 right
      const int32_t upDown = static_cast<int32_t>(arrows / 3);    // 0 up, 1 none, 2 down
      if (sideways == 0) held.insert(platform::kVkLeft);
      if (sideways == 2) held.insert(platform::kVkRight);
      if (upDown == 0) held.insert(platform::kVkUp);
      if (upDown == 2) held.insert(platform::kVkDown);
    }
    // Mostly firing, as a player does; fire released now and then, so every lock clears.
    if (draw() % 8 != 0) {
      held.insert(platform::kVkZ);
    }
    if (draw() % 24 == 0) {
      held.insert(platform::kVkX);
    }
    script.changes[frame] = held;
    frame += 1 + static_cast<int32_t>(draw() % 40);
  }
  return script;
}

}  // namespace soak
