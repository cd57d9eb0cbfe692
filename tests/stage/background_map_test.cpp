/*
 * Checks the background map's run-text rows for width, its tile table for range and against
 * expected rows, and how expansion treats an overlong row.
 */
#include "stage/background_map.h"

#include <gtest/gtest.h>

#include <vector>

#include "stage/expected_background_map.h"

namespace {

TEST(BackgroundMap, EveryRowHasFortyCells) {
  for (size_t r = 0; r < stage::kBackgroundRuns.size(); ++r) {
    // Counts the run text itself, since expansion cuts an overlong row and the finished map would
    // not show the excess.
    EXPECT_EQ(stage::MapRowCells(stage::kBackgroundRuns[r]), stage::kMapColumns)
        << "map row " << r + 1;
  }
}

TEST(BackgroundMap, EveryTileIsOnTheSheet) {
  for (const auto& row : stage::BackgroundMap) {
    for (const int32_t t : row) {
      EXPECT_GE(t, 0);
      EXPECT_LE(t, 79);
    }
  }
}

TEST(BackgroundMap, EveryCellHoldsItsTile) {
  for (int row = 1; row <= stage::kMapRows; ++row) {
    const std::vector<int32_t> want = stagetest::ExpectedMapRow(row);
    // Must stop the test here: the loop below indexes want up to the last column.
    ASSERT_EQ(want.size(), static_cast<size_t>(stage::kMapColumns)) << "expected row " << row;
    for (int column = 1; column <= stage::kMapColumns; ++column) {
      EXPECT_EQ(stage::BackgroundMap[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)],
                want[static_cast<size_t>(column - 1)])
          << "row " << row << ", column " << column;
    }
  }
}

TEST(BackgroundMap, ALongRowIsCutAtTheRightEdge) {
  std::array<std::string_view, stage::kMapRows> rows{};
  rows[0] = "7x39 8x3";
  const auto map = stage::ExpandBackgroundRuns(rows);
  EXPECT_EQ(stage::MapRowCells(rows[0]), 42);
  EXPECT_EQ(map[0][38], 7);
  // The 39 sevens fill indexes 0 to 38, leaving room for one of the three 8s.
  EXPECT_EQ(map[0][39], 8);
}

}  // namespace
