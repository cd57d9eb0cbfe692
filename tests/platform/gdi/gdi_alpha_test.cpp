// AlphaBlend with a constant alpha against the per-channel formula, and its refusals.

#include <gtest/gtest.h>

#include <random>

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_test_support.h"

namespace {

using namespace gdi;
using gditest::Canvas;
using gditest::Depth;

// Adding 127 before dividing by 255 rounds to the nearest value: for channels 1 over 0, alpha 128
// gives 255 / 255 = 1 and alpha 127 gives 254 / 255 = 0.
ColorRef Expected(ColorRef s, ColorRef d, uint32_t a) {
  ColorRef out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
    out |= ((sc * a + dc * (255 - a) + 127) / 255) << shift;
  }
  return out;
}

TEST(GdiAlpha, EveryAlphaMatchesTheRoundedFormula) {
  std::mt19937 rng(7);
  Canvas src(Depth::Screen, 64, 4);
  Canvas dst(Depth::Screen, 64, 4);
  for (uint32_t a = 0; a < 256; ++a) {
    std::vector<ColorRef> s(256), d(256), want(256);
    for (size_t i = 0; i < 256; ++i) {
      s[i] = rng() & 0xFFFFFF;
      d[i] = rng() & 0xFFFFFF;
      if (i < 4) {  // the extremes of each channel
        // Bit 0 of i picks the source and bit 1 the destination, so the first four pixels are the
        // four pairings of black and white.
        s[i] = i & 1 ? 0xFFFFFF : 0;
        d[i] = i & 2 ? 0xFFFFFF : 0;
      }
      want[i] = Expected(s[i], d[i], a);
    }
    src.SetPixels(s);
    dst.SetPixels(d);
    ASSERT_TRUE(AlphaBlend(dst.dc(), 0, 0, 64, 4, src.dc(), 0, 0, 64, 4,
                           BlendFunction(static_cast<uint8_t>(a))));
    ASSERT_EQ(dst.Pixels(), want) << "alpha " << a;
  }
}

TEST(GdiAlpha, BlendsTheSourceRectangleAtTheDestinationClipped) {
  Canvas src(Depth::Screen, 4, 4);
  Canvas dst(Depth::Screen, 3, 3);
  src.Paint("....|.##.|.##.|....");
  // The boss's fade: source rows from h on, placed at the top of the destination.
  EXPECT_TRUE(AlphaBlend(dst.dc(), -1, 0, 4, 2, src.dc(), 0, 2, 4, 2, BlendFunction(255)));
  // Column -1 is clipped, so source columns 1 to 3 land on 0 to 2: row 2, ".##.", becomes "##.".
  // The third destination row is outside the blit and stays black.
  EXPECT_EQ(dst.Picture(), "##.|...|...");
  // The source has white pixels in this area, so an unchanged picture shows that alpha 0 keeps the
  // destination.
  EXPECT_TRUE(AlphaBlend(dst.dc(), 0, 0, 3, 3, src.dc(), 0, 0, 3, 3, BlendFunction(0)));
  EXPECT_EQ(dst.Picture(), "##.|...|...");
}

TEST(GdiAlpha, StretchesByTakingTheSourcePixelUnderEachCentre) {
  Canvas src(Depth::Screen, 2, 1);
  Canvas dst(Depth::Screen, 4, 2);
  src.Paint("#r");
  // The centres of the four columns fall at 0.25, 0.75, 1.25 and 1.75 in the source, giving
  // columns 0, 0, 1, 1. Both rows read the single source row.
  EXPECT_TRUE(AlphaBlend(dst.dc(), 0, 0, 4, 2, src.dc(), 0, 0, 2, 1, BlendFunction(255)));
  EXPECT_EQ(dst.Picture(), "##rr|##rr");
}

TEST(GdiAlpha, RefusesWhatItCannotDo) {
  Canvas src(Depth::Screen, 4, 4);
  Canvas dst(Depth::Screen, 4, 4);
  Canvas mono(Depth::Mono, 4, 4);
  const uint32_t half = BlendFunction(128);
  // Columns 1 to 4 are asked of a source that ends at 3. The source rectangle is not clipped as
  // the destination is; the whole call is refused.
  EXPECT_FALSE(AlphaBlend(dst.dc(), 0, 0, 4, 4, src.dc(), 1, 0, 4, 4, half));  // past the source
  EXPECT_FALSE(AlphaBlend(dst.dc(), 0, 0, 4, 4, src.dc(), -1, 0, 2, 2, half));
  EXPECT_FALSE(AlphaBlend(dst.dc(), 0, 0, 4, 4, mono.dc(), 0, 0, 4, 4, half));
  EXPECT_FALSE(AlphaBlend(dst.dc(), 0, 0, 4, 4, dst.dc(), 0, 0, 4, 4, half));
  // In the Windows BLENDFUNCTION layout the low byte is the operation and the top byte the alpha
  // format, so this asks for something other than AC_SRC_OVER and the next line for per-pixel
  // alpha.
  EXPECT_FALSE(AlphaBlend(dst.dc(), 0, 0, 4, 4, src.dc(), 0, 0, 4, 4, half | 1u));
  EXPECT_FALSE(AlphaBlend(dst.dc(), 0, 0, 4, 4, src.dc(), 0, 0, 4, 4, half | (1u << 24)));
  EXPECT_FALSE(AlphaBlend(kNullHandle, 0, 0, 4, 4, src.dc(), 0, 0, 4, 4, half));
  EXPECT_TRUE(AlphaBlend(dst.dc(), 0, 0, 4, 0, src.dc(), 0, 0, 4, 0, half));  // nothing to do
}

}  // namespace
