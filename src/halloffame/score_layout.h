#pragma once
// Where the score table lives in the 240 x 240 score picture, and the constants that mark a
// picture as ours. Pixel positions are (x, y) from the top-left corner.

#include <cstdint>
#include <string_view>

namespace halloffame {

constexpr int32_t kScoreSide = 240;

// Every score picture carries this text, 23 printable ASCII characters.
constexpr std::string_view ScoreMarker = "Quillon Hall of Fame v1";
static_assert(ScoreMarker.size() == 23);

// Column streams run down y = 1 to 238, then on at the top of the next column.
constexpr int32_t kStreamFirstRow = 1;
constexpr int32_t kStreamRows = 238;
constexpr int32_t kDataFirstColumn = 1;
constexpr int32_t kDataLastColumn = 195;
constexpr int32_t kLengthFirstColumn = 196;
constexpr int32_t kLengthLastColumn = 239;
constexpr int32_t kDataAreaPixels = (kDataLastColumn - kDataFirstColumn + 1) * kStreamRows;
constexpr int32_t kLengthAreaPixels = (kLengthLastColumn - kLengthFirstColumn + 1) * kStreamRows;

// The longest text whose length codes leave the length area's last pixel free, so the reader
// finds where they end.
constexpr int32_t kLargestStorableLength = 6 * (kLengthAreaPixels - 1);

// The bottom-right pixel holds ScoreLengthOffset - L, L the number of characters.
constexpr int32_t ScoreLengthOffset = 1048573;
static_assert(ScoreLengthOffset > kLargestStorableLength && ScoreLengthOffset < (1 << 24));

// The bottom row: the code table leftwards from x = 238, the marker leftwards from x = 235.
constexpr int32_t kBottomRow = 239;
constexpr int32_t kCodeTableFirstX = 238;
constexpr int32_t kCodeTablePixels = 3;
constexpr int32_t kMarkerFirstX = 235;
constexpr int32_t kMarkerPixels = 8;
constexpr int32_t kLengthPixelX = 239;
constexpr int32_t kLengthPixelY = 239;

// Three pixels that carry nothing, written at each save and ignored by the reader.
struct DecoyPixel {
  int32_t x;
  int32_t y;
  int32_t color;
};
constexpr DecoyPixel kDecoys[3] = {
    {239, 0, 0x3A6F21},
    {1, 239, 0x9C1D5E},
    {0, 119, 0x47B0C8},
};

constexpr int32_t kPureWhite = 0xFFFFFF;

}  // namespace halloffame
