// BitBlt and PatBlt over small pictures: every raster op with every pair of depths, the two
// colour conversions, clipping and blits within one surface.

#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_test_support.h"

namespace {

using namespace gdi;
using gditest::Canvas;
using gditest::ColorOf;
using gditest::Depth;

// One blit of four pixels in a single row. The source is converted to the destination's depth
// first and the raster op is applied after that. In ToMonoAnd, "bbrr" with background b becomes
// "##..", and ANDed with "#.#." it gives "#...". In FromMonoNot, 1 becomes red and 0 green, and
// inverting those gives cyan and magenta.
struct RopCase {
  const char* name;
  Depth src;
  Depth dst;
  uint32_t rop;
  const char* srcPicture;
  const char* dstPicture;
  char srcBk;  // the source DC's background colour (colour -> monochrome)
  char dstBk;  // the destination's background and text colours (monochrome -> colour)
  char dstText;
  const char* expected;
};

// Colours: . black, # white, r g b, y yellow, c cyan, m magenta.
const RopCase kRopCases[] = {
    {"ColourCopy", Depth::Screen, Depth::Screen, SRCCOPY, "rgb#", "....", '#', '#', '.', "rgb#"},
    {"ColourNot", Depth::Screen, Depth::Screen, NOTSRCCOPY, "r.#b", "....", '#', '#', '.', "c#.y"},
    {"ColourAnd", Depth::Screen, Depth::Screen, SRCAND, "#..r", "yyyy", '#', '#', '.', "y..r"},
    {"ColourPaint", Depth::Screen, Depth::Screen, SRCPAINT, "r.gb", "g..b", '#', '#', '.', "y.gb"},
    {"DibToScreen", Depth::Dib, Depth::Screen, SRCCOPY, "rgb#", "....", '#', '#', '.', "rgb#"},
    {"ScreenToDibAnd", Depth::Screen, Depth::Dib, SRCAND, "#.y.", "rrrr", '#', '#', '.', "r.r."},
    // Colour -> monochrome: the source's background colour becomes 1 (white).
    {"ToMonoCopy", Depth::Screen, Depth::Mono, SRCCOPY, "brb.", "....", 'b', '#', '.', "#.#."},
    {"ToMonoCopyWhiteKey", Depth::Screen, Depth::Mono, SRCCOPY, "#rb#", "####", '#', '#', '.',
     "#..#"},
    {"ToMonoNot", Depth::Screen, Depth::Mono, NOTSRCCOPY, "brb.", "....", 'b', '#', '.', ".#.#"},
    {"ToMonoAnd", Depth::Screen, Depth::Mono, SRCAND, "bbrr", "#.#.", 'b', '#', '.', "#..."},
    {"ToMonoPaint", Depth::Screen, Depth::Mono, SRCPAINT, "bbrr", "#.#.", 'b', '#', '.', "###."},
    {"DibToMono", Depth::Dib, Depth::Mono, SRCCOPY, "gggr", "....", 'g', '#', '.', "###."},
    // Monochrome -> colour: 1 becomes the destination's background colour, 0 its text colour.
    {"FromMonoCopy", Depth::Mono, Depth::Screen, SRCCOPY, "#.#.", "....", '#', 'r', 'g', "rgrg"},
    {"FromMonoNot", Depth::Mono, Depth::Screen, NOTSRCCOPY, "#.#.", "....", '#', 'r', 'g', "cmcm"},
    {"FromMonoAndDefaults", Depth::Mono, Depth::Screen, SRCAND, "#.#.", "rgby", '#', '#', '.',
     "r.b."},
    {"FromMonoPaintBlackBk", Depth::Mono, Depth::Screen, SRCPAINT, "#.#.", "rgby", '#', '.', '.',
     "rgby"},
    {"FromMonoPaintWhiteBk", Depth::Mono, Depth::Screen, SRCPAINT, "#.#.", "rgby", '#', '#', '.',
     "#g#y"},
    {"FromMonoToDib", Depth::Mono, Depth::Dib, SRCCOPY, "..##", "rrrr", '#', 'y', 'b', "bbyy"},
    // Monochrome -> monochrome: no conversion at all, whatever the colours.
    {"MonoCopy", Depth::Mono, Depth::Mono, SRCCOPY, "#..#", "#.#.", 'r', 'g', 'b', "#..#"},
    {"MonoNot", Depth::Mono, Depth::Mono, NOTSRCCOPY, "#..#", "#.#.", 'r', 'g', 'b', ".##."},
    {"MonoAnd", Depth::Mono, Depth::Mono, SRCAND, "#..#", "#.#.", 'r', 'g', 'b', "#..."},
    {"MonoPaint", Depth::Mono, Depth::Mono, SRCPAINT, "#..#", "#.#.", 'r', 'g', 'b', "#.##"},
    // BLACKNESS ignores the source.
    {"Blackness", Depth::Screen, Depth::Screen, BLACKNESS, "####", "rgby", '#', '#', '.', "...."},
    {"BlacknessMono", Depth::Mono, Depth::Mono, BLACKNESS, "####", "####", '#', '#', '.', "...."},
};

void PrintTo(const RopCase& c, std::ostream* os) { *os << c.name; }

class RopTable : public ::testing::TestWithParam<RopCase> {};

TEST_P(RopTable, GivesTheExpectedPixels) {
  const RopCase& c = GetParam();
  Canvas src(c.src, 4, 1);
  Canvas dst(c.dst, 4, 1);
  src.Paint(c.srcPicture);
  dst.Paint(c.dstPicture);
  // The colours are set for each case, even where the pair of depths must ignore them: MonoCopy
  // passes r, g and b and still expects an exact copy.
  SetBkColor(src.dc(), ColorOf(c.srcBk));
  SetBkColor(dst.dc(), ColorOf(c.dstBk));
  SetTextColor(dst.dc(), ColorOf(c.dstText));
  EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 4, 1, src.dc(), 0, 0, c.rop));
  EXPECT_EQ(dst.Picture(), c.expected);
  // The blit must leave the source as it was, so a conversion done in place would fail here.
  EXPECT_EQ(src.Picture(), c.srcPicture);
}

