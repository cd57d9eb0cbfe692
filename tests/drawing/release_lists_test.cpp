// Buffers, loaded pictures, pens and brushes land on the release lists and all go at exit.

#include "drawing/release_lists.h"

#include <gtest/gtest.h>

#include "drawing/drawing_fixture.h"
#include "drawing/sprites.h"

namespace {

using drawingtest::DrawingWorld;

TEST(ReleaseLists, BufferIsBlackInTheScreenFormat) {
  DrawingWorld w;
  const gdi::Hdc dc = drawing::CreateBufferDC(w.g, 512, 512);
  gdi::BitmapInfo info;
  ASSERT_TRUE(gdi::GetBitmapInfo(gdi::GetCurrentBitmap(dc), info));
  EXPECT_EQ(info.width, 512);
  EXPECT_EQ(info.height, 512);
  EXPECT_EQ(info.bitsPerPixel, 32);
  int32_t stride = 0;
  const uint32_t* pixels = gdi::GetBitmapPixels32(gdi::GetCurrentBitmap(dc), stride);
  ASSERT_NE(pixels, nullptr);
  for (size_t i = 0; i < 512u * 512u; ++i) {
    ASSERT_EQ(pixels[i], 0u);
  }
  EXPECT_EQ(w.g.drawing.DCList, std::vector<gdi::Hdc>{dc});
  EXPECT_EQ(w.g.drawing.GdiObjectList, std::vector<gdi::HGdiObj>{gdi::GetCurrentBitmap(dc)});
  // The DCs go first, because a bitmap still selected into a DC can't be deleted.
  drawing::DeleteAllDCs(w.g);
  drawing::DeleteAllGdiObjects(w.g);
}

TEST(ReleaseLists, FractionalSizesRoundHalfToEven) {
  DrawingWorld w;
  // Both sizes are ties and go to the even neighbour, 2.5 to 2 and 3.5 to 4. Rounding half up
  // would make the width 3, and truncation would make the height 3.
  const gdi::Hdc dc = drawing::CreateBufferDC(w.g, 2.5, 3.5);
  gdi::BitmapInfo info;
  gdi::GetBitmapInfo(gdi::GetCurrentBitmap(dc), info);
  EXPECT_EQ(info.width, 2);
  EXPECT_EQ(info.height, 4);
  drawing::DeleteAllDCs(w.g);
  drawing::DeleteAllGdiObjects(w.g);
}

TEST(ReleaseLists, LoadBitmapDCHoldsThePictureAtItsOwnSize) {
  DrawingWorld w;
  // The plain numbers are colours with red in the low byte, so 7 is the same as Rgb(7, 0, 0).
  w.WriteBmp("boss.bmp", 3, 2,
             {gdi::Rgb(1, 2, 3), gdi::Rgb(255, 0, 0), 0, gdi::Rgb(0, 0, 255), 0xFFFFFF, 7});
  const gdi::Hdc dc = drawing::LoadBitmapDC(w.g, "boss.bmp");
  gdi::BitmapInfo info;
  ASSERT_TRUE(gdi::GetBitmapInfo(gdi::GetCurrentBitmap(dc), info));
  EXPECT_EQ(info.width, 3);
  EXPECT_EQ(info.height, 2);
  EXPECT_EQ(info.bitsPerPixel, 32);
  EXPECT_EQ(DrawingWorld::Pixels(dc, 0, 0, 3, 2),
            (std::vector<gdi::ColorRef>{gdi::Rgb(1, 2, 3), gdi::Rgb(255, 0, 0), 0,
                                        gdi::Rgb(0, 0, 255), 0xFFFFFF, 7}));
  EXPECT_EQ(w.g.drawing.GdiObjectList, std::vector<gdi::HGdiObj>{gdi::GetCurrentBitmap(dc)});
  drawing::DeleteAllDCs(w.g);
  drawing::DeleteAllGdiObjects(w.g);
}

TEST(ReleaseLists, MissingPictureLeavesAWorkingDcWithItsMonochromeDefault) {
  DrawingWorld w;
  const gdi::Hdc dc = drawing::LoadBitmapDC(w.g, "absent.bmp");
  ASSERT_NE(dc, gdi::kNullHandle);
  gdi::BitmapInfo info;
  // A new memory DC starts with a 1 x 1 monochrome bitmap, and with no picture to select it keeps
  // that one.
  ASSERT_TRUE(gdi::GetBitmapInfo(gdi::GetCurrentBitmap(dc), info));
  EXPECT_EQ(info.width, 1);
  EXPECT_EQ(info.height, 1);
  EXPECT_EQ(info.bitsPerPixel, 1);
  EXPECT_EQ(w.g.drawing.DCList, std::vector<gdi::Hdc>{dc});
  // The failed load is recorded too, as a null handle, so the object list still gets one entry for
  // the call and the release below meets a null.
  EXPECT_EQ(w.g.drawing.GdiObjectList, std::vector<gdi::HGdiObj>{gdi::kNullHandle});
  // Drawing from it copies nothing of a picture, and fails nowhere.
  EXPECT_TRUE(gdi::BitBlt(w.back, 0, 0, 10, 10, dc, 0, 0, gdi::SRCCOPY));
  drawing::DeleteAllDCs(w.g);
  drawing::DeleteAllGdiObjects(w.g);
}

TEST(ReleaseLists, PensAndBrushesAreTrackedInOrder) {
  DrawingWorld w;
  const gdi::HPen pen = drawing::CreatePenTracked(w.g, gdi::PS_SOLID, 5, gdi::Rgb(255, 0, 0));
  const gdi::HPen none = drawing::CreatePenTracked(w.g, gdi::PS_NULL, 0, 0);
  const gdi::HBrush brush = drawing::CreateBrushTracked(w.g, gdi::Rgb(200, 200, 200));
  // A pen that draws nothing is still a handle to free, so it is listed like the others, in the
  // order of creation.
  EXPECT_EQ(w.g.drawing.GdiObjectList, (std::vector<gdi::HGdiObj>{pen, none, brush}));
  EXPECT_TRUE(w.g.drawing.DCList.empty());
  drawing::DeleteAllGdiObjects(w.g);
  EXPECT_EQ(gdi::SelectObject(w.back, pen), gdi::kNullHandle);  // gone
}

// What one activation of the main window makes: a buffer, two plain pictures, two sprite sets.
void Activate(DrawingWorld& w) {
  drawing::CreateBufferDC(w.g, 512, 512);
  drawing::LoadBitmapDC(w.g, "boss.bmp");
  drawing::LoadBitmapDC(w.g, "bossi.bmp");
  // A sprite set records four DCs and four bitmaps, and the set for the absent file records as
  // many, so the totals don't depend on which files exist.
  drawing::LoadSprite(w.g, "Jiki.bmp", 4, 2, gdi::Rgb(0, 0, 255));
  drawing::LoadSprite(w.g, "absent.bmp", 4, 2, 0);
}

TEST(ReleaseLists, EveryActivationAddsItsSetAndTheReleaseFreesThemAll) {
  DrawingWorld w;
  w.WriteBmp("boss.bmp", 2, 2, {1, 2, 3, 4});
  w.WriteBmp("bossi.bmp", 2, 2, {1, 2, 3, 4});
  w.WriteBmp("Jiki.bmp", 4, 2, std::vector<gdi::ColorRef>(8, gdi::Rgb(0, 0, 255)));
  // Counted after the world exists, so that its screen DC and back buffer belong to the base that
  // the release must return to.
  const gdi::HandleCounts before = gdi::CountLiveHandles();
  const gdi::HPen pen = drawing::CreatePenTracked(w.g, gdi::PS_SOLID, 5, 0xFFFFFF);
  const gdi::HBrush brush = drawing::CreateBrushTracked(w.g, 0x808080);
  // Nothing is freed between activations: after the third the lists hold 33 DCs and 35 objects,
  // the pen and brush included.
  for (size_t n = 1; n <= 3; ++n) {
    Activate(w);
    // 1 + 1 + 1 + 4 + 4 DCs and as many bitmaps per activation.
    EXPECT_EQ(w.g.drawing.DCList.size(), 11 * n);
    EXPECT_EQ(w.g.drawing.GdiObjectList.size(), 2 + 11 * n);
  }
  // The back buffer is not on the lists and keeps its pen and brush; deleting those fails.
  gdi::SelectObject(w.back, pen);
  gdi::SelectObject(w.back, brush);

  drawing::DeleteAllDCs(w.g);
  drawing::DeleteAllGdiObjects(w.g);
  // The lists are emptied even though two deletions fail. The pen and the brush stay alive without
  // being listed, so each of their counts ends one higher, and a second release doesn't try them
  // again.
  EXPECT_TRUE(w.g.drawing.DCList.empty());
  EXPECT_TRUE(w.g.drawing.GdiObjectList.empty());
  gdi::HandleCounts after = gdi::CountLiveHandles();
  EXPECT_EQ(after.dcs, before.dcs);
  EXPECT_EQ(after.bitmaps, before.bitmaps);
  EXPECT_EQ(after.pens, before.pens + 1);
  EXPECT_EQ(after.brushes, before.brushes + 1);

  // A second release has nothing left to delete.
  drawing::DeleteAllDCs(w.g);
  drawing::DeleteAllGdiObjects(w.g);
  const gdi::HandleCounts again = gdi::CountLiveHandles();
  EXPECT_EQ(again.dcs, after.dcs);
  EXPECT_EQ(again.bitmaps, after.bitmaps);
  EXPECT_EQ(again.pens, after.pens);
  EXPECT_EQ(gdi::GetCurrentObject(w.back, gdi::OBJ_PEN), pen);
  // Selecting another pen frees the old one from the DC, so a deletion that failed during the
  // release now succeeds.
  gdi::SelectObject(w.back, gdi::CreatePen(gdi::PS_NULL, 0, 0));
  EXPECT_TRUE(gdi::DeleteObject(pen));
}

}  // namespace
