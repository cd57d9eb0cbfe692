/*
 * Pairs each output file name with the function that synthesises it and its loudness trim in dB,
 * as a constant table that callers walk in order.
 */
#include <array>

#include "sounds/effects.h"

namespace soundgen {

std::span<const EffectRecipe> EffectRecipes() {
  // Static storage keeps the returned span valid after the call.
  static constexpr std::array<EffectRecipe, 11> kRecipes = {{
      {"SE_Start.wav", MakeStart, 1.0},
      {"SE_Cng.wav", MakeChange, -2.0},
      {"SE_Gat.wav", MakeGatling, -3.0},
      {"SE_Las.wav", MakeLaser, -2.0},
      {"SE_Bab.wav", MakeBubble, -2.0},
      {"SE_Wh.wav", MakeHit, -4.0},
      {"SE_Bk1.wav", MakeSmallExplosion, -1.0},
      {"SE_Bk2.wav", MakeMediumExplosion, 0.5},
      {"SE_Bk3.wav", MakeLargeExplosion, 1.5},
      {"SE_Add.wav", MakeExtraLife, 1.0},
      {"SE_Pu.wav", MakeItem, 0.0},
  }};
  return kRecipes;
}

}  // namespace soundgen
