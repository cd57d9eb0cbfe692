// Ellipse, Rectangle, lines and polylines: where the pixels go for each pen and brush.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_test_support.h"

namespace {

using namespace gdi;
using gditest::Canvas;
using gditest::ColorOf;
using gditest::Depth;

// The canvas plus selected tools, put back and deleted at the end.
class Drawing {
 public:
  Drawing(int32_t w, int32_t h, int32_t penStyle, int32_t penWidth, char penColor, char brushColor)
      : canvas_(Depth::Screen, w, h),
        pen_(CreatePen(penStyle, penWidth, ColorOf(penColor))),
        brush_(CreateSolidBrush(ColorOf(brushColor))) {
    oldPen_ = SelectObject(canvas_.dc(), pen_);
    oldBrush_ = SelectObject(canvas_.dc(), brush_);
  }
  // A selected object cannot be deleted, so the old tools go back in first. canvas_ is destroyed
  // after this body, which keeps its DC alive for these calls.
  ~Drawing() {
    SelectObject(canvas_.dc(), oldPen_);
    SelectObject(canvas_.dc(), oldBrush_);
    DeleteObject(pen_);
    DeleteObject(brush_);
  }
  Hdc dc() const { return canvas_.dc(); }
  std::string Picture() const { return canvas_.Picture(); }
  // The smallest box holding every pixel that is not black: left, top, right, bottom.
  std::array<int32_t, 4> Box() const {
    // Right and bottom lie one past the last pixel, so a lone pixel at (2, 3) gives {2, 3, 3, 4}.
    // With nothing drawn these start values come back, and a right edge of -1 means empty.
    std::array<int32_t, 4> box{1 << 30, 1 << 30, -1, -1};
    for (int32_t y = 0; y < canvas_.height(); ++y) {
      for (int32_t x = 0; x < canvas_.width(); ++x) {
        if (GetPixel(canvas_.dc(), x, y) != 0) {
          box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1),
                 std::max(box[3], y + 1)};
        }
      }
    }
    return box;
  }

 private:
  Canvas canvas_;
  HPen pen_;
  HBrush brush_;
  HGdiObj oldPen_ = kNullHandle;
  HGdiObj oldBrush_ = kNullHandle;
};

TEST(GdiShapes, RectangleFillsItsBoxWithoutRightAndBottomEdges) {
  Drawing d(6, 5, PS_NULL, 0, '.', 'r');
  EXPECT_TRUE(Rectangle(d.dc(), 1, 1, 4, 3));
  EXPECT_EQ(d.Picture(), "......|.rrr..|.rrr..|......|......");
}

TEST(GdiShapes, RectangleOutlinesWithThePenInsideTheBox) {
  Drawing thin(6, 5, PS_SOLID, 1, 'y', 'r');
  Rectangle(thin.dc(), 0, 0, 5, 4);
  EXPECT_EQ(thin.Picture(), "yyyyy.|yrrry.|yrrry.|yyyyy.|......");
  // A pen 2 wide takes two pixels from each side of the 7 x 5 box, which leaves 3 x 1 for the
  // brush.
  Drawing wide(7, 6, PS_SOLID, 2, 'y', 'r');
  Rectangle(wide.dc(), 0, 0, 7, 5);
  EXPECT_EQ(wide.Picture(), "yyyyyyy|yyyyyyy|yyrrryy|yyyyyyy|yyyyyyy|.......");
}

TEST(GdiShapes, ReversedAndClippedRectangles) {
  Drawing d(4, 3, PS_NULL, 0, '.', 'g');
  Rectangle(d.dc(), 3, 2, 1, 0);  // corners given the other way round
  EXPECT_EQ(d.Picture(), ".gg.|.gg.|....");
  Drawing c(4, 3, PS_NULL, 0, '.', 'b');
  Rectangle(c.dc(), -100, 1, 100, 1000);
  EXPECT_EQ(c.Picture(), "....|bbbb|bbbb");
}

// The picture agrees with testing pixel centres against a circle of radius 4 around (6, 7). Row 3
// lies 3.5 above the middle, where the half width is sqrt(16 - 12.25), about 1.94; that takes in
// the centres 0.5 and 1.5 to either side, four pixels.
TEST(GdiShapes, EllipseIsARoundDiscInItsBox) {
  Drawing d(12, 12, PS_NULL, 0, '.', '#');
  EXPECT_TRUE(Ellipse(d.dc(), 2, 3, 10, 11));
  EXPECT_EQ(d.Box(), (std::array<int32_t, 4>{2, 3, 10, 11}));
  EXPECT_EQ(d.Picture(),
            "............|"
            "............|"
            "............|"
            "....####....|"
            "...######...|"
            "..########..|"
            "..########..|"
            "..########..|"
            "..########..|"
            "...######...|"
            "....####....|"
            "............");
}

