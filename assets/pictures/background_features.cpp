#include "pictures/background_features.h"

#include <cmath>

#include "pictures/art.h"

namespace picturegen {

namespace {

// The centre line of a track or road piece joining two edges, as a Cairo path.
void LinkPath(cairo_t* cr, int a, int b) {
  auto mid = [](int link, double& x, double& y) {
    x = link == kLeft ? 0 : (link == kRight ? 32 : 16);
    y = link == kUp ? 0 : (link == kDown ? 32 : 16);
  };
  double x0, y0, x1, y1;
  mid(a, x0, y0);
  mid(b, x1, y1);
  const bool straight = (a | b) == (kUp | kDown) || (a | b) == (kLeft | kRight);
  cairo_new_path(cr);
  if (straight) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    return;
  }
  // A quarter circle about the tile corner between the two edges.
  const double cx = (a | b) & kLeft ? 0 : 32;
  const double cy = (a | b) & kUp ? 0 : 32;
  const double start = std::atan2(y0 - cy, x0 - cx);
  double end = std::atan2(y1 - cy, x1 - cx);
  double sweep = end - start;
  while (sweep > M_PI) sweep -= 2 * M_PI;
  while (sweep < -M_PI) sweep += 2 * M_PI;
  end = start + sweep;
  if (sweep > 0)
    cairo_arc(cr, cx, cy, 16, start, end);
  else
    cairo_arc_negative(cr, cx, cy, 16, start, end);
}

// The pairs of edges a piece joins: a straight or a bend joins one pair; a junction joins the
// centre to each edge.
void EachStroke(cairo_t* cr, int links, void (*stroke)(cairo_t*)) {
  const int n = __builtin_popcount(static_cast<unsigned>(links));
  if (n == 2) {
    int a = 0;
    for (int l : {kUp, kDown, kLeft, kRight}) {
      if ((links & l) != 0) {
        if (a == 0) {
          a = l;
        } else {
          LinkPath(cr, a, l);
          stroke(cr);
        }
      }
    }
    return;
  }
  for (int l : {kUp, kDown, kLeft, kRight}) {
    if ((links & l) == 0) continue;
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 16);
    cairo_line_to(cr, l == kLeft ? 0 : (l == kRight ? 32 : 16),
                  l == kUp ? 0 : (l == kDown ? 32 : 16));
    stroke(cr);
  }
}

}  // namespace

void PaintRoad(cairo_t* cr, int links) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const int n = __builtin_popcount(static_cast<unsigned>(links));
  EachStroke(cr, links, [](cairo_t* c) {
    SetRgb(c, Rgb{104, 100, 86});
    cairo_set_line_width(c, 17);
    cairo_stroke(c);
  });
  if (n > 2) {
    cairo_rectangle(cr, 16 - 8.5, 16 - 8.5, 17, 17);
    SetRgb(cr, Rgb{104, 100, 86});
    cairo_fill(cr);
  }
  EachStroke(cr, links, [](cairo_t* c) {
    SetRgb(c, Rgb{68, 68, 72});
    cairo_set_line_width(c, 13);
    cairo_stroke(c);
  });
  if (n > 2) {
    cairo_rectangle(cr, 16 - 6.5, 16 - 6.5, 13, 13);
    SetRgb(cr, Rgb{68, 68, 72});
    cairo_fill(cr);
    return;  // no lane marks across a junction
  }
  EachStroke(cr, links, [](cairo_t* c) {
    const double dash[] = {5, 3};
    cairo_set_dash(c, dash, 2, 0);
    SetRgb(c, Rgb{176, 166, 112});
    cairo_set_line_width(c, 1.5);
    cairo_stroke(c);
    cairo_set_dash(c, nullptr, 0, 0);
  });
}

void PaintRail(cairo_t* cr, int links) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  EachStroke(cr, links, [](cairo_t* c) {
    SetRgb(c, Rgb{92, 86, 76});
    cairo_set_line_width(c, 15);
    cairo_stroke_preserve(c);
    SetRgb(c, Rgb{112, 104, 92});
    cairo_set_line_width(c, 12);
    cairo_stroke_preserve(c);
    // Sleepers every 8 pixels along the line.
    const double dash[] = {3, 5};
    cairo_set_dash(c, dash, 2, 2.5);
    SetRgb(c, Rgb{72, 56, 42});
    cairo_set_line_width(c, 12);
    cairo_stroke(c);
    cairo_set_dash(c, nullptr, 0, 0);
  });
  // Two rails, 8 pixels apart.
  for (double offset : {-4.0, 4.0}) {
    cairo_save(cr);
    const bool straight = links == (kUp | kDown) || links == (kLeft | kRight);
    if (straight) {
      if (links == (kUp | kDown)) {
        cairo_move_to(cr, 16 + offset, 0);
        cairo_line_to(cr, 16 + offset, 32);
      } else {
        cairo_move_to(cr, 0, 16 + offset);
        cairo_line_to(cr, 32, 16 + offset);
      }
    } else {
      const double cx = links & kLeft ? 0 : 32;
      const double cy = links & kUp ? 0 : 32;
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy, 16 + offset, 0, 2 * M_PI);
    }
    SetRgb(cr, Rgb{58, 56, 56});
    cairo_set_line_width(cr, 2.2);
    cairo_stroke_preserve(cr);
    SetRgb(cr, Rgb{172, 176, 182});
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

