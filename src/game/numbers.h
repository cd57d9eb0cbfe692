#pragma once
// The two ways the game turns a fractional number into a whole one.

#include <cmath>
#include <cstdint>

namespace game {

// Positions, sizes and placements: half to even (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
inline int32_t RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double diff = value - floor;
  double result = floor;
  if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0)) {
    result = floor + 1.0;
  }
  return static_cast<int32_t>(result);
}

// Frame indexes, the item sway and the faller's height: rounded down.
inline int32_t FloorToInt(double value) { return static_cast<int32_t>(std::floor(value)); }

}  // namespace game
