// The background tile sheet: 80 tiles of 32 x 32 in rows of 20. Coasts, islands and rock
// plateaus are blended by their corners (ground.cpp); roads, railway, houses and fields are
// drawn over grass.
#include <cmath>

#include "pictures/art.h"
#include "pictures/background_features.h"
#include "pictures/ground.h"
#include "pictures/sheets.h"

namespace picturegen {

namespace {

constexpr Ground S = Ground::kSea;
constexpr Ground G = Ground::kGrass;
constexpr Ground I = Ground::kIsland;
constexpr Ground R = Ground::kRock;

// Names the four corners only; the fifth value, which some rows of GroundOf set to true, keeps its
// default.
TileGround Plain(Ground g) { return {g, g, g, g}; }

// The ground of tile t. Coast corners hold shares fitted to how the map lays the tiles side by
// side, so that neighbours agree where they meet.
TileGround GroundOf(int t) {
  // clang-format off
  switch (t) {
    // A corner is either one ground or a list of shares. The shares add up to 1 give or take
    // rounding: 0.10 + 0.15 + 0.75 in tile 50, but 0.59 + 0.19 + 0.21 = 0.99 in tile 52.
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
    // Has the same corners as tile 32; only the trailing true sets the two apart.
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
    // Tiles 0 to 27, 37 to 40 and 75 to 79 land here, the ones whose features stand on grass, plus
    // tile 0, which stays bare.
    default: return Plain(G);
  }
  // clang-format on
}

// The ground goes straight to surface and the features through cr, so both must belong to the same
// canvas. The ground has to come first or it would cover the features.
void PaintTile(const GroundPainter& ground, cairo_surface_t* surface, cairo_t* cr, int t) {
  ground.Paint(surface, GroundOf(t));

  // Then what stands on it.
  switch (t) {
    case 1:
      // The seeds of the scattered tiles are 100 plus the tile number; changing one moves the
      // bushes of that tile.
      PaintBushes(cr, 101, 5);
      break;
    case 2:
      PaintRoad(cr, kLeft | kRight);
      break;
    case 3:
      PaintRoad(cr, kUp | kDown);
      break;
    case 4:
      // With more than two links PaintRoad draws an arm from the centre to each edge and leaves
      // out the lane marks.
      PaintRoad(cr, kUp | kDown | kLeft | kRight);
      break;
    case 5:
      // Two links that are not opposite make a quarter circle of radius 16 about the corner they
      // share, here (32, 32), so the road leaves each edge at its middle.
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
      // Two straight calls, because PaintRail treats a mask of all four links as a bend and would
      // draw its rails as circles about a corner. The second line lies over the first.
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
      // With its shadow the bush reaches x = 16 + 4.05 + 9 = 29.05, so radius 9 still fits the
      // tile.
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
      // Station platforms beside the line.
      PaintRail(cr, kUp | kDown);
      // The track bed is 15 wide about x = 16 and ends at 23.5, which leaves a gap of 1.5 before
      // the platform. Running the full 32 pixels lets it continue into a like tile above or below.
      cairo_rectangle(cr, 25, 0, 6, 32);
      SetRgb(cr, Rgb{150, 146, 136});
      cairo_fill(cr);
      break;
    case 27:
      PaintRail(cr, kLeft | kRight);
      cairo_rectangle(cr, 0, 25, 32, 6);
      SetRgb(cr, Rgb{150, 146, 136});
      cairo_fill(cr);
      break;
    case 37:
      // The house spans 64 pixels, so tile 37 needs tile 38 on its right; 39 and 40 repeat the
      // same pair.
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
    // Shares its plain ground with tile 64; the hut and clearing make the difference.
    case 67:
      // A clearing with a lookout hut among the trees.
      Blob(cr, 16, 16, 8, Rgb{92, 96, 64});
      cairo_rectangle(cr, 12, 12, 8, 7);
      SetRgb(cr, Rgb{120, 92, 64});
      cairo_fill(cr);
      // The lighter upper half, 3.5 of 7 pixels, follows the house roofs, which are also lit from
      // above.
      cairo_rectangle(cr, 12, 12, 8, 3.5);
      SetRgb(cr, Rgb{150, 118, 80});
      cairo_fill(cr);
      break;
    case 75:
      // Fills the whole tile, so none of the grass painted before shows through.
      PaintField(cr, Rgb{110, 116, 62}, Rgb{86, 90, 50});
      break;
    case 76:
      PaintField(cr, Rgb{120, 100, 70}, Rgb{92, 76, 54});
      break;
    case 77:
    // These three numbers give identical pictures, because PaintField seeds its own generator with
    // a constant.
    case 78:
    case 79:
      PaintField(cr, Rgb{128, 118, 68}, Rgb{100, 92, 54});
      break;
    // Every other tile is finished once its ground is painted.
    default:
      break;
  }
}

}  // namespace

Image DrawTileSheet() {
  Image sheet(640, 128);
  const GroundPainter ground;
  for (int t = 0; t < 80; ++t) {
    // A fresh canvas per tile cuts off what runs past the edge, such as the other half of a house,
    // and keeps line and dash settings from carrying over to the next tile.
    Canvas tile(32, 32);
    PaintTile(ground, tile.Surface(), tile.Cr(), t);
    // Tile 45 goes to column 5, row 2, at pixel (160, 64).
    sheet.Paste(ToOpaque(tile, Rgb{62, 86, 50}), (t % 20) * 32, (t / 20) * 32);
  }
  return sheet;
}

}  // namespace picturegen
