// Sprite sets: the three surfaces LoadSprite makes, the handles it records, and what DrawSprite
// and DrawSpriteSilhouette leave on the back buffer.

#include "drawing/sprites.h"

#include <gtest/gtest.h>

#include <random>

#include "drawing/drawing_fixture.h"
#include "drawing/release_lists.h"

namespace {

using drawingtest::DrawingWorld;
using gdi::ColorRef;

constexpr ColorRef K = gdi::Rgb(0, 0, 255);  // the key colour of the sheets below
constexpr ColorRef R = gdi::Rgb(255, 0, 0);
constexpr ColorRef G = gdi::Rgb(0, 255, 0);
constexpr ColorRef W = gdi::Rgb(255, 255, 255);
constexpr ColorRef B = 0;
// One step of blue away from the key, so it has to count as opaque.
constexpr ColorRef NearKey = gdi::Rgb(0, 0, 254);
constexpr ColorRef Grey = gdi::Rgb(90, 90, 90);  // the back buffer before drawing

// Two 3 x 2 cells side by side: the left one mixed, the right one without key pixels.
const std::vector<ColorRef> kSheet = {
    K,       R, K, G, G, B,  //
    NearKey, B, K, W, R, G,
};

class Sprites : public ::testing::Test {
 protected:
  void SetUp() override {
    w.WriteBmp("teki0.bmp", 6, 2, kSheet);
    spr = drawing::LoadSprite(w.g, "teki0.bmp", 6, 2, K);
    w.FillBack(Grey);
  }
  void TearDown() override {
    drawing::DeleteAllDCs(w.g);
    drawing::DeleteAllGdiObjects(w.g);
  }

