// Lines with the selected pen: one pixel wide by Bresenham's steps, leaving out the last point;
// wider pens as the pixels within half the width of the segment, which gives round ends.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gdi/objects.h"

namespace gdi {

namespace {

// Longer thin lines are first cut to the surface, so a wild coordinate costs no time.
constexpr int64_t kLongLine = 1 << 15;

// Walks from start to end, err deciding at each step whether x, y or both move. From (0,0) to
// (3,1), dx is 3, dy is -1 and err starts at 2; it plots (0,0), (1,0) and (2,1), then stops on
// (3,1). Equal end points draw nothing.
void PlotThin(const detail::Surface& s, int64_t x0, int64_t y0, int64_t x1, int64_t y1,
              ColorRef color) {
  const int64_t dx = std::llabs(x1 - x0);
  const int64_t dy = -std::llabs(y1 - y0);
  const int64_t stepX = x0 < x1 ? 1 : -1;
  const int64_t stepY = y0 < y1 ? 1 : -1;
  int64_t err = dx + dy;
  int64_t x = x0;
  int64_t y = y0;
  while (x != x1 || y != y1) {
    // Tested per pixel rather than by moving the ends, so the visible part keeps the steps of the
    // whole line.
    if (x >= 0 && y >= 0 && x < s.width && y < s.height) {
      detail::FillSpan(s, static_cast<int32_t>(y), static_cast<int32_t>(x),
                       static_cast<int32_t>(x + 1), color);
    }
    const int64_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += stepX;
    }
    if (e2 <= dx) {
      err += dx;
      y += stepY;
    }
  }
}

// Cuts a long segment to the surface grown by one pixel (Liang-Barsky); false when it misses.
bool CutToSurface(const detail::Surface& s, double& x0, double& y0, double& x1, double& y1) {
  const double dx = x1 - x0;
  const double dy = y1 - y0;
  double t0 = 0.0;
  double t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  // The bounds run from -1 to the width and the height. With width 100, a level line from x =
  // -50000 to 50000 enters at t = 0.49999 and leaves at 0.501, so it is cut to -1 and 100.
  const double q[4] = {x0 + 1, s.width - x0, y0 + 1, s.height - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) {
        return false;
      }
    } else {
      const double t = q[i] / p[i];
      // Negative p means the edge is crossed inwards, so the latest such t starts the cut;
      // positive p is crossed outwards, and the earliest ends it.
      if (p[i] < 0) {
        t0 = std::max(t0, t);
      } else {
        t1 = std::min(t1, t);
      }
    }
  }
  if (t0 > t1) {
    return false;
  }
  // The new start waits in ax and ay because the new end is still worked out from the old x0 and
  // y0.
  const double ax = x0 + t0 * dx, ay = y0 + t0 * dy;
  x1 = x0 + t1 * dx;
  y1 = y0 + t1 * dy;
  x0 = ax;
  y0 = ay;
  return true;
}

void ThinLine(const detail::Surface& s, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
              ColorRef color) {
  const int64_t length = std::max(std::llabs(int64_t{x1} - x0), std::llabs(int64_t{y1} - y0));
  if (length <= kLongLine) {
    PlotThin(s, x0, y0, x1, y1, color);
    return;
  }
  double ax = x0, ay = y0, bx = x1, by = y1;
  if (CutToSurface(s, ax, ay, bx, by)) {
    // A cut end lands just off the surface, so leaving out the last point there loses no visible
    // pixel.
    PlotThin(s, std::llround(ax), std::llround(ay), std::llround(bx), std::llround(by), color);
  }
}

double DistanceSquared(double px, double py, double x0, double y0, double dx, double dy,
                       double lengthSquared) {
  // t is the nearest place along the segment; clamping it to the ends is what rounds them. A
  // zero-length segment takes t = 0, so a wide pen draws a dot.
  double t = lengthSquared > 0 ? ((px - x0) * dx + (py - y0) * dy) / lengthSquared : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  const double ex = px - (x0 + t * dx);
  const double ey = py - (y0 + t * dy);
  return ex * ex + ey * ey;
}

