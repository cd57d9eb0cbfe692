#include "stage/background.h"

#include <gtest/gtest.h>

#include "drawing/release_lists.h"
#include "stage/background_map.h"
#include "stage/expected_background_map.h"
#include "stage/stage_world.h"

namespace {

using stagetest::StageWorld;

constexpr int32_t kStrip = stage::kStripHeight;

// A colour of its own for every tile of the sheet; none is black.
gdi::ColorRef TileColour(int32_t t) {
  return gdi::Rgb(static_cast<uint8_t>(3 * t + 1), static_cast<uint8_t>(250 - t), 77);
}

void WriteTileSheet(const StageWorld& w) {
  std::vector<gdi::ColorRef> pixels(640 * 128);
  for (int32_t y = 0; y < 128; ++y) {
    for (int32_t x = 0; x < 640; ++x) {
      pixels[static_cast<size_t>(y * 640 + x)] = TileColour((y / 32) * 20 + x / 32);
    }
  }
  w.WriteBmp("BG.bmp", 640, 128, pixels);
}

int32_t Tile(int32_t row, int32_t column) {  // 0-based
  return stagetest::ExpectedMapRow(row + 1).at(static_cast<size_t>(column));
}

TEST(BuildBackground, EveryCellShowsItsMapTile) {
  StageWorld w(1920 - 219, 1080);
  WriteTileSheet(w);
  const gdi::Hdc strip = stage::BuildBackground(w.g);
  gdi::BitmapInfo info;
  ASSERT_TRUE(gdi::GetBitmapInfo(gdi::GetCurrentBitmap(strip), info));
  EXPECT_EQ(info.width, 1701);
  EXPECT_EQ(info.height, kStrip);
  for (int32_t r = 0; r < stage::kMapRows; ++r) {
    for (int32_t c = 0; c < stage::kMapColumns; ++c) {
      const gdi::ColorRef want = TileColour(Tile(r, c));
      // Both corners: a tile one pixel off shows its neighbour's colour at one of them.
      ASSERT_EQ(gdi::GetPixel(strip, 32 * c, 32 * r), want) << "row " << r + 1 << " col " << c + 1;
      ASSERT_EQ(gdi::GetPixel(strip, 32 * c + 31, 32 * r + 31), want)
          << "row " << r + 1 << " col " << c + 1;
    }
  }
}

TEST(BuildBackground, RightOf1280StaysBlack) {
  StageWorld w(1920 - 219, 1080);
  WriteTileSheet(w);
  const gdi::Hdc strip = stage::BuildBackground(w.g);
  for (const int32_t y : {0, 31, 960, kStrip - 1}) {
    EXPECT_NE(gdi::GetPixel(strip, 1279, y), 0u) << y;
    EXPECT_EQ(gdi::GetPixel(strip, 1280, y), 0u) << y;
    EXPECT_EQ(gdi::GetPixel(strip, 1700, y), 0u) << y;
  }
}

TEST(BuildBackground, APlayWidthOf1061CutsColumn34) {
  StageWorld w(1061, 700);
  WriteTileSheet(w);
  const gdi::Hdc strip = stage::BuildBackground(w.g);
  gdi::BitmapInfo info;
  ASSERT_TRUE(gdi::GetBitmapInfo(gdi::GetCurrentBitmap(strip), info));
  EXPECT_EQ(info.width, 1061);
  for (int32_t r = 0; r < stage::kMapRows; ++r) {
    // Column 33 whole, then the first 5 pixels of column 34 at x 1056 to 1060.
    ASSERT_EQ(gdi::GetPixel(strip, 1055, 32 * r), TileColour(Tile(r, 32)));
    ASSERT_EQ(gdi::GetPixel(strip, 1056, 32 * r), TileColour(Tile(r, 33)));
    ASSERT_EQ(gdi::GetPixel(strip, 1060, 32 * r + 31), TileColour(Tile(r, 33)));
  }
}

// Scrolling, with a strip whose every row has a colour of its own.
class ScrollBackground : public ::testing::TestWithParam<int32_t> {};

gdi::ColorRef RowColour(int32_t row) {
  return gdi::Rgb(static_cast<uint8_t>(row & 0xFF), static_cast<uint8_t>(row >> 8), 99);
}

TEST_P(ScrollBackground, PutsStripRowSMinusYOnRowS) {
  constexpr int32_t kWidth = 24;
  constexpr int32_t kHeight = 1080;
  StageWorld w(kWidth, kHeight);
  const gdi::Hdc strip = drawing::CreateBufferDC(w.g, kWidth, kStrip);
  for (int32_t row = 0; row < kStrip; ++row) {
    gdi::SetPixel(strip, 0, row, RowColour(row));
    gdi::SetPixel(strip, kWidth - 1, row, RowColour(row));
  }
  w.g.shell.BackgroundDC = strip;
  w.FillBack(stagetest::kGround);
  const int32_t scroll = GetParam();
  w.g.stage.BgScroll = scroll;
  stage::ScrollBackground(w.g);
  EXPECT_EQ(w.g.stage.BgScroll, scroll + 1);
  const int32_t y = scroll % kStrip;
  for (int32_t s = 0; s < kHeight; ++s) {
    const gdi::ColorRef want = RowColour(((s - y) % kStrip + kStrip) % kStrip);
    ASSERT_EQ(w.Back(0, s), want) << "back-buffer row " << s;
    ASSERT_EQ(w.Back(kWidth - 1, s), want) << "back-buffer row " << s;
  }
}

// 0: map row 1 at the top; 1: the strip's last row on row 0; 1080 (the play height): only the
// second copy; 1920: the same picture as 0; 3839: one short of two full turns.
INSTANTIATE_TEST_SUITE_P(Scrolls, ScrollBackground,
                         ::testing::Values(0, 1, 1080, 1500, 1919, 1920, 3839));

TEST(ScrollBackground, Row0ShowsTheLastStripRowAfterOneFrame) {
  StageWorld w(24, 600);
  const gdi::Hdc strip = drawing::CreateBufferDC(w.g, 24, kStrip);
  gdi::SetPixel(strip, 5, kStrip - 1, RowColour(kStrip - 1));
  gdi::SetPixel(strip, 5, 0, RowColour(0));
  w.g.shell.BackgroundDC = strip;
  w.g.stage.BgScroll = 1;
  stage::ScrollBackground(w.g);
  EXPECT_EQ(w.Back(5, 0), RowColour(kStrip - 1));
  EXPECT_EQ(w.Back(5, 1), RowColour(0));
}

}  // namespace