// The outline is the disc less a disc whose radius is smaller by 1. In row 1 the outer has six
// pixels and the inner four, which leaves one yellow at each end.
TEST(GdiShapes, EllipseOutlineAndFill) {
  Drawing d(8, 8, PS_SOLID, 1, 'y', 'r');
  Ellipse(d.dc(), 0, 0, 8, 8);
  EXPECT_EQ(d.Picture(),
            "..yyyy..|"
            ".yrrrry.|"
            "yrrrrrry|"
            "yrrrrrry|"
            "yrrrrrry|"
            "yrrrrrry|"
            ".yrrrry.|"
            "..yyyy..");
}

TEST(GdiShapes, EllipseBoxesOfManySizesStayInsideAndSymmetric) {
  for (int32_t w = 1; w <= 20; ++w) {
    for (int32_t h = 1; h <= 20; h += 3) {
      Drawing d(24, 24, PS_NULL, 0, '.', 'g');
      Ellipse(d.dc(), 2, 2, 2 + w, 2 + h);
      EXPECT_EQ(d.Box(), (std::array<int32_t, 4>{2, 2, 2 + w, 2 + h})) << w << "x" << h;
      const std::string p = d.Picture();
      for (int32_t y = 0; y < 24; ++y) {
        for (int32_t x = 0; x < 24; ++x) {
          // Mirrors the pixel through the centre of the box: with w = 5 the columns are 2 to 6,
          // and x = 2 gives mx = 6. Picture rows are 25 characters long with their separator.
          const int32_t mx = 2 + 2 + w - 1 - x;
          const int32_t my = 2 + 2 + h - 1 - y;
          if (mx >= 0 && mx < 24 && my >= 0 && my < 24) {
            ASSERT_EQ(p[static_cast<size_t>(y * 25 + x)], p[static_cast<size_t>(my * 25 + mx)])
                << w << "x" << h << " at " << x << "," << y;
          }
        }
      }
    }
  }
}

// Each line starts where the last one ended, so the next draws the point left out. The third sets
// (5, 3), (4, 2) and (3, 1); its end at (2, 0) is already green from the first.
TEST(GdiShapes, ThinLinesLeaveOutTheirLastPoint) {
  Drawing d(6, 4, PS_SOLID, 1, 'g', '.');
  Point previous{};
  EXPECT_TRUE(MoveToEx(d.dc(), 0, 0, &previous));
  EXPECT_TRUE(LineTo(d.dc(), 5, 0));
  EXPECT_TRUE(LineTo(d.dc(), 5, 3));
  EXPECT_TRUE(LineTo(d.dc(), 2, 0));
  EXPECT_EQ(d.Picture(), "gggggg|...g.g|....gg|.....g");
  Point now{};
  MoveToEx(d.dc(), 0, 0, &now);
  EXPECT_EQ(now.X, 2);
  EXPECT_EQ(now.Y, 0);
}

// Half of 5 reaches two pixels beyond each end point, so the line from row 4 to row 8 fills rows 2
// to 10. Its last point is covered, unlike with a thin pen.
TEST(GdiShapes, WideLinesHaveRoundEnds) {
  Drawing d(9, 13, PS_SOLID, 5, 'c', '.');
  MoveToEx(d.dc(), 4, 4, nullptr);
  LineTo(d.dc(), 4, 8);
  EXPECT_EQ(d.Picture(),
            ".........|"
            ".........|"
            "...ccc...|"
            "..ccccc..|"
            "..ccccc..|"
            "..ccccc..|"
            "..ccccc..|"
            "..ccccc..|"
            "..ccccc..|"
            "..ccccc..|"
            "...ccc...|"
            ".........|"
            ".........");
}