  DrawingWorld w;
  drawing::TSpriteSet spr;
};

TEST_F(Sprites, TheThreeSurfacesHoldImageInverseMaskAndMask) {
  // Key pixels are black in the image and in the inverse mask, and white in the mask. ANDing the
  // mask and then ORing the image suits both kinds: at a key pixel (Grey AND white) OR 0 is Grey,
  // and at a red one (Grey AND 0) OR R is R.
  EXPECT_EQ(DrawingWorld::Pixels(spr.ImageDC, 0, 0, 6, 2),
            (std::vector<ColorRef>{B, R, B, G, G, B, NearKey, B, B, W, R, G}));
  EXPECT_EQ(DrawingWorld::Pixels(spr.InvMaskDC, 0, 0, 6, 2),
            (std::vector<ColorRef>{B, W, B, W, W, W, W, W, B, W, W, W}));
  EXPECT_EQ(DrawingWorld::Pixels(spr.MaskDC, 0, 0, 6, 2),
            (std::vector<ColorRef>{W, B, W, B, B, B, B, B, W, B, B, B}));
  gdi::BitmapInfo info;
  // The inverse mask stays monochrome, so it carries no colours of its own: copied to a colour DC
  // it takes the text and background colours of that DC, which the silhouettes depend on.
  gdi::GetBitmapInfo(gdi::GetCurrentBitmap(spr.InvMaskDC), info);
  EXPECT_EQ(info.bitsPerPixel, 1);
  gdi::GetBitmapInfo(gdi::GetCurrentBitmap(spr.MaskDC), info);
  EXPECT_EQ(info.bitsPerPixel, 32);
  // The sheet's DC is white on black again, as a new DC is.
  EXPECT_EQ(gdi::GetBkColor(spr.ImageDC), W);
}

TEST_F(Sprites, RecordsFourDcsAndFourBitmapsAndDropsTheFirstMask) {
  const auto& dcs = w.g.drawing.DCList;
  const auto& objects = w.g.drawing.GdiObjectList;
  ASSERT_EQ(dcs.size(), 4u);
  ASSERT_EQ(objects.size(), 4u);
  // In order: the sheet, the first mask, the inverse mask, the colour mask.
  EXPECT_EQ(dcs[0], spr.ImageDC);
  EXPECT_EQ(dcs[2], spr.InvMaskDC);
  EXPECT_EQ(dcs[3], spr.MaskDC);
  // A DC that is already deleted keeps its place on the list, so three of the four entries are
  // live and the release in TearDown meets a dead handle.
  EXPECT_EQ(gdi::GetCurrentBitmap(dcs[1]), gdi::kNullHandle);  // deleted already
  gdi::BitmapInfo info;
  EXPECT_TRUE(gdi::GetBitmapInfo(objects[1], info));  // its bitmap lives on until exit
  EXPECT_EQ(info.bitsPerPixel, 1);
  EXPECT_EQ(objects[2], gdi::GetCurrentBitmap(spr.InvMaskDC));
  EXPECT_EQ(objects[3], gdi::GetCurrentBitmap(spr.MaskDC));
}

TEST_F(Sprites, DrawSpriteLeavesTheKeyPixelsAlone) {
  drawing::DrawSprite(w.back, 10, 5, 3, 2, spr, 0, 0);
  EXPECT_EQ(DrawingWorld::Pixels(w.back, 10, 5, 3, 2),
            (std::vector<ColorRef>{Grey, R, Grey, NearKey, B, Grey}));
  EXPECT_EQ(gdi::GetPixel(w.back, 9, 5), Grey);
  EXPECT_EQ(gdi::GetPixel(w.back, 13, 6), Grey);
}

TEST_F(Sprites, ACellWithoutKeyPixelsIsWhollyOpaque) {
  // Source x 3 picks the right cell. Its black pixel is drawn like the others, because the key is
  // blue and not black.
  drawing::DrawSprite(w.back, 0, 0, 3, 2, spr, 3, 0);
  EXPECT_EQ(DrawingWorld::Pixels(w.back, 0, 0, 3, 2), (std::vector<ColorRef>{G, G, B, W, R, G}));
  w.FillBack(Grey);
  drawing::DrawSpriteSilhouette(w.back, 0, 0, 3, 2, spr, 3, 0);
  EXPECT_EQ(DrawingWorld::Pixels(w.back, 0, 0, 3, 2), std::vector<ColorRef>(6, B));
}

TEST_F(Sprites, SilhouetteOnTheBackBufferIsBlackWhereOpaque) {
  // The red, near-key and black pixels all come out black, while the three key pixels keep Grey.
  drawing::DrawSpriteSilhouette(w.back, 20, 20, 3, 2, spr, 0, 0);
  EXPECT_EQ(DrawingWorld::Pixels(w.back, 20, 20, 3, 2),
            (std::vector<ColorRef>{Grey, B, Grey, B, B, Grey}));
}

TEST_F(Sprites, SilhouetteTakesTheDestinationsColours) {
  // Off the back buffer the opaque pixels take hdc's background colour, and its text colour is
  // ORed into the key-coloured ones.
  gdi::SetBkColor(w.back, R);
  gdi::SetTextColor(w.back, gdi::Rgb(0, 0, 5));
  drawing::DrawSpriteSilhouette(w.back, 0, 0, 3, 1, spr, 0, 0);
  const ColorRef keyed = Grey | gdi::Rgb(0, 0, 5);  // 90 | 5 = 95 in blue
  // The middle pixel is plain R and not Grey | R, which would be Rgb(255, 90, 90), so the old
  // pixel has to be cleared before the colour goes in.
  EXPECT_EQ(DrawingWorld::Pixels(w.back, 0, 0, 3, 1), (std::vector<ColorRef>{keyed, R, keyed}));
}

TEST_F(Sprites, DrawingPartlyOutsideTheDestinationDrawsTheVisiblePart) {
  const int32_t right = DrawingWorld::kBackWidth;
  drawing::DrawSprite(w.back, right - 1, -1, 3, 2, spr, 3, 0);
  EXPECT_EQ(gdi::GetPixel(w.back, right - 1, 0), W);  // cell pixel (0, 1)
  EXPECT_EQ(gdi::GetPixel(w.back, right - 2, 0), Grey);
  EXPECT_EQ(gdi::GetPixel(w.back, right - 1, 1), Grey);
  // From x -2 the cell's third column lands in column 0, black above green, and column 1 stays
  // Grey.
  drawing::DrawSprite(w.back, -2, 10, 3, 2, spr, 3, 0);
  EXPECT_EQ(DrawingWorld::Pixels(w.back, 0, 10, 2, 2), (std::vector<ColorRef>{B, Grey, G, Grey}));
}

TEST(SpritesEdge, AnAllKeySheetDrawsNothing) {
  DrawingWorld w;
  w.WriteBmp("cloud1.bmp", 4, 3, std::vector<ColorRef>(12, gdi::Rgb(0, 255, 0)));
  const auto spr = drawing::LoadSprite(w.g, "cloud1.bmp", 4, 3, gdi::Rgb(0, 255, 0));
  w.FillBack(Grey);
  drawing::DrawSprite(w.back, 1, 1, 4, 3, spr, 0, 0);
  drawing::DrawSpriteSilhouette(w.back, 8, 1, 4, 3, spr, 0, 0);
  // The 16 x 6 area holds both drawings, at columns 1 to 4 and 8 to 11, with a border around them.
  EXPECT_EQ(DrawingWorld::Pixels(w.back, 0, 0, 16, 6), std::vector<ColorRef>(96, Grey));
  drawing::DeleteAllDCs(w.g);
  drawing::DeleteAllGdiObjects(w.g);
}

TEST(SpritesEdge, BlackKeyOnlyAffectsExactlyBlackPixels) {
  DrawingWorld w;
  // Rgb(1, 0, 0) is one step from black and must survive a key of 0, since the key is matched
  // without tolerance.
  w.WriteBmp("text.bmp", 3, 1, {0, gdi::Rgb(1, 0, 0), W});
  const auto spr = drawing::LoadSprite(w.g, "text.bmp", 3, 1, 0);
  w.FillBack(Grey);
  drawing::DrawSprite(w.back, 0, 0, 3, 1, spr, 0, 0);
  EXPECT_EQ(DrawingWorld::Pixels(w.back, 0, 0, 3, 1),
            (std::vector<ColorRef>{Grey, gdi::Rgb(1, 0, 0), W}));
  drawing::DeleteAllDCs(w.g);
  drawing::DeleteAllGdiObjects(w.g);
}

TEST(SpritesEdge, AMissingSheetStillBuildsASetAndShowsNoPicture) {
  DrawingWorld w;
  const auto spr = drawing::LoadSprite(w.g, "absent.bmp", 8, 8, K);
  EXPECT_EQ(w.g.drawing.DCList.size(), 4u);
  EXPECT_EQ(w.g.drawing.GdiObjectList.size(), 4u);
  // The failed load takes the first place as a null handle, so the set has as many entries as one
  // with a picture.
  EXPECT_EQ(w.g.drawing.GdiObjectList[0], gdi::kNullHandle);
  w.FillBack(Grey);
  drawing::DrawSprite(w.back, 0, 0, 8, 8, spr, 0, 0);
  for (ColorRef c : DrawingWorld::Pixels(w.back, 0, 0, 8, 8)) {
    // The test leaves open which of the two a pixel shows: it may be left alone or turn black.
    EXPECT_TRUE(c == Grey || c == B);  // never anything of a picture
  }
  drawing::DeleteAllDCs(w.g);
  drawing::DeleteAllGdiObjects(w.g);
}

}  // namespace

