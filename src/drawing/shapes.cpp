// The shape routines of shots, lasers, snakes and hit squares, drawn with the pens and brushes
// made at start-up.

#include "drawing/shapes.h"

#include <algorithm>
#include <array>

#include "game/numbers.h"

namespace drawing {

void DrawCircle(game::Game& g, double x, double y, int32_t r) {
  const int32_t xi = game::RoundHalfEven(x);
  const int32_t yi = game::RoundHalfEven(y);
  gdi::Ellipse(g.drawing.BackBufferDC, xi - r, yi - r, xi + r, yi + r);
}

void DrawSquare(gdi::Hdc hdc, int32_t x, int32_t y, int32_t r) {
  gdi::Rectangle(hdc, x - r, y - r, x + r, y + r);
}

void DrawLine(game::Game& g, int32_t x0, int32_t y0, int32_t x1, int32_t y1, gdi::HPen pen) {
  const gdi::Hdc dc = g.drawing.BackBufferDC;
  gdi::SelectObject(dc, pen);
  gdi::MoveToEx(dc, x0, y0, nullptr);
  gdi::LineTo(dc, x1, y1);
}

void DrawPolyline(game::Game& g, const game::TPoint* pts, int32_t n, gdi::HPen pen) {
  const gdi::Hdc dc = g.drawing.BackBufferDC;
  gdi::SelectObject(dc, pen);
  if (pts == nullptr || n < 2) {
    return;  // no segment to draw
  }
  // The points go over in pieces through a buffer on the stack; each piece starts at the last
  // point of the one before, so every segment is drawn once.
  constexpr int32_t kPiece = 64;
  std::array<gdi::Point, kPiece> buffer;
  int32_t start = 0;
  while (start < n - 1) {
    const int32_t count = std::min(kPiece, n - start);
    for (int32_t i = 0; i < count; ++i) {
      buffer[static_cast<size_t>(i)] = {pts[start + i].X, pts[start + i].Y};
    }
    gdi::Polyline(dc, buffer.data(), count);
    start += count - 1;
  }
}

}  // namespace drawing
