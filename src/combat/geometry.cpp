/*
 * Turns plain numbers into directions, velocities, sheet cells and overlap tests. DirectionIndex
 * builds on ArcCos, and LaserHit on CircleHit. Screen y grows downward, so a beam's top has the
 * smaller y.
 */
#include "combat/geometry.h"

#include <cmath>

#include "game/numbers.h"

namespace combat {

namespace {

// The two pi values differ on purpose: the arc cosine and the degree conversion were tuned
// separately, so the axes land just off whole quarter turns.
constexpr double kArcCosPi = 3.14159;
constexpr double kArcCosHalfPi = 1.570795;
constexpr double kDegreePi = 3.1416;

}  // namespace

double ArcCos(double x) {
  const double s = std::sqrt(1.0 - x * x);
  if (x == 1.0) {
    return 0.0;
  }
  if (x == 0.0) {
    return kArcCosHalfPi;
  }
  if (x == -1.0) {
    return kArcCosPi;
  }
  if (x < 0.0) {
    // For negative x the arc tangent falls below zero, so pi is added: -0.5 gives -1.0472 +
    // 3.14159, about 2.0944.
    return std::atan(s / x) + kArcCosPi;
  }
  return std::atan(s / x);
}

int32_t DirectionIndex(float a, float b) {
  const double da = a;
  const double db = b;
  const float r = static_cast<float>(std::sqrt(da * da + db * db));
  if (r == 0.0f) {
    return 0;
  }
  const double c = da / static_cast<double>(r);
  float deg = static_cast<float>(ArcCos(c));
  deg = static_cast<float>(static_cast<double>(deg) * 180.0 / kDegreePi);
  // The arc cosine covers only half a turn; the sign of b picks the other half, so (0, -1) gives
  // 270, not 90.
  if (b < 0.0f) {
    deg = static_cast<float>(360.0 - static_cast<double>(deg));
  }
  // Angles near a full turn round up to 24 and must wrap: 355 / 15 = 23.67 becomes 24, then 0.
  return game::RoundHalfEven(static_cast<double>(deg) / 15.0) % 24;
}

game::TPoint TileOrigin(int32_t index, int32_t cols, int32_t cell) {
  game::TPoint p;
  p.X = (index % cols) * cell;
  const double row = std::floor(static_cast<double>(index) / static_cast<double>(cols));
  p.Y = game::RoundHalfEven(row * static_cast<double>(cell));
  return p;
}

game::TVelocity AimVelocity(int32_t tx, int32_t ty, int32_t fx, int32_t fy, float speed) {
  const int32_t dx = tx - fx;
  const int32_t dy = ty - fy;
  const double ddx = dx;
  const double ddy = dy;
  // Rounded before it divides, so short distances bend the speed: an offset of (1, 1) gives d = 1
  // and the full speed on both axes.
  const int32_t d = game::RoundHalfEven(std::sqrt(ddx * ddx + ddy * ddy));
  game::TVelocity v;
  if (d == 0) {
    return v;
  }
  v.VX = static_cast<float>(ddx / d * static_cast<double>(speed));
  v.VY = static_cast<float>(ddy / d * static_cast<double>(speed));
  return v;
}

bool IsOnScreen(const game::Game& g, double x, double y) {
  return x >= 0.0 && x <= g.shell.PlayWidth && y >= 0.0 && y <= g.shell.PlayHeight;
}

bool CircleHit(int32_t x1, int32_t y1, int32_t r1, int32_t x2, int32_t y2, int32_t r2) {
  const int32_t s = r1 + r2;
  const int32_t dx = std::abs(x1 - x2);
  const int32_t dy = std::abs(y1 - y2);
  // A gap wider than s on one axis already rules out a hit and saves the square root.
  if (dx > s || dy > s) {
    return false;
  }
  const double ddx = dx;
  const double ddy = dy;
  return std::sqrt(ddx * ddx + ddy * ddy) < s;
}

bool LaserHit(int32_t x, int32_t top, int32_t bottom, int32_t cx, int32_t cy, int32_t r) {
  if (std::abs(x - cx) > r) {
    return false;
  }
  // The beam lies wholly below the centre, so its tip is the nearest point.
  if (top >= cy) {
    return CircleHit(x, top, 0, cx, cy, r);
  }
  // The beam spans the centre's height, so the column test above settles it, and a distance of
  // exactly r hits.
  if (bottom > cy) {
    return true;
  }
  return CircleHit(x, bottom, 0, cx, cy, r);
}

}  // namespace combat