// Rails across a road: the road is drawn first, then the rails and the crossing's stripes.
void PaintCrossing(cairo_t* cr, bool roadVertical) {
  PaintRoad(cr, roadVertical ? (kUp | kDown) : (kLeft | kRight));
  cairo_save(cr);
  if (roadVertical) {
    cairo_translate(cr, 32, 0);
    cairo_rotate(cr, M_PI / 2);
  }
  // Rails run along x here; the road along y.
  for (double offset : {-4.0, 4.0}) {
    cairo_move_to(cr, 0, 16 + offset);
    cairo_line_to(cr, 32, 16 + offset);
    SetRgb(cr, Rgb{40, 40, 44});
    cairo_set_line_width(cr, 2.2);
    cairo_stroke_preserve(cr);
    SetRgb(cr, Rgb{172, 176, 182});
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  // Striped barriers at the roadsides.
  for (double y : {4.0, 27.0}) {
    for (int i = 0; i < 4; ++i) {
      cairo_rectangle(cr, 0.5 + i * 2.0 + (y > 16 ? 24 : 0), y, 2, 1.6);
      SetRgb(cr, i % 2 == 0 ? Rgb{200, 60, 50} : Rgb{220, 220, 210});
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

void Blob(cairo_t* cr, double x, double y, double r, Rgb c) {
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  SetRgb(cr, c);
  cairo_fill(cr);
}

// A bush or tree crown: shadow to the lower right, lit from the upper left.
void Bush(cairo_t* cr, double x, double y, double r) {
  Blob(cr, x + r * 0.45, y + r * 0.5, r, Rgb{38, 52, 34});
  Blob(cr, x, y, r, Rgb{46, 74, 40});
  Blob(cr, x - r * 0.3, y - r * 0.3, r * 0.55, Rgb{70, 100, 54});
}

void PaintBushes(cairo_t* cr, uint64_t seed, int count) {
  ArtRandom rng(seed);
  for (int i = 0; i < count; ++i) {
    const double r = rng.Range(2.6, 4.2);
    Bush(cr, rng.Range(5, 26), rng.Range(5, 25), r);
  }
}

void PaintField(cairo_t* cr, Rgb crop, Rgb furrow) {
  cairo_rectangle(cr, 0, 0, 32, 32);
  SetRgb(cr, crop);
  cairo_fill(cr);
  ArtRandom rng(79);
  for (int row = 0; row < 8; ++row) {
    cairo_rectangle(cr, row * 4, 0, 1.2, 32);
    SetRgb(cr, furrow);
    cairo_fill(cr);
    for (int k = 0; k < 6; ++k) {
      cairo_rectangle(cr, row * 4 + 1.6, rng.Range(0, 30), 1.6, rng.Range(1, 3));
      SetRgb(cr, Mix(crop, Rgb{170, 160, 96}, 0.5));
      cairo_fill(cr);
    }
  }
}

// A house across two tiles: half 0 is its left tile, half 1 its right.
void PaintHouse(cairo_t* cr, int half) {
  cairo_save(cr);
  cairo_translate(cr, -32.0 * half, 0);
  // Shadow, then the gabled roof lit from above: the upper slope is the bright one.
  cairo_rectangle(cr, 11, 9, 46, 20);
  SetRgb(cr, Rgb{34, 44, 30}, 0.8);
  cairo_fill(cr);
  cairo_rectangle(cr, 8, 6, 46, 10);
  SetRgb(cr, Rgb{168, 86, 64});
  cairo_fill(cr);
  cairo_rectangle(cr, 8, 16, 46, 10);
  SetRgb(cr, Rgb{122, 58, 46});
  cairo_fill(cr);
  for (int i = 1; i < 12; ++i) {
    cairo_rectangle(cr, 8 + i * 3.85, 6, 0.8, 20);
    SetRgb(cr, Rgb{96, 46, 38}, 0.6);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 8, 15.3, 46, 1.4);
  SetRgb(cr, Rgb{200, 130, 100});
  cairo_fill(cr);
  cairo_rectangle(cr, 8, 6, 46, 20);
  SetRgb(cr, Rgb{50, 30, 26});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_rectangle(cr, 40, 8, 5, 5);
  SetRgb(cr, Rgb{120, 110, 100});
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace picturegen
