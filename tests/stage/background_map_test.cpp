/*
 * Checks that the text runs of the background map expand to the right table of tile numbers. Row
 * widths are counted on the text itself, because expansion cuts a row that is too long and would
 * hide the miscount. The expanded table is then checked for its range and at chosen cells.
 */
#include "stage/background_map.h"

#include <gtest/gtest.h>

namespace {

TEST(BackgroundMap, EveryRowHasFortyCells) {
  for (size_t r = 0; r < stage::kBackgroundRuns.size(); ++r) {
    EXPECT_EQ(stage::MapRowCells(stage::kBackgroundRuns[r]), stage::kMapColumns)
        << "map row " << r + 1;
  }
}

// The sheet is 640 by 128 pixels and a tile 32 square, so 20 x 4 tiles give the numbers 0 to 79.
TEST(BackgroundMap, EveryTileIsOnTheSheet) {
  for (const auto& row : stage::BackgroundMap) {
    for (const int32_t t : row) {
      EXPECT_GE(t, 0);
      EXPECT_LE(t, 79);
    }
  }
}

struct MapCell {
  int row;  // 1 to 60, as the map is written
  int column;
  int32_t tile;
};

// Cells at the ends of runs, where a miscounted run shows first.
constexpr MapCell kCells[] = {
    {1, 1, 53},   {1, 40, 53},  {2, 6, 53},   {2, 7, 69},   {2, 9, 61},   {2, 10, 62},
    {2, 11, 53},  {4, 20, 57},  {4, 22, 32},  {4, 23, 1},   {4, 27, 0},   {4, 36, 0},
    {4, 40, 1},   {12, 13, 52}, {19, 1, 34},  {19, 11, 35}, {19, 12, 33}, {19, 17, 16},
    {19, 18, 15}, {19, 40, 15}, {35, 4, 79},  {35, 8, 79},  {35, 9, 0},   {40, 10, 3},
    {40, 11, 0},  {49, 9, 25},  {49, 10, 12}, {49, 40, 15}, {57, 40, 1},  {59, 11, 53},
    {59, 12, 41}, {60, 6, 50},  {60, 8, 41},  {60, 9, 50},  {60, 10, 53}, {60, 40, 53},
};

TEST(BackgroundMap, RunsExpandInPlace) {
  for (const MapCell& cell : kCells) {
    EXPECT_EQ(stage::BackgroundMap[static_cast<size_t>(cell.row - 1)]
                                  [static_cast<size_t>(cell.column - 1)],
              cell.tile)
        << "row " << cell.row << ", column " << cell.column;
  }
}

// The count sees 39 + 3 = 42 cells, while the table keeps 40: 39 sevens and the first 8.
TEST(BackgroundMap, ALongRowIsCutAtTheRightEdge) {
  std::array<std::string_view, stage::kMapRows> rows{};
  rows[0] = "7x39 8x3";
  const auto map = stage::ExpandBackgroundRuns(rows);
  EXPECT_EQ(stage::MapRowCells(rows[0]), 42);
  EXPECT_EQ(map[0][38], 7);
  EXPECT_EQ(map[0][39], 8);
}

}  // namespace
