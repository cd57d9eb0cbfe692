#pragma once
// The ground of the background tiles: sea, grass, island jungle and rock, blended across each
// tile from the kinds of ground at its four corners. Every texture repeats every 32 pixels, so
// two tiles whose shared corners agree meet without a seam.

#include <cairo.h>

#include "pictures/picture.h"

namespace picturegen {

enum class Ground { kSea, kGrass, kIsland, kRock };

// One corner of a tile: ground a, or a boundary through the corner shared with b.
struct Corner {
  Ground a;
  Ground b;
  double share = 0.0;                        // weight of b, 0 to 1
  Corner(Ground only) : a(only), b(only) {}  // NOLINT: a plain corner reads best in the tables
  Corner(Ground first, Ground second) : a(first), b(second), share(0.5) {}
};

struct TileGround {
  Corner topLeft;
  Corner topRight;
  Corner bottomLeft;
  Corner bottomRight;
  bool cliffFace = false;  // rock shows its banded face instead of the plateau top
};

// Fills the 32 x 32 surface (image format ARGB32) with the blended ground.
void PaintGround(cairo_surface_t* tile, const TileGround& ground);

}  // namespace picturegen