// Every pixel whose centre is within width / 2 of the segment.
void WideLine(const detail::Surface& s, int32_t width, int32_t ix0, int32_t iy0, int32_t ix1,
              int32_t iy1, ColorRef color) {
  const double r = width / 2.0;
  // The small margin keeps pixels exactly r away from being lost to rounding.
  const double r2 = r * r + 1e-9;
  const double x0 = ix0, y0 = iy0, dx = static_cast<double>(ix1) - ix0,
               dy = static_cast<double>(iy1) - iy0;
  const double lengthSquared = dx * dx + dy * dy;
  const double top = std::max(std::ceil(std::min(y0, y0 + dy) - r), 0.0);
  const double bottom = std::min(std::floor(std::max(y0, y0 + dy) + r), s.height - 1.0);
  for (double y = top; y <= bottom; ++y) {
    // The part of the segment within r of this row bounds the columns to test.
    double ta = 0.0, tb = 1.0;
    if (dy != 0) {
      // From (0,0) to (20,10) with width 4, row 5 gives ta = 0.3 and tb = 0.7, so x from 6 to 14
      // and, widened by r = 2, columns 4 to 16.
      ta = std::clamp((y - r - y0) / dy, 0.0, 1.0);
      tb = std::clamp((y + r - y0) / dy, 0.0, 1.0);
    }
    const double xa = x0 + ta * dx, xb = x0 + tb * dx;
    const double left = std::max(std::ceil(std::min(xa, xb) - r), 0.0);
    const double right = std::min(std::floor(std::max(xa, xb) + r), s.width - 1.0);
    // The pixels in reach form one run per row, so trimming from both sides finds it; in that
    // example 6 to 14 remain. If none is in reach, first passes right and nothing is drawn.
    double first = left;
    while (first <= right && DistanceSquared(first, y, x0, y0, dx, dy, lengthSquared) > r2) {
      ++first;
    }
    double last = right;
    while (last >= first && DistanceSquared(last, y, x0, y0, dx, dy, lengthSquared) > r2) {
      --last;
    }
    if (first <= last) {
      detail::FillSpan(s, static_cast<int32_t>(y), static_cast<int32_t>(first),
                       static_cast<int32_t>(last) + 1, color);
    }
  }
}

void Segment(const detail::Tools& tools, Point from, Point to) {
  const int32_t width = detail::PenWidth(*tools.pen);
  if (width == 1) {
    ThinLine(tools.surface, from.X, from.Y, to.X, to.Y, tools.pen->color);
  } else if (width > 1) {
    WideLine(tools.surface, width, from.X, from.Y, to.X, to.Y, tools.pen->color);
  }
}

}  // namespace

bool MoveToEx(Hdc dc, int32_t x, int32_t y, Point* previous) {
  detail::DcObj* d = detail::Find<detail::DcObj>(dc);
  if (d == nullptr) {
    return false;
  }
  if (previous != nullptr) {
    *previous = d->position;
  }
  d->position = {x, y};
  return true;
}

bool LineTo(Hdc dc, int32_t x, int32_t y) {
  detail::Tools tools;
  if (!detail::FindTools(dc, tools)) {
    return false;
  }
  Segment(tools, tools.dc->position, {x, y});
  tools.dc->position = {x, y};
  return true;
}

bool Polyline(Hdc dc, const Point* points, int32_t count) {
  detail::Tools tools;
  if (points == nullptr || count < 2 || !detail::FindTools(dc, tools)) {
    return false;
  }
  // The DC's position is neither read nor moved. With a thin pen a joint is drawn by the segment
  // that starts there, and the final point stays undrawn.
  for (int32_t i = 1; i < count; ++i) {
    Segment(tools, points[i - 1], points[i]);
  }
  return true;
}

}  // namespace gdi