TEST(GdiShapes, WideDiagonalLineKeepsItsWidth) {
  Drawing d(40, 40, PS_SOLID, 3, 'y', '.');
  MoveToEx(d.dc(), 5, 5, nullptr);
  LineTo(d.dc(), 34, 30);
  const double len = std::hypot(29.0, 25.0);
  for (int32_t y = 0; y < 40; ++y) {
    for (int32_t x = 0; x < 40; ++x) {
      // t is the nearest point of the segment as a fraction of its length; the clamp measures
      // pixels past the ends from the end points, which gives round ends.
      const double t = std::clamp(((x - 5) * 29.0 + (y - 5) * 25.0) / (len * len), 0.0, 1.0);
      const double dist = std::hypot(x - 5 - 29.0 * t, y - 5 - 25.0 * t);
      const bool on = GetPixel(d.dc(), x, y) != 0;
      // Half the width is 1.5. Pixels within 0.01 of that may fall either way, so rounding does
      // not decide the test.
      if (dist < 1.49) {
        ASSERT_TRUE(on) << x << "," << y;
      } else if (dist > 1.51) {
        ASSERT_FALSE(on) << x << "," << y;
      }
    }
  }
}

TEST(GdiShapes, PolylineJoinsItsPointsAndKeepsThePosition) {
  Drawing d(6, 4, PS_SOLID, 1, 'r', '.');
  MoveToEx(d.dc(), 5, 3, nullptr);
  // The corner (3, 0) is drawn as the start of the second segment, and only the last point (3, 3)
  // is left out.
  const Point points[] = {{0, 0}, {3, 0}, {3, 3}};
  EXPECT_TRUE(Polyline(d.dc(), points, 3));
  EXPECT_EQ(d.Picture(), "rrrr..|...r..|...r..|......");
  Point position{};
  MoveToEx(d.dc(), 0, 0, &position);
  EXPECT_EQ(position.X, 5);
  EXPECT_FALSE(Polyline(d.dc(), points, 1));
  EXPECT_FALSE(Polyline(d.dc(), nullptr, 3));
}

TEST(GdiShapes, WidePolylineCoversEverySegment) {
  Drawing d(30, 20, PS_SOLID, 5, 'r', '.');
  const Point points[] = {{4, 4}, {24, 4}, {24, 15}};
  Polyline(d.dc(), points, 3);
  // The pen reaches two pixels past the points: 4 - 2 = 2 at the left and top, 24 + 2 + 1 = 27 and
  // 15 + 2 + 1 = 18 at the exclusive right and bottom.
  EXPECT_EQ(d.Box(), (std::array<int32_t, 4>{2, 2, 27, 18}));
  EXPECT_NE(GetPixel(d.dc(), 14, 6), 0u);
  EXPECT_EQ(GetPixel(d.dc(), 14, 7), 0u);
  EXPECT_NE(GetPixel(d.dc(), 26, 10), 0u);
  EXPECT_EQ(GetPixel(d.dc(), 27, 10), 0u);
}

TEST(GdiShapes, NullPenDrawsNoLineAndWildLinesAreClipped) {
  Drawing none(5, 5, PS_NULL, 0, 'r', '.');
  MoveToEx(none.dc(), 0, 0, nullptr);
  EXPECT_TRUE(LineTo(none.dc(), 4, 4));
  EXPECT_EQ(none.Box()[2], -1);
  for (int32_t width : {1, 5}) {
    Drawing wild(5, 5, PS_SOLID, width, 'r', '.');
    // The two ends are 4,000,000,000 apart, more than an int32_t holds, so a difference taken in
    // that type would overflow. The widths 1 and 5 try both a thin and a wide line.
    MoveToEx(wild.dc(), -2000000000, 2, nullptr);
    LineTo(wild.dc(), 2000000000, 2);
    EXPECT_NE(GetPixel(wild.dc(), 0, 2), 0u);
    EXPECT_NE(GetPixel(wild.dc(), 4, 2), 0u);
    MoveToEx(wild.dc(), INT32_MIN, INT32_MIN, nullptr);
    EXPECT_TRUE(LineTo(wild.dc(), INT32_MAX, INT32_MIN));
    EXPECT_TRUE(Ellipse(wild.dc(), INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX));
  }
}

TEST(GdiShapes, ShapesOnMonochromeUseTheNearerOfBlackAndWhite) {
  Canvas canvas(Depth::Mono, 4, 2);
  const HBrush brush = CreateSolidBrush(Rgb(230, 230, 230));
  const HGdiObj old = SelectObject(canvas.dc(), brush);
  const HPen pen = CreatePen(PS_NULL, 0, 0);
  const HGdiObj oldPen = SelectObject(canvas.dc(), pen);
  Rectangle(canvas.dc(), 1, 0, 3, 2);
  EXPECT_EQ(canvas.Picture(), ".##.|.##.");
  SelectObject(canvas.dc(), old);
  SelectObject(canvas.dc(), oldPen);
  DeleteObject(brush);
  DeleteObject(pen);
}

}  // namespace
