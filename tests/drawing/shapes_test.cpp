// The shape routines: their boxes, the rounding of the circle's centre, and the pens they
// leave selected.

#include "drawing/shapes.h"

#include <gtest/gtest.h>

#include <array>

#include "drawing/drawing_fixture.h"
#include "drawing/release_lists.h"

namespace {

using drawingtest::DrawingWorld;

// The smallest box holding every pixel that is not black: left, top, right, bottom.
std::array<int32_t, 4> DrawnBox(gdi::Hdc dc, int32_t w, int32_t h) {
  // The edges start beyond any pixel, so the first hit replaces all four, and a right edge still
  // at -1 means nothing was drawn. Right and bottom are exclusive: a lone pixel at (3, 2) gives
  // {3, 2, 4, 3}.
  std::array<int32_t, 4> box{1 << 30, 1 << 30, -1, -1};
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      if (gdi::GetPixel(dc, x, y) != 0) {
        box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1),
               std::max(box[3], y + 1)};
      }
    }
  }
  return box;
}

class Shapes : public ::testing::Test {
 protected:
  void SetUp() override {
    penNull = drawing::CreatePenTracked(w.g, gdi::PS_NULL, 0, 0);
    penCyan5 = drawing::CreatePenTracked(w.g, gdi::PS_SOLID, 5, gdi::Rgb(150, 255, 255));
    penRed5 = drawing::CreatePenTracked(w.g, gdi::PS_SOLID, 5, gdi::Rgb(255, 0, 0));
    brushGrey = drawing::CreateBrushTracked(w.g, gdi::Rgb(200, 200, 200));
    originalPen = gdi::SelectObject(w.back, penNull);
    originalBrush = gdi::SelectObject(w.back, brushGrey);
  }
  void TearDown() override {
    // A test may leave another pen selected. GDI does not delete a pen or brush that a DC still
    // holds, so the originals go back before the tracked ones are deleted.
    gdi::SelectObject(w.back, originalPen);
    gdi::SelectObject(w.back, originalBrush);
    drawing::DeleteAllGdiObjects(w.g);
  }

  DrawingWorld w;
  gdi::HPen penNull = 0, penCyan5 = 0, penRed5 = 0;
  gdi::HBrush brushGrey = 0;
  gdi::HGdiObj originalPen = 0, originalBrush = 0;
};

// Halves go to the even neighbour: 10.5 becomes 10 and 11.5 becomes 12. With radius 4 the box runs
// from 6 to 14 across and from 8 to 16 down.
TEST_F(Shapes, CircleCentreRoundsHalfToEven) {
  drawing::DrawCircle(w.g, 10.5, 11.5, 4);
  EXPECT_EQ(DrawnBox(w.back, 64, 48), (std::array<int32_t, 4>{6, 8, 14, 16}));
  EXPECT_EQ(gdi::GetPixel(w.back, 10, 12), gdi::Rgb(200, 200, 200));
}

TEST_F(Shapes, SquareOnAnyDcWithItsOwnPenAndBrush) {
  const gdi::Hdc big = drawing::CreateBufferDC(w.g, 200, 100);
  const gdi::HBrush pink = drawing::CreateBrushTracked(w.g, gdi::Rgb(255, 150, 200));
  const gdi::HGdiObj oldPen = gdi::SelectObject(big, penNull);
  const gdi::HGdiObj oldBrush = gdi::SelectObject(big, pink);
  drawing::DrawSquare(big, 100, 50, 16);
  // The 16 is half the side: 100 - 16 = 84 and 100 + 16 = 116, exclusive, so the last filled pixel
  // is (115, 65).
  EXPECT_EQ(DrawnBox(big, 200, 100), (std::array<int32_t, 4>{84, 34, 116, 66}));
  EXPECT_EQ(gdi::GetPixel(big, 84, 34), gdi::Rgb(255, 150, 200));
  EXPECT_EQ(gdi::GetPixel(big, 115, 65), gdi::Rgb(255, 150, 200));
  gdi::SelectObject(big, oldPen);
  gdi::SelectObject(big, oldBrush);
  drawing::DeleteAllDCs(w.g);
}

TEST_F(Shapes, LineLeavesItsPenSelected) {
  drawing::DrawLine(w.g, 20, 5, 20, 30, penCyan5);
  EXPECT_EQ(gdi::GetCurrentObject(w.back, gdi::OBJ_PEN), penCyan5);
  // The 5-pixel pen reaches 2 pixels to each side of the line and past both its ends: x 18 to 22,
  // y 3 to 32.
  EXPECT_EQ(DrawnBox(w.back, 64, 48), (std::array<int32_t, 4>{18, 3, 23, 33}));
  EXPECT_EQ(gdi::GetPixel(w.back, 20, 20), gdi::Rgb(150, 255, 255));
}

TEST_F(Shapes, PolylineDrawsEverySegmentOfALongSnake) {
  // More points than go over in one piece, in a zigzag of 2-pixel steps.
  std::vector<game::TPoint> pts;
  // A row holds 29 points, x 4 to 60: point 28 is (60, 4) and point 29 is (4, 12), joined by a
  // long slanting segment. The last row is y = 44, so every point lies inside the 64 by 48 buffer.
  for (int32_t i = 0; i < 150; ++i) {
    pts.push_back({4 + (i % 29) * 2, 4 + (i / 29) * 8});
  }
  gdi::SetPixel(w.back, 0, 0, 0);
  drawing::DrawPolyline(w.g, pts.data(), static_cast<int32_t>(pts.size()), penRed5);
  EXPECT_EQ(gdi::GetCurrentObject(w.back, gdi::OBJ_PEN), penRed5);
  for (size_t i = 1; i < pts.size(); ++i) {
    const int32_t mx = (pts[i - 1].X + pts[i].X) / 2;
    const int32_t my = (pts[i - 1].Y + pts[i].Y) / 2;
    ASSERT_EQ(gdi::GetPixel(w.back, mx, my), gdi::Rgb(255, 0, 0)) << "segment " << i;
  }
}

TEST_F(Shapes, PolylineOfOnePointSelectsThePenAndDrawsNothing) {
  const game::TPoint one{10, 10};
  drawing::DrawPolyline(w.g, &one, 1, penRed5);
  EXPECT_EQ(gdi::GetCurrentObject(w.back, gdi::OBJ_PEN), penRed5);
  EXPECT_EQ(DrawnBox(w.back, 64, 48)[2], -1);
}

}  // namespace
