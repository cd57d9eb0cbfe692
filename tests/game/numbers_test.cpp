/*
 * Checks one table of doubles against two conversions to int32_t: RoundHalfEven, where an exact
 * tie goes to the even neighbour, and FloorToInt, which goes toward minus infinity.
 */
#include "game/numbers.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct RoundCase {
  double value;
  int32_t halfEven;
  int32_t floor;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its value.
void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.value; }

class NumbersTest : public testing::TestWithParam<RoundCase> {};

TEST_P(NumbersTest, RoundsHalfToEvenAndFloors) {
  const RoundCase c = GetParam();
  EXPECT_EQ(game::RoundHalfEven(c.value), c.halfEven) << c.value;
  EXPECT_EQ(game::FloorToInt(c.value), c.floor) << c.value;
}

// 1.5 and 2.5 both round to 2, which rounding half up would not give.
INSTANTIATE_TEST_SUITE_P(Table, NumbersTest,
                         testing::Values(RoundCase{0.5, 0, 0}, RoundCase{1.5, 2, 1},
                                         RoundCase{2.5, 2, 2}, RoundCase{834.5, 834, 834},
                                         RoundCase{10.5, 10, 10}, RoundCase{11.5, 12, 11},
                                         RoundCase{-0.5, 0, -1}, RoundCase{-1.5, -2, -2},
                                         RoundCase{-2.6, -3, -3}, RoundCase{2.49999, 2, 2},
                                         RoundCase{240.03, 240, 240}));

}  // namespace
