#pragma once
// The game's eleven sound effects, each a recipe that synthesises it from scratch.

#include <span>

#include "sounds/dsp.h"

namespace soundgen {

struct EffectRecipe {
  const char* fileName;
  Samples (*make)();
  // Loudness relative to the common target, in dB: the ones heard many times a second sit a
  // little lower, the rare big moments a little higher.
  double trimDb;
};

// In effect order: start, weapon change, Gatling, Laser, Bubble, hit, the three explosions,
// extra life, item.
std::span<const EffectRecipe> EffectRecipes();

// Fills a buffer of `seconds` with voice(t) for each sample time t.
template <typename Voice>
Samples Render(double seconds, Voice&& voice) {
  Samples out(SampleCount(seconds));
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<float>(voice(TimeOf(i)));
  }
  return out;
}

// The recipes, in two files: the tuned ones and the noisy ones.
Samples MakeStart();
Samples MakeChange();
Samples MakeLaser();
Samples MakeBubble();
Samples MakeExtraLife();
Samples MakeItem();
Samples MakeGatling();
Samples MakeHit();
Samples MakeSmallExplosion();
Samples MakeMediumExplosion();
Samples MakeLargeExplosion();

}  // namespace soundgen
