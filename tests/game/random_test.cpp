/*
 * Checks the seeded generator by its draws: equal seeds repeat the sequence, values stay in [0,
 * 1), and seed 0 is not stuck on one value.
 */
#include "game/random.h"

#include <gtest/gtest.h>

namespace {

TEST(UniformRandomTest, SameSeedSameSequence) {
  game::UniformRandom a;
  game::UniformRandom b;
  a.Seed(1234);
  b.Seed(1234);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(a.Next(), b.Next());
  }
}

TEST(UniformRandomTest, DrawsStayInUnitIntervalAndSpreadEvenly) {
  game::UniformRandom r;
  r.Seed(99);
  int below = 0;
  constexpr int kDraws = 100000;
  for (int i = 0; i < kDraws; ++i) {
    const float v = r.Next();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    below += v < 0.5f ? 1 : 0;
  }
  // Allows 2000 either side of 50000; fair draws have a standard deviation near 158.
  EXPECT_NEAR(below, kDraws / 2, kDraws / 50);
}

TEST(UniformRandomTest, ZeroSeedStillMoves) {
  game::UniformRandom r;
  r.Seed(0);
  EXPECT_NE(r.Next(), r.Next());
}

}  // namespace
