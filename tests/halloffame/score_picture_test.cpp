// The score picture's file: the size test, the pixel read and the 24-bit write.

#include "halloffame/score_picture.h"

#include <gtest/gtest.h>

#include "halloffame/score_test_support.h"
#include "platform/gdi/gdi.h"

namespace {

using halloffame::CellKind;
using halloffame::PixelCell;
using halloffametest::EncodeBmp;
using halloffametest::MakePicture;
using halloffametest::ScoreFixture;
using testsupport::WriteFile;

// Both texts are compared byte for byte, line break included. This one goes with a picture that
// could be measured but has the wrong size, the next with a file that yields no size at all.
constexpr const char* kUnsupported = "このファイルには対応していません";
constexpr const char* kUnreadable =
    "ファイルが存在しない、またはファイル形式が対象外、\r\n"
    "又はフォルダへのアクセスが制限されています。";

TEST(ScorePictureTest, MissingFileIsRefusedAndLeavesTheGridSizeAsItWas) {
  ScoreFixture f;
  EXPECT_FALSE(halloffame::ReadScoreBitmap(f.g));
  EXPECT_EQ(f.g.hallOfFame.GridWidth, 0);
  EXPECT_EQ(f.g.hallOfFame.GridHeight, 0);
}

struct SizeCase {
  int32_t width;
  int32_t height;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SizeCase. A failing case is then shown as 239x240 instead of a dump of raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class WrongSizeTest : public testing::TestWithParam<SizeCase> {};

// A readable picture of the wrong size still reports its measured width and height beside the
// error text, unlike a file that is no picture, which reports 0 x 0.
TEST_P(WrongSizeTest, IsRefusedWithTheMeasuredSize) {
  ScoreFixture f;
  const auto [width, height] = GetParam();
  WriteFile(f.ScorePicture(), EncodeBmp(MakePicture(width, height, 1), 24));
  const auto info = halloffame::GetBitmapSize(f.g, f.ScorePicture().string());
  EXPECT_EQ(info.ErrorText, kUnsupported);
  EXPECT_EQ(info.Width, width);
  EXPECT_EQ(info.Height, height);
  // Checked before ReadScoreBitmap runs, so it shows that measuring alone does not touch the grid
  // size.
  EXPECT_EQ(f.g.hallOfFame.GridWidth, 0);
  EXPECT_FALSE(halloffame::ReadScoreBitmap(f.g));
}

// One pixel too few or too many must already be refused, so the rounding through HIMETRIC may not
// blur neighbours: 239 pixels become 6324, and 6324 * 0.0378 = 239.05, which is still 239.
INSTANTIATE_TEST_SUITE_P(Sizes, WrongSizeTest,
                         testing::Values(SizeCase{240, 320}, SizeCase{239, 240}, SizeCase{241, 240},
                                         SizeCase{240, 239}));

TEST(ScorePictureTest, FileThatIsNotAPictureGetsTheTwoLineText) {
  ScoreFixture f;
  // The right two signature letters, but 11 bytes in all, which is less than the 14-byte BMP file
  // header.
  WriteFile(f.ScorePicture(), {'B', 'M', 'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'});
  const auto info = halloffame::GetBitmapSize(f.g, f.ScorePicture().string());
  EXPECT_EQ(info.ErrorText, kUnreadable);
  EXPECT_EQ(info.Width, 0);
  EXPECT_EQ(info.Height, 0);
  EXPECT_FALSE(halloffame::ReadScoreBitmap(f.g));
}

TEST(ScorePictureTest, HugePictureIsMeasuredFromItsHeaderWithoutLoadingIt) {
  ScoreFixture f;
  // A header that claims 30000 x 20000 pixels in front of a few bytes of pixels.
  auto bytes = EncodeBmp(MakePicture(2, 2, 9), 24);
  // Stores the value with its low byte first, as BMP headers do: 30000 is 0x7530 and becomes 30 75
  // 00 00.
  const auto put32 = [&bytes](size_t at, uint32_t v) {
    for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  // The width sits at offset 18, after the 14-byte file header and the 4-byte biSize, and the
  // height follows at 22.
  put32(18, 30000);
  put32(22, 20000);
  WriteFile(f.ScorePicture(), bytes);
  const auto info = halloffame::GetBitmapSize(f.g, f.ScorePicture().string());
  EXPECT_EQ(info.ErrorText, kUnsupported);
  // 793,750 and 529,167 HIMETRIC, times 0.0378: the rule is exact only near 240.
  EXPECT_EQ(info.Width, 30004);
  // 529,167 * 0.0378 = 20002.51 rounds up to 20003, and 793,750 * 0.0378 = 30003.75 to 30004. The
  // drift grows with the size, so these are not the header's numbers.
  EXPECT_EQ(info.Height, 20003);
}

TEST(ScorePictureTest, HimetricOfTheSizesAroundTheBorderRoundsAsTheTestExpects) {
  // 96 pixels per inch: 240 pixels are 6350 HIMETRIC, which the test reads back as 240.
  int64_t w = 0;
  int64_t h = 0;
  ScoreFixture f;
  WriteFile(f.ScorePicture(), EncodeBmp(MakePicture(240, 239, 2), 24));
  ASSERT_TRUE(halloffame::MeasurePictureHimetric(f.ScorePicture().string(), w, h));
  // 240 * 2540 / 96 is exactly 6350, while 239 * 2540 / 96 = 6323.54 is rounded to 6324. The
  // unequal sides also show that width and height are not swapped.
  EXPECT_EQ(w, 6350);
  EXPECT_EQ(h, 6324);
}

class AnyDepthTest : public testing::TestWithParam<int32_t> {};

TEST_P(AnyDepthTest, PixelsEnterTheGridAsFull24BitColours) {
  ScoreFixture f;
  auto picture = MakePicture(240, 240, 3);
  // A random picture has far more than the 256 colours a palette can hold, and EncodeBmp would
  // throw. The remainder leaves at most 200 colours, and the mask drops the carry: remainder 199
  // gives 0xC89055 + 0x400000 = 0x1089055, kept as 0x089055.
  if (GetParam() == 8) {
    for (uint32_t& pixel : picture.pixels)
      pixel = (0x010203u * (pixel % 200u) + 0x00400000u) & 0xFFFFFFu;
  }
  WriteFile(f.ScorePicture(), EncodeBmp(picture, GetParam()));
  ASSERT_TRUE(halloffame::ReadScoreBitmap(f.g));
  EXPECT_EQ(f.g.hallOfFame.GridWidth, 240);
  EXPECT_EQ(f.g.hallOfFame.GridHeight, 240);
  for (int32_t y = 0; y < 240; ++y) {
    for (int32_t x = 0; x < 240; ++x) {
      // The grid is addressed by row, then column, from 1; the picture by x, then y, from 0.
      // ASSERT ends the test at the first wrong pixel instead of reporting up to 57,600.
      ASSERT_EQ(f.g.hallOfFame.PixelGrid.At(y + 1, x + 1),
                PixelCell::Of(static_cast<int32_t>(picture.At(x, y))))
          << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Depths, AnyDepthTest, testing::Values(8, 24, 32),
                         [](const testing::TestParamInfo<int32_t>& tested) {
                           // The returned text becomes part of the test's name, where googletest
                           // accepts only letters, digits and underscores.
                           return std::to_string(tested.param) + "Bits";
                         });

TEST(ScorePictureTest, CellsMapToTheCornersOfThePicture) {
  ScoreFixture f;
  auto picture = MakePicture(240, 240, 4);
  // Swapping rows and columns would exchange these two corners, and flipping the picture would
  // move both, so two different colours expose either mistake.
  picture.At(239, 0) = 0x112233;  // top-right
  picture.At(0, 239) = 0x445566;  // bottom-left
  WriteFile(f.ScorePicture(), EncodeBmp(picture, 24));
  ASSERT_TRUE(halloffame::ReadScoreBitmap(f.g));
  EXPECT_EQ(f.g.hallOfFame.PixelGrid.At(1, 240), PixelCell::Of(0x112233));
  EXPECT_EQ(f.g.hallOfFame.PixelGrid.At(240, 1), PixelCell::Of(0x445566));
}

TEST(ScorePictureTest, WrittenFileHasTheExactLayoutAndReadsBackToThePaintedColours) {
  ScoreFixture f;
  auto& hof = f.g.hallOfFame;
  // Nothing has been read yet in this test, so the grid size is set by hand before the write.
  hof.GridWidth = 240;
  hof.GridHeight = 240;
  const auto colours = MakePicture(240, 240, 5);
  for (int32_t y = 0; y < 240; ++y) {
    for (int32_t x = 0; x < 240; ++x) {
      hof.PixelGrid(y + 1, x + 1) = PixelCell::Of(static_cast<int32_t>(
          colours.pixels[static_cast<size_t>(y) * 240 + static_cast<size_t>(x)]));
    }
  }
  // Set after the loop, which would otherwise paint over them. Neither cell was made from a
  // colour, yet each must come out as a definite pixel.
  hof.PixelGrid(10, 20) = PixelCell::EndText();  // pixel (19, 9): pure white
  hof.PixelGrid(30, 40) = PixelCell{};           // pixel (39, 29): black
  ASSERT_TRUE(halloffame::WriteScoreBitmap(f.g));

  const auto bytes = testsupport::ReadFile(f.ScorePicture());
  // A row of 240 * 3 = 720 bytes is already a multiple of 4 and needs no padding, so the file has
  // 54 + 172,800 = 172,854 bytes. ASSERT, because the unchecked indexing below relies on this
  // length.
  ASSERT_EQ(bytes.size(), 14u + 40u + 240u * 720u);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  // These 52 bytes follow the two signature letters, so entry i is compared with file byte 2 + i.
  // The size 172854 is 0x02A336, low byte first.
  const uint8_t header[] = {// bfSize 172854, reserved, bfOffBits 54
                            0x36, 0xA3, 0x02, 0x00, 0, 0, 0, 0, 54, 0, 0, 0,
                            // biSize 40, 240 x 240, 1 plane, 24 bits, uncompressed
                            40, 0, 0, 0, 240, 0, 0, 0, 240, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0,
                            // no image size, no resolution, no palette
                            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (size_t i = 0; i < sizeof header; ++i) {
    EXPECT_EQ(bytes[2 + i], header[i]) << "header byte " << 2 + i;
  }
  // The first stored row is the bottom one: pixel (0, 239) as blue, green, red.
  const uint32_t bottomLeft = colours.pixels[239u * 240u];
  // Colours are 0x00BBGGRR, so blue is in bits 16 to 23 and red in the lowest byte.
  EXPECT_EQ(bytes[54], (bottomLeft >> 16) & 0xFF);
  EXPECT_EQ(bytes[55], (bottomLeft >> 8) & 0xFF);
  EXPECT_EQ(bytes[56], bottomLeft & 0xFF);

  auto expected = colours;
  expected.At(19, 9) = 0xFFFFFF;
  expected.At(39, 29) = 0;
  EXPECT_EQ(halloffametest::DecodeBmp24(bytes).pixels, expected.pixels);

  // Reading replaces the two special cells with plain colour cells, white and black: the file
  // keeps colours, not kinds of cell.
  ASSERT_TRUE(halloffame::ReadScoreBitmap(f.g));
  for (int32_t y = 0; y < 240; ++y) {
    for (int32_t x = 0; x < 240; ++x) {
      ASSERT_EQ(hof.PixelGrid.At(y + 1, x + 1),
                PixelCell::Of(static_cast<int32_t>(expected.At(x, y))));
    }
  }
  EXPECT_EQ(gdi::CountLiveHandles().dcs, 0) << "the score picture's handles live inside one call";
}

}  // namespace
