#pragma once
// Random play for long runs: a key script from a seed that holds random sets of the arrows, Z
// and now and then X, for random stretches. Never Enter or Esc, so the game only ends by
// itself. The same seed gives the same script on every platform.

#include <cstdint>

#include "runner/key_script.h"

namespace soak {

runner::KeyScript RandomKeyScript(uint32_t seed, int32_t frames);

}  // namespace soak
