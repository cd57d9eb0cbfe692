#include "combat/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "combat/combat_fixture.h"

namespace {

using namespace combat;

struct DirectionCase {
  float a;
  float b;
  int32_t index;
};

TEST(DirectionIndex, AxesDiagonalsAndSectorBorders) {
  const DirectionCase cases[] = {
      {0.0f, 0.0f, 0},
      {1.0f, 0.0f, 0},
      {0.0f, 1.0f, 6},
      {-1.0f, 0.0f, 12},
      {0.0f, -1.0f, 18},
      {1.0f, 1.0f, 3},
      {-1.0f, 1.0f, 9},
      {1.0f, -1.0f, 21},
      {5.0f, 5.0f, 3},
      {-3.0f, -3.0f, 15},
      {1.0f, -0.1f, 0},  // 354.3 degrees wraps to 0
      // At 22.5 degrees the two pi values bring the quotient just under 1.5.
      {0.9238795042037964f, 0.3826834261417389f, 1},
      // At 187.5 degrees they bring it just over 12.5.
      {-0.9914448857307434f, -0.13052618503570557f, 13},
      // At 352.5 degrees the quotient rounds to 24, which is 0.
      {0.9914448857307434f, -0.13052618503570557f, 0},
  };
  for (const DirectionCase& c : cases) {
    EXPECT_EQ(DirectionIndex(c.a, c.b), c.index) << "(" << c.a << ", " << c.b << ")";
  }
}

TEST(ArcCos, FixedPointsAndBothHalves) {
  EXPECT_EQ(ArcCos(1.0), 0.0);
  EXPECT_EQ(ArcCos(0.0), 1.570795);
  EXPECT_EQ(ArcCos(-1.0), 3.14159);
  EXPECT_DOUBLE_EQ(ArcCos(0.5), std::atan(std::sqrt(0.75) / 0.5));
  // The left half adds the short pi, not the true one.
  EXPECT_DOUBLE_EQ(ArcCos(-0.5), std::atan(std::sqrt(0.75) / -0.5) + 3.14159);
}

struct TileCase {
  int32_t index;
  int32_t cols;
  int32_t cell;
  int32_t x;
  int32_t y;
};

TEST(TileOrigin, CellsOfASheet) {
  const TileCase cases[] = {
      {0, 3, 32, 0, 0},      {4, 3, 32, 32, 32},   {7, 3, 32, 32, 64},    {8, 3, 32, 64, 64},
      {79, 20, 32, 608, 96}, {15, 20, 64, 960, 0}, {-1, 3, 32, -32, -32},
  };
  for (const TileCase& c : cases) {
    const game::TPoint p = TileOrigin(c.index, c.cols, c.cell);
    EXPECT_EQ(p.X, c.x) << c.index << " of " << c.cols;
    EXPECT_EQ(p.Y, c.y) << c.index << " of " << c.cols;
  }
}

struct AimCase {
  int32_t tx;
  int32_t ty;
  int32_t fx;
  int32_t fy;
  float speed;
  float vx;
  float vy;
};

TEST(AimVelocity, UsesTheRoundedDistance) {
  const AimCase cases[] = {
      {5, 5, 5, 5, 3.0f, 0.0f, 0.0f},    // coinciding points
      {1, 1, 0, 0, 3.0f, 3.0f, 3.0f},    // distance 1.414 rounds to 1
      {3, 4, 0, 0, 5.0f, 3.0f, 4.0f},    // exact distance 5
      {0, 0, 3, 4, 5.0f, -3.0f, -4.0f},  // toward the origin
      {1, 2, 0, 0, 1.0f, 0.5f, 1.0f},    // distance 2.236 rounds to 2
      {10, 0, 0, 0, 2.5f, 2.5f, 0.0f},
  };
  for (const AimCase& c : cases) {
    const game::TVelocity v = AimVelocity(c.tx, c.ty, c.fx, c.fy, c.speed);
    EXPECT_EQ(v.VX, c.vx) << c.tx << "," << c.ty << " from " << c.fx << "," << c.fy;
    EXPECT_EQ(v.VY, c.vy) << c.tx << "," << c.ty << " from " << c.fx << "," << c.fy;
  }
}

struct CircleCase {
  int32_t x1, y1, r1, x2, y2, r2;
  bool hit;
};

TEST(CircleHit, DistanceStrictlyBelowTheSumOfRadii) {
  const CircleCase cases[] = {
      {0, 0, 5, 3, 4, 0, false},    // distance equals the sum
      {0, 0, 6, 3, 4, 0, true},     //
      {0, 0, 0, 0, 0, 0, false},    // two points never hit
      {0, 0, 1, 0, 0, 0, true},     //
      {0, 0, 3, 4, 0, 2, true},     //
      {0, 0, 3, 5, 0, 2, false},    // touching
      {0, 0, 10, 8, 8, 2, true},    // inside the box, distance 11.3
      {0, 0, 10, 9, 9, 2, false},   // inside the box, distance 12.7
      {0, 0, 10, 13, 0, 2, false},  // beyond the box
      {-5, -5, 4, -2, -2, 1, true},
  };
  for (const CircleCase& c : cases) {
    EXPECT_EQ(CircleHit(c.x1, c.y1, c.r1, c.x2, c.y2, c.r2), c.hit)
        << c.x1 << "," << c.y1 << " r" << c.r1 << " vs " << c.x2 << "," << c.y2 << " r" << c.r2;
  }
}

struct LaserCase {
  int32_t x, top, bottom;
  bool hit;
};

TEST(LaserHit, BeamAgainstCircleAt100_100Radius10) {
  const LaserCase cases[] = {
      {110, 80, 120, true},    // exactly r to the side, spanning the centre's row
      {110, 80, 100, false},   // the same beam ending on the centre's row: wholly above
      {110, 80, 101, true},    // one pixel over the row
      {111, 80, 120, false},   // beyond r to the side
      {90, 50, 150, true},     // the other side
      {100, 109, 140, true},   // tip below the centre, within r
      {100, 110, 140, false},  // tip exactly r below
      {100, 100, 140, true},   // tip on the centre's row
      {100, 60, 91, true},     // tail above, within r
      {100, 60, 90, false},    // tail exactly r above
      {105, 60, 92, true},     // tail 8 above, 5 aside: 9.4
      {105, 60, 91, false},    // tail 9 above, 5 aside: 10.3
  };
  for (const LaserCase& c : cases) {
    EXPECT_EQ(LaserHit(c.x, c.top, c.bottom, 100, 100, 10), c.hit)
        << "x " << c.x << " from " << c.top << " to " << c.bottom;
  }
}

TEST(IsOnScreen, InclusiveBoundsWithoutRounding) {
  combattest::CombatWorld world;
  const game::Game& g = world.g;
  ASSERT_EQ(g.shell.PlayWidth, 640);
  ASSERT_EQ(g.shell.PlayHeight, 480);
  struct Case {
    double x, y;
    bool on;
  };
  const Case cases[] = {
      {0, 0, true},       {640, 480, true},   {-0.5, 0, false},     {640.5, 0, false},
      {0, 480.25, false}, {0, -0.001, false}, {320.7, 200.2, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsOnScreen(g, c.x, c.y), c.on) << c.x << "," << c.y;
  }
}

}  // namespace
