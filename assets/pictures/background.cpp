// The background tile sheet: 80 tiles of 32 x 32 in rows of 20. Coasts, islands and rock
// plateaus are blended by their corners (ground.cpp); roads, railway, houses and fields are
// drawn over grass.
#include <cmath>

#include "pictures/art.h"
#include "pictures/ground.h"
#include "pictures/sheets.h"

namespace picturegen {

namespace {

constexpr Ground S = Ground::kSea;
constexpr Ground G = Ground::kGrass;
constexpr Ground I = Ground::kIsland;
constexpr Ground R = Ground::kRock;

enum Link { kUp = 1, kDown = 2, kLeft = 4, kRight = 8 };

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

TileGround Plain(Ground g) { return {g, g, g, g}; }

// The ground of tile t. Coast corners hold shares fitted to how the map lays the tiles side by
// side, so that neighbours agree where they meet.
TileGround GroundOf(int t) {
  // clang-format off
  switch (t) {
    case 28: return {G, G, G, R};
    case 29: return {G, G, R, {{G, 0.15}, {R, 0.85}}};
    case 30: return {G, G, R, G};
    case 31: return {G, R, {{G, 0.87}, {R, 0.13}}, R};
    case 33: return {R, G, {{G, 0.10}, {R, 0.90}}, G};
    case 34: return {{{G, 0.62}, {R, 0.38}}, R, G, {{G, 0.59}, {R, 0.41}}, true};
    case 36: return {R, {{G, 0.33}, {R, 0.67}}, R, {{G, 0.73}, {R, 0.27}}, true};
    case 41: return {G, G, S, S};
    case 42: return {{{S, 0.43}, {G, 0.57}}, G, S, {{S, 0.46}, {G, 0.54}}};
    case 48: return {{{S, 0.68}, {I, 0.32}}, {{S, 0.38}, {G, 0.62}}, {{S, 0.36}, {G, 0.64}}, G};
    case 49: return {R, R, {{S, 0.18}, {R, 0.82}}, S};
    case 50: return {{{G, 0.11}, {R, 0.89}}, {{S, 0.10}, {G, 0.15}, {R, 0.75}}, S, S, true};
    case 51: return {{{S, 0.43}, {R, 0.57}}, {{S, 0.22}, {R, 0.78}}, {{S, 0.75}, {I, 0.25}}, {{S, 0.43}, {G, 0.29}, {R, 0.28}}};
    case 52: return {{{S, 0.66}, {R, 0.34}}, S, {{S, 0.57}, {R, 0.43}}, {{S, 0.59}, {G, 0.19}, {R, 0.21}}};
    case 54: return {S, {{S, 0.63}, {R, 0.37}}, {{S, 0.61}, {I, 0.39}}, {{S, 0.46}, {R, 0.54}}};
    case 55: return {{{S, 0.53}, {R, 0.47}}, S, R, {{S, 0.38}, {R, 0.62}}};
    case 56: return {S, S, {{S, 0.13}, {R, 0.87}}, R};
    case 57: return {S, {{S, 0.39}, {R, 0.61}}, {{S, 0.33}, {R, 0.67}}, R};
    case 60: return {S, S, I, I};
    case 61: return {{{S, 0.88}, {I, 0.12}}, {{S, 0.77}, {I, 0.23}}, {{S, 0.18}, {I, 0.82}}, I};
    case 62: return {{{S, 0.68}, {I, 0.32}}, S, I, {{S, 0.42}, {I, 0.58}}};
    case 66: return {{{S, 0.41}, {I, 0.59}}, I, S, {{S, 0.36}, {I, 0.64}}};
    case 68: return {I, {{S, 0.46}, {I, 0.54}}, {{S, 0.36}, {I, 0.64}}, {{S, 0.63}, {G, 0.37}}};
    case 69: return {S, {{S, 0.68}, {I, 0.32}}, S, {{S, 0.40}, {I, 0.60}}};
    case 70: return {{{S, 0.35}, {I, 0.65}}, S, {{S, 0.33}, {I, 0.67}}, {{S, 0.89}, {R, 0.11}}};
    case 71: return {S, S, {{S, 0.28}, {I, 0.72}}, {{S, 0.44}, {I, 0.56}}};
    case 72: return {{{S, 0.14}, {I, 0.86}}, {{S, 0.17}, {I, 0.83}}, S, S};
    case 32: return Plain(R);
    case 35: return {R, R, R, R, true};
    case 43: return {S, G, S, G};
    case 44: return {G, S, G, S};
    case 45: return {S, S, G, G};
    case 46: return {G, G, G, S};
    case 47: return {G, G, S, G};
    case 53: return Plain(S);
    case 58: return {S, S, S, R};
    case 59: return {S, S, R, S};
    case 63: return {I, I, I, S};
    case 64: return Plain(I);
    case 65: return {I, I, S, I};
    case 67: return Plain(I);
    case 73: return {S, I, I, I};
    case 74: return {I, S, I, I};
    default: return Plain(G);
  }
  // clang-format on
}

void PaintTile(cairo_surface_t* surface, cairo_t* cr, int t) {
  PaintGround(surface, GroundOf(t));

  // Then what stands on it.
  switch (t) {
    case 1:
      PaintBushes(cr, 101, 5);
      break;
    case 2:
      PaintRoad(cr, kLeft | kRight);
      break;
    case 3:
      PaintRoad(cr, kUp | kDown);
      break;
    case 4:
      PaintRoad(cr, kUp | kDown | kLeft | kRight);
      break;
    case 5:
      PaintRoad(cr, kRight | kDown);
      break;
    case 6:
      PaintRoad(cr, kUp | kRight);
      break;
    case 7:
      PaintRoad(cr, kLeft | kUp);
      break;
    case 8:
      PaintRoad(cr, kDown | kLeft | kRight);
      break;
    case 9:
      PaintRoad(cr, kUp | kLeft | kRight);
      break;
    case 10:
      PaintRoad(cr, kUp | kDown | kRight);
      break;
    case 11:
      PaintRoad(cr, kUp | kDown | kLeft);
      break;
    case 12:
      PaintCrossing(cr, true);
      break;
    case 13:
      PaintCrossing(cr, false);
      break;
    case 14:
      PaintRail(cr, kUp | kDown);
      break;
    case 15:
      PaintRail(cr, kLeft | kRight);
      break;
    case 16:
      PaintRail(cr, kRight | kDown);
      break;
    case 17:
      PaintRail(cr, kLeft | kDown);
      break;
    case 18:
      PaintRail(cr, kUp | kRight);
      break;
    case 19:
      PaintRail(cr, kUp | kLeft);
      break;
    case 20:
      PaintRail(cr, kUp | kDown);
      PaintRail(cr, kLeft | kRight);
      break;
    case 21:
      PaintBushes(cr, 121, 2);
      break;
    case 22:
      PaintBushes(cr, 122, 9);
      break;
    case 23:
      Bush(cr, 16, 15, 9);
      break;
    case 24:
      PaintBushes(cr, 124, 3);
      break;
    case 25:
      PaintRail(cr, kUp | kRight);
      // A signal post beside the bend.
      cairo_rectangle(cr, 4, 24, 3, 3);
      SetRgb(cr, Rgb{40, 40, 40});
      cairo_fill(cr);
      Blob(cr, 5.5, 25.5, 1, Rgb{230, 70, 50});
      break;
    case 26:
      PaintRail(cr, kUp | kDown);
      PaintBushes(cr, 126, 0);
      break;
    case 27:
      PaintRail(cr, kLeft | kRight);
      break;
    case 37:
      PaintHouse(cr, 0);
      break;
    case 38:
      PaintHouse(cr, 1);
      break;
    case 39:
      PaintHouse(cr, 0);
      break;
    case 40:
      PaintHouse(cr, 1);
      break;
    case 67:
      // A clearing with a lookout hut among the trees.
      Blob(cr, 16, 16, 8, Rgb{92, 96, 64});
      cairo_rectangle(cr, 12, 12, 8, 7);
      SetRgb(cr, Rgb{120, 92, 64});
      cairo_fill(cr);
      cairo_rectangle(cr, 12, 12, 8, 3.5);
      SetRgb(cr, Rgb{150, 118, 80});
      cairo_fill(cr);
      break;
    case 75:
      PaintField(cr, Rgb{110, 116, 62}, Rgb{86, 90, 50});
      break;
    case 76:
      PaintField(cr, Rgb{120, 100, 70}, Rgb{92, 76, 54});
      break;
    case 77:
    case 78:
    case 79:
      PaintField(cr, Rgb{128, 118, 68}, Rgb{100, 92, 54});
      break;
    default:
      break;
  }
}

}  // namespace

Image DrawTileSheet() {
  Image sheet(640, 128);
  for (int t = 0; t < 80; ++t) {
    Canvas tile(32, 32);
    PaintTile(tile.Surface(), tile.Cr(), t);
    sheet.Paste(ToOpaque(tile, Rgb{62, 86, 50}), (t % 20) * 32, (t / 20) * 32);
  }
  return sheet;
}

}  // namespace picturegen
