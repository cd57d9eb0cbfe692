// Single pixels, monochrome bits given at creation, and reading a bitmap back as DIB rows.

#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_test_support.h"

namespace {

using namespace gdi;
using gditest::Canvas;
using gditest::Depth;

TEST(GdiPixels, ColourSurfacesKeepExactColours) {
  for (Depth depth : {Depth::Screen, Depth::Dib}) {
    Canvas canvas(depth, 3, 2);
    EXPECT_EQ(SetPixel(canvas.dc(), 2, 1, Rgb(1, 2, 3)), Rgb(1, 2, 3));
    EXPECT_EQ(GetPixel(canvas.dc(), 2, 1), Rgb(1, 2, 3));
    // The byte above blue is not part of a colour.
    EXPECT_EQ(SetPixel(canvas.dc(), 0, 0, 0xAB102030), 0x00102030u);
    EXPECT_EQ(GetPixel(canvas.dc(), 0, 0), 0x00102030u);
  }
}

TEST(GdiPixels, MonochromeTakesTheNearerOfBlackAndWhite) {
  Canvas canvas(Depth::Mono, 2, 1);
  struct Case {
    ColorRef in;
    ColorRef out;
  };
  for (const Case& c :
       {Case{Rgb(255, 255, 255), 0xFFFFFF}, Case{Rgb(200, 200, 200), 0xFFFFFF},
        Case{Rgb(255, 0, 0), 0}, Case{Rgb(255, 255, 0), 0xFFFFFF}, Case{Rgb(10, 10, 10), 0}}) {
    EXPECT_EQ(SetPixel(canvas.dc(), 1, 0, c.in), c.out);
    EXPECT_EQ(GetPixel(canvas.dc(), 1, 0), c.out);
  }
}

TEST(GdiPixels, OutsideTheBitmapIsInvalid) {
  Canvas canvas(Depth::Screen, 3, 2);
  for (auto [x, y] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{3, 0}, std::pair{0, 2}}) {
    EXPECT_EQ(GetPixel(canvas.dc(), x, y), kClrInvalid);
    EXPECT_EQ(SetPixel(canvas.dc(), x, y, 0), kClrInvalid);
  }
}

TEST(GdiPixels, CreateBitmapReadsWordPaddedRowsHighBitFirst) {
  // 18 x 2: each row takes two 16-bit words; bit 7 of the first byte is the leftmost pixel.
  const uint8_t bits[] = {0b10000001, 0b01000000, 0b01000000, 0xFF,  //
                          0b00000000, 0b10000000, 0b10000000, 0x00};
  const HBitmap bitmap = CreateBitmap(18, 2, 1, 1, bits);
  const Hdc dc = CreateCompatibleDC(kNullHandle);
  SelectObject(dc, bitmap);
  std::string rows;
  for (int32_t y = 0; y < 2; ++y) {
    for (int32_t x = 0; x < 18; ++x) {
      rows += GetPixel(dc, x, y) == 0xFFFFFF ? '#' : '.';
    }
    rows += '|';
  }
  EXPECT_EQ(rows, "#......#.#.......#|........#.......#.|");
  DeleteDC(dc);
  DeleteObject(bitmap);
}

TEST(GdiPixels, GetDIBitsGivesBottomUpPaddedBgrRows) {
  Canvas canvas(Depth::Dib, 3, 2);
  canvas.Paint("rgb|#.y");
  BitmapInfoHeader header;
  header.biWidth = 3;
  header.biHeight = 2;
  std::vector<uint8_t> bits(24, 0xEE);  // 3 pixels take 9 bytes, padded to 12
  EXPECT_EQ(GetDIBits(canvas.dc(), canvas.bitmap(), 0, 2, bits.data(), header), 2);
  const std::vector<uint8_t> expected = {
      255, 255, 255, 0, 0,   0, 0,   255, 255, 0, 0, 0,  // bottom row first: white, black, yellow
      0,   0,   255, 0, 255, 0, 255, 0,   0,   0, 0, 0,  // then the top: red, green, blue
  };
  EXPECT_EQ(bits, expected);
}

TEST(GdiPixels, GetDIBitsCopiesOnlyTheLinesAsked) {
  Canvas canvas(Depth::Screen, 1, 3);
  canvas.Paint("r|g|b");
  BitmapInfoHeader header;
  header.biWidth = 1;
  header.biHeight = 3;
  std::vector<uint8_t> bits(8, 0xEE);
  // Line 1 from the bottom is the middle row; asking for more lines than remain stops at the top.
  EXPECT_EQ(GetDIBits(canvas.dc(), canvas.bitmap(), 1, 5, bits.data(), header), 2);
  EXPECT_EQ(bits, (std::vector<uint8_t>{0, 255, 0, 0, 0, 0, 255, 0}));
  EXPECT_EQ(GetDIBits(canvas.dc(), canvas.bitmap(), 3, 1, bits.data(), header), 0);
  header.biBitCount = 8;
  EXPECT_EQ(GetDIBits(canvas.dc(), canvas.bitmap(), 0, 1, bits.data(), header), 0);
  BitmapInfoHeader query{};
  query.biBitCount = 0;
  EXPECT_EQ(GetDIBits(canvas.dc(), canvas.bitmap(), 0, 3, nullptr, query), 3);
  EXPECT_EQ(query.biWidth, 1);
  EXPECT_EQ(query.biHeight, 3);
  EXPECT_EQ(query.biSizeImage, 12u);
}

TEST(GdiPixels, OnlyScreenBitmapsExposeTheirPixels) {
  Canvas screen(Depth::Screen, 3, 2);
  screen.Paint("rgb|...");
  int32_t stride = 0;
  const uint32_t* pixels = GetBitmapPixels32(screen.bitmap(), stride);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(stride, 3);
  EXPECT_EQ(pixels[1], Rgb(0, 255, 0));
  Canvas mono(Depth::Mono, 3, 2);
  EXPECT_EQ(GetBitmapPixels32(mono.bitmap(), stride), nullptr);
  Canvas dib(Depth::Dib, 3, 2);
  EXPECT_EQ(GetBitmapPixels32(dib.bitmap(), stride), nullptr);
}

}  // namespace