// On random sheets, keys and placements, partly off the back buffer: a drawn cell is the sheet
// where it is opaque and the old back buffer where it has the key colour; a silhouette is black
// where the cell is opaque.
TEST(SpritesRandom, MatchWhatEachPixelShouldShow) {
  DrawingWorld w;
  // A fixed seed and plain remainders give the same sheets in each run and with any standard
  // library, as the standard fixes the output of mt19937.
  std::mt19937 rng(1102);
  // The last entry flips the lowest bit of K's blue and so equals NearKey, which makes that colour
  // twice as likely. The key comes from the same palette, so it can be black or a near miss too.
  const ColorRef palette[] = {K, R, G, W, B, NearKey, gdi::Rgb(0, 0, 255) ^ 0x010000};
  for (int sheet = 0; sheet < 20; ++sheet) {
    const int32_t sw = 1 + static_cast<int32_t>(rng() % 40);
    const int32_t sh = 1 + static_cast<int32_t>(rng() % 20);
    std::vector<ColorRef> pixels;
    for (int32_t i = 0; i < sw * sh; ++i) {
      pixels.push_back(palette[rng() % std::size(palette)]);
    }
    const ColorRef key = palette[rng() % std::size(palette)];
    const std::string name = "sheet" + std::to_string(sheet) + ".bmp";
    w.WriteBmp(name, sw, sh, pixels);
    const auto spr = drawing::LoadSprite(w.g, name, sw, sh, key);
    for (int draw = 0; draw < 10; ++draw) {
      const int32_t cw = 1 + static_cast<int32_t>(rng() % static_cast<uint32_t>(sw));
      const int32_t ch = 1 + static_cast<int32_t>(rng() % static_cast<uint32_t>(sh));
      // The cell stays inside the sheet: with sw 40 and cw 30, sx runs from 0 to 10.
      const int32_t sx = static_cast<int32_t>(rng() % static_cast<uint32_t>(sw - cw + 1));
      const int32_t sy = static_cast<int32_t>(rng() % static_cast<uint32_t>(sh - ch + 1));
      // x runs from -10 to 73 and y from -10 to 57, so a cell may cross or wholly miss an edge of
      // the 64 x 48 back buffer.
      const int32_t x = static_cast<int32_t>(rng() % (DrawingWorld::kBackWidth + 20)) - 10;
      const int32_t y = static_cast<int32_t>(rng() % (DrawingWorld::kBackHeight + 20)) - 10;
      const bool silhouette = draw % 3 == 0;
      w.FillBack(Grey);
      if (silhouette) {
        drawing::DrawSpriteSilhouette(w.back, x, y, cw, ch, spr, sx, sy);
      } else {
        drawing::DrawSprite(w.back, x, y, cw, ch, spr, sx, sy);
      }
      for (int32_t py = 0; py < DrawingWorld::kBackHeight; ++py) {
        for (int32_t px = 0; px < DrawingWorld::kBackWidth; ++px) {
          ColorRef want = Grey;
          const int32_t cx = px - x, cy = py - y;
          if (cx >= 0 && cy >= 0 && cx < cw && cy < ch) {
            // (cx, cy) counts from the cell's corner, and (sx, sy) moves it into the sheet: with
            // sw 6, sx 3, sy 0, cx 0 and cy 1 the index is 6 + 3 = 9.
            const ColorRef c = pixels[static_cast<size_t>((sy + cy) * sw + sx + cx)];
            if (c != key) {
              want = silhouette ? B : c;
            }
          }
          ASSERT_EQ(gdi::GetPixel(w.back, px, py), want)
              << "sheet " << sheet << " draw " << draw << " at " << px << "," << py;
        }
      }
    }
  }
  // The 20 sets pile up on the lists, 80 DC entries in all, and are released together here.
  drawing::DeleteAllDCs(w.g);
  drawing::DeleteAllGdiObjects(w.g);
}
