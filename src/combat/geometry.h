#pragma once
// The small numeric routines the combat and stage code share. None changes any state.

#include <cstdint>

#include "game/game.h"
#include "game/geometry_records.h"

namespace combat {

// One of 24 directions of 15 degrees for the vector (a, b); drones pass (VY, VX) so that 0
// points down, 6 right, 12 up and 18 left.
int32_t DirectionIndex(float a, float b);
double ArcCos(double x);
// Top-left corner of cell `index` in a sheet of `cols` columns of square cells of side `cell`.
game::TPoint TileOrigin(int32_t index, int32_t cols, int32_t cell);
// A velocity of `speed` from (fx, fy) toward (tx, ty).
game::TVelocity AimVelocity(int32_t tx, int32_t ty, int32_t fx, int32_t fy, float speed);
// Inclusive bounds of the play area.
bool IsOnScreen(const game::Game& g, double x, double y);
// Distance of the centres strictly less than the sum of the radii.
bool CircleHit(int32_t x1, int32_t y1, int32_t r1, int32_t x2, int32_t y2, int32_t r2);
// A vertical beam in column x from top to bottom against a circle.
bool LaserHit(int32_t x, int32_t top, int32_t bottom, int32_t cx, int32_t cy, int32_t r);

}  // namespace combat