// The name becomes part of the test's name, so it must be unique in the table and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Gdi, RopTable, ::testing::ValuesIn(kRopCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(GdiBlit, ClipsToBothBitmaps) {
  Canvas src(Depth::Screen, 3, 3);
  src.Paint("rgb|ycm|#r.");
  struct Case {
    int32_t x, y, w, h, sx, sy;
    const char* expected;
  };
  // Clipping at one bitmap must shift the other's rectangle by the same amount. In the first case
  // destination (-1, -1) is cut off, so (0, 0) receives source (1, 1), which is c. In the fourth,
  // source (2, 1) is the m that lands at (0, 0), and past the source's edge the destination keeps
  // its black.
  const Case cases[] = {
      {-1, -1, 3, 3, 0, 0, "cm..|r...|....|...."},  // off the destination's top left
      {2, 2, 3, 3, 0, 0, "....|....|..rg|..yc"},    // off its bottom right
      {0, 0, 4, 4, -1, -1, "....|.rgb|.ycm|.#r."},  // source starts before its top left
      {0, 0, 4, 4, 2, 1, "m...|....|....|...."},    // source runs out
      {1, 1, 9, 9, 0, 0, "....|.rgb|.ycm|.#r."},    // larger than both
      {0, 0, 0, 3, 0, 0, "....|....|....|...."},    // empty
      {0, 0, -2, 3, 0, 0, "....|....|....|...."},   // negative size draws nothing
      {5, 0, 3, 3, 0, 0, "....|....|....|...."},    // wholly outside
  };
  for (const Case& c : cases) {
    // A new black canvas for each case, so that no pixels carry over from the one before.
    Canvas dst(Depth::Screen, 4, 4);
    EXPECT_TRUE(BitBlt(dst.dc(), c.x, c.y, c.w, c.h, src.dc(), c.sx, c.sy, SRCCOPY));
    EXPECT_EQ(dst.Picture(), c.expected) << c.x << "," << c.y << " from " << c.sx << "," << c.sy;
  }
}

