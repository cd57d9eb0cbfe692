// Ellipse and Rectangle: filled with the brush, outlined with the pen. The box excludes its
// right and bottom edges, and the outline of a wide pen lies inside the box.

#include <algorithm>
#include <cmath>

#include "platform/gdi/objects.h"

namespace gdi {

namespace {

struct Box {
  int32_t left, top, right, bottom;
};

Box Normalized(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return {std::min(left, right), std::min(top, bottom), std::max(left, right),
          std::max(top, bottom)};
}

void ClippedSpan(const detail::Surface& s, int32_t y, int64_t x0, int64_t x1, ColorRef color) {
  const auto lo = static_cast<int32_t>(std::max<int64_t>(x0, 0));
  const auto hi = static_cast<int32_t>(std::min<int64_t>(x1, s.width));
  detail::FillSpan(s, y, lo, hi, color);
}

// floor and ceil without a library call (baseline x86-64 has no rounding instruction).
inline int64_t Floor(double v) {
  const auto i = static_cast<int64_t>(v);
  return i - static_cast<int64_t>(static_cast<double>(i) > v);
}
inline int64_t Ceil(double v) {
  const auto i = static_cast<int64_t>(v);
  return i + static_cast<int64_t>(static_cast<double>(i) < v);
}

struct EllipseShape {
  double cx, cy, a, b;
  // The middle pixel of every row, two for an even width: a row inside the box always keeps
  // them, so that a thin ellipse still reaches the top and bottom of its box.
  int64_t mid0, mid1;
};

// The columns [x0, x1) of row y whose pixel centres lie inside the ellipse; false for a row
// outside it.
bool EllipseSpan(const EllipseShape& e, int32_t y, int64_t& x0, int64_t& x1) {
  if (e.a <= 0 || e.b <= 0) {
    return false;
  }
  const double dy = (y + 0.5 - e.cy) / e.b;
  const double t = 1.0 - dy * dy;
  if (t < 0) {
    return false;
  }
  const double half = e.a * std::sqrt(t);
  constexpr double kSlack = 1e-9;  // a centre exactly on the edge counts as inside
  x0 = std::min(Ceil(e.cx - half - 0.5 - kSlack), e.mid0);
  x1 = std::max(Floor(e.cx + half - 0.5 + kSlack) + 1, e.mid1);
  return true;
}

}  // namespace

bool Ellipse(Hdc dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  detail::Tools tools;
  if (!detail::FindTools(dc, tools)) {
    return false;
  }
  const Box box = Normalized(left, top, right, bottom);
  const detail::Surface& s = tools.surface;
  const int64_t sum = int64_t{box.left} + box.right;
  const EllipseShape outer{static_cast<double>(sum) / 2.0,
                           (static_cast<double>(box.top) + box.bottom) / 2.0,
                           (static_cast<double>(box.right) - box.left) / 2.0,
                           (static_cast<double>(box.bottom) - box.top) / 2.0,
                           Floor(static_cast<double>(sum - 1) / 2.0),
                           Floor(static_cast<double>(sum) / 2.0) + 1};
  const int32_t pen = detail::PenWidth(*tools.pen);
  EllipseShape inner = outer;
  inner.a -= pen;
  inner.b -= pen;
  const int32_t y0 = std::max(box.top, 0);
  const int32_t y1 = std::min(box.bottom, s.height);
  for (int32_t y = y0; y < y1; ++y) {
    int64_t o0 = 0, o1 = 0, i0 = 0, i1 = 0;
    if (!EllipseSpan(outer, y, o0, o1)) {
      continue;
    }
    if (pen == 0) {
      ClippedSpan(s, y, o0, o1, tools.brush->color);
    } else if (!EllipseSpan(inner, y, i0, i1)) {
      ClippedSpan(s, y, o0, o1, tools.pen->color);
    } else {
      ClippedSpan(s, y, o0, i0, tools.pen->color);
      ClippedSpan(s, y, i0, i1, tools.brush->color);
      ClippedSpan(s, y, i1, o1, tools.pen->color);
    }
  }
  return true;
}

bool Rectangle(Hdc dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  detail::Tools tools;
  if (!detail::FindTools(dc, tools)) {
    return false;
  }
  const Box box = Normalized(left, top, right, bottom);
  const detail::Surface& s = tools.surface;
  const int64_t pen = detail::PenWidth(*tools.pen);
  const int32_t y0 = std::max(box.top, 0);
  const int32_t y1 = std::min(box.bottom, s.height);
  for (int32_t y = y0; y < y1; ++y) {
    const bool inside = y >= int64_t{box.top} + pen && y < int64_t{box.bottom} - pen &&
                        int64_t{box.left} + pen < int64_t{box.right} - pen;
    if (pen == 0) {
      ClippedSpan(s, y, box.left, box.right, tools.brush->color);
    } else if (!inside) {
      ClippedSpan(s, y, box.left, box.right, tools.pen->color);
    } else {
      ClippedSpan(s, y, box.left, box.left + pen, tools.pen->color);
      ClippedSpan(s, y, box.left + pen, box.right - pen, tools.brush->color);
      ClippedSpan(s, y, box.right - pen, box.right, tools.pen->color);
    }
  }
  return true;
}

}  // namespace gdi
