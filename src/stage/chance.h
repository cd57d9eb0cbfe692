#pragma once
// The game's chance test: one draw times N, as a single float, below 1.

#include <cstdint>

#include "game/game.h"

namespace stage {

inline bool ChanceOneIn(game::Game& g, int32_t n) {
  const float product = g.random.Next() * static_cast<float>(n);
  return product < 1.0f;
}

}  // namespace stage