TEST(GdiBlit, HugeCoordinatesDoNotOverflow) {
  Canvas src(Depth::Screen, 2, 2);
  Canvas dst(Depth::Screen, 2, 2);
  src.Paint("rr|rr");
  // The right edge, INT32_MAX - 1 + INT32_MAX, does not fit in 32 bits and would wrap to -3. The
  // blit starts far right of the bitmap, so it succeeds and draws nothing.
  EXPECT_TRUE(BitBlt(dst.dc(), INT32_MAX - 1, 0, INT32_MAX, 2, src.dc(), 0, 0, SRCCOPY));
  // Here the edges do fit: INT32_MIN + INT32_MAX is -1, so the rectangle ends before column 0 and
  // row 0.
  EXPECT_TRUE(
      BitBlt(dst.dc(), INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, src.dc(), 0, 0, SRCCOPY));
  EXPECT_TRUE(PatBlt(dst.dc(), INT32_MAX - 1, INT32_MAX - 1, INT32_MAX, INT32_MAX, WHITENESS));
  EXPECT_EQ(dst.Picture(), "..|..");
  // This rectangle does reach the bitmap. Its bottom, 1 + INT32_MAX, would wrap to a negative
  // number and leave row 1 unpainted.
  EXPECT_TRUE(PatBlt(dst.dc(), -5, 1, INT32_MAX, INT32_MAX, WHITENESS));
  EXPECT_EQ(dst.Picture(), "..|##");
}

// Copying in a fixed order would read pixels the blit has already written: one step right, going
// from left to right, would smear "rgb." into "rrrr" instead of "rrgb". One step down has the same
// problem with whole rows, so the result must be as if the source had been read in full
// beforehand.
TEST(GdiBlit, OverlappingBlitsWithinOneSurfaceReadTheSourceFirst) {
  struct Case {
    int32_t x, y, sx, sy;
    const char* expected;
  };
  // Pixels that the clipped blit does not reach keep their old colour: the first column when
  // moving right, the last when moving left, the top row when moving down.
  const Case cases[] = {
      {1, 0, 0, 0, "rrgb|yycm|##r."},  // one step right
      {0, 0, 1, 0, "gb..|cm..|r..."},  // one step left
      {0, 1, 0, 0, "rgb.|rgb.|ycm."},  // one step down
      {0, 0, 0, 1, "ycm.|#r..|#r.."},  // one step up
      {1, 1, 0, 0, "rgb.|yrgb|#ycm"},  // diagonally
  };
  for (const Case& c : cases) {
    Canvas canvas(Depth::Screen, 4, 3);
    canvas.Paint("rgb.|ycm.|#r..");
    EXPECT_TRUE(BitBlt(canvas.dc(), c.x, c.y, 4, 3, canvas.dc(), c.sx, c.sy, SRCCOPY));
    EXPECT_EQ(canvas.Picture(), c.expected) << c.x << "," << c.y << " from " << c.sx << "," << c.sy;
  }
}

TEST(GdiBlit, PatBltPaintsWhiteOrBlackOnEitherDepth) {
  for (Depth depth : {Depth::Screen, Depth::Mono, Depth::Dib}) {
    Canvas canvas(depth, 3, 2);
    // The 5 x 5 rectangle is clipped to the two columns and two rows that remain from (1, 0).
    EXPECT_TRUE(PatBlt(canvas.dc(), 1, 0, 5, 5, WHITENESS));
    EXPECT_EQ(canvas.Picture(), ".##|.##");
    // Column 0 of the lower row was already black, so the one pixel that changes is (1, 1).
    EXPECT_TRUE(PatBlt(canvas.dc(), 0, 1, 2, 1, BLACKNESS));
    EXPECT_EQ(canvas.Picture(), ".##|..#");
    // SRCCOPY needs a source and PatBlt has none, so the call is refused.
    EXPECT_FALSE(PatBlt(canvas.dc(), 0, 0, 3, 2, SRCCOPY));
  }
}

TEST(GdiBlit, UnknownRopsAndMissingSourcesFail) {
  Canvas src(Depth::Screen, 2, 1);
  Canvas dst(Depth::Screen, 2, 1);
  src.Paint("rg");
  // The code is a real GDI raster op that is not supported here: it must fail rather than fall
  // back to a plain copy.
  EXPECT_FALSE(BitBlt(dst.dc(), 0, 0, 2, 1, src.dc(), 0, 0, 0x00660046));  // SRCINVERT
  EXPECT_FALSE(BitBlt(dst.dc(), 0, 0, 2, 1, kNullHandle, 0, 0, SRCCOPY));
  // The source holds red and green, so a black destination proves that neither failed call drew
  // anything.
  EXPECT_EQ(dst.Picture(), "..");
  dst.Paint("rr");
  // BLACKNESS does not read the source, so a null handle is accepted. The blit is one pixel wide
  // and leaves the second red.
  EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 1, 1, kNullHandle, 0, 0, BLACKNESS));
  EXPECT_EQ(dst.Picture(), ".r");
}

}  // namespace
