/*
 * Holds a 60-row tile map as run-length text and unpacks one row at a time into plain tile
 * numbers, which the background tests compare with the drawn strip cell by cell. ExpectedMapRow
 * counts rows from 1, so a caller that counts from 0 has to add 1 first.
 */
#pragma once
// The background map the tests expect, written apart from the game's table: row by row from the
// top, each row's entries from the left, "t" for one cell of tile t and "txn" for n neighbouring
// cells of it.

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace stagetest {

// The counts of a row have to add up to the map's 40 columns, as in the second one: 6 + 1 + 2 + 1
// + 30 = 40. ExpectedMapRow returns whatever length the text gives, so an edit has to keep the
// sum.
inline constexpr std::array<const char*, 60> kExpectedMapRows = {
    "53x40",
    "53x6, 69, 61x2, 62, 53x30",
    "53x7, 66, 67, 64, 70, 53x9, 57, 32x19",
    "53x7, 69, 64, 68, 53, 71, 53, 69, 61, 62, 71, 54, 52, 57, 32x2, 1x4, 0, 1x8, 0, 1x4",
    "60, 61, 62, 53x5, 72, 53, 69, 64, 62, 61, 64x3, 70, 57, 32x2, 1, 0x18",
    "64x3, 62, 53x4, 69, 61x2, 64x6, 62, 51, 32, 1, 0x19",
    "64x4, 61x3, 62, 53, 66, 64x7, 68, 48, 1, 0x20",
    "66, 64x7, 62, 53, 66, 64x5, 68, 48, 1, 0x21",
    "53, 72x8, 53x2, 72x5, 48, 1, 0x22",
    "53x15, 48, 1, 0x23",
    "53x8, 56x4, 52, 53, 48, 1, 0x24",
    "56x7, 57, 32, 49, 50, 51, 52, 48, 1, 0x25",
    "32x9, 55, 56x2, 48, 1, 0x26",
    "32x11, 33, 1, 0x27",
    "32x11, 33, 1, 0x27",
    "32x11, 33, 1, 0x27",
    "32x11, 33, 1, 0x27",
    "32x11, 33, 1, 0x27",
    "34, 35x10, 33, 0x4, 16, 15x23",
    "1x3, 0, 1x7, 0x5, 14, 5, 2x22",
    "0x16, 14, 3, 0, 1x7, 0, 1x7, 0, 1x5",
    "0x16, 14, 3, 1, 0x21",
    "0x16, 14, 3, 1, 0x21",
    "0x16, 14, 3, 1, 0x21",
    "0, 16, 15x14, 19, 3, 1, 0x21",
    "0, 14, 0x15, 3, 1, 0x21",
    "0, 14, 0x15, 3, 1, 0x21",
    "0, 14, 0x7, 5, 2x7, 7, 0x22",
    "0, 14, 0x7, 3, 28, 29, 30, 0x27",
    "0, 14, 0x7, 3, 31, 32, 33, 0, 28, 29x4, 0x21",
    "0, 14, 0x7, 3, 34, 35x2, 0, 34, 35x4, 0x21",
    "2, 13, 2x7, 11, 0x30",
    "0, 14, 0x4, 37, 38, 0, 3, 1, 0x29",
    "0, 14, 0x7, 3, 1, 0x29",
    "0, 14, 0, 79x5, 0, 3, 1, 0x29",
    "0, 14, 0, 79x5, 0, 3, 1, 0x29",
    "0, 14, 0, 79x5, 0, 3, 1, 0x29",
    "0, 14, 0, 79x5, 0, 3, 1, 0x29",
    "0, 14, 0, 79x5, 0, 3, 1, 0x29",
    "0, 14, 0, 79x5, 0, 3, 0x30",
    "0, 14, 0, 79x5, 0, 3, 1, 0x29",
    "0, 14, 0, 79x5, 0, 3, 1, 0x29",
    "0, 14, 0, 79x5, 0, 3, 1, 0x29",
    "0, 14, 0x7, 3, 1, 0x29",
    "0, 18, 15x6, 17, 3, 1, 0x29",
    "0x8, 14, 3, 1, 0x29",
    "0x8, 14, 3, 1, 0x29",
    "0, 37, 38, 0x5, 14, 3, 0x30",
    "0x3, 37, 38, 0x3, 25, 12, 15x30",
    "41x2, 42, 0x6, 3, 0x30",
    "62, 71, 53, 42, 0x5, 3, 0x2, 1x7, 0x21",
    "64x2, 70, 53, 42, 0x4, 3, 1, 16, 15x7, 17, 1, 0x19",
    "64x2, 70, 53x2, 42, 0x3, 3, 1, 18, 15x7, 19, 1, 0x19",
    "64, 68, 53x4, 42, 0x2, 3, 0x2, 1x7, 0x21",
    "72, 53x3, 56, 55, 53, 42, 0, 3, 0x30",
    "55, 53x2, 54, 35x2, 55, 53, 42, 6, 2x30",
    "35, 55, 56, 57, 35x2, 32, 55, 53, 42, 0, 1x7, 0, 1x7, 0, 1x7, 0, 1x5",
    "35x8, 55, 53, 42, 0x29",
    "35x5, 36, 0, 34, 35, 52, 53, 41x29",
    "50x6, 41x2, 50, 53x31",
};

// The tiles of map row `row` (1 to 60), from column 1 on.
inline std::vector<int32_t> ExpectedMapRow(int row) {
  std::vector<int32_t> tiles;
  // at() throws std::out_of_range for a row outside 1 to 60; row 0 turns into a huge index and is
  // caught as well.
  std::istringstream entries(kExpectedMapRows.at(static_cast<size_t>(row - 1)));
  std::string entry;
  while (std::getline(entries, entry, ',')) {
    const size_t times = entry.find('x');
    // stoi skips the space after a comma, so " 61x2" gives tile 61 and count 2. Without an x, find
    // returns npos, substr takes the whole entry and the count is 1: " 69" adds a single cell.
    const int32_t tile = std::stoi(entry.substr(0, times));
    const int32_t count = times == std::string::npos ? 1 : std::stoi(entry.substr(times + 1));
    tiles.insert(tiles.end(), static_cast<size_t>(count), tile);
  }
  return tiles;
}

}  // namespace stagetest
