#pragma once
// The point and velocity records that the drawing, combat and stage code all pass around.

#include <cstdint>

namespace game {

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
};

struct TVelocity {
  float VX = 0;
  float VY = 0;
};

}  // namespace game
