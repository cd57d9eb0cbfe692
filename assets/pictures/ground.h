#pragma once
// The ground of the background tiles: sea, grass, island jungle and rock, blended across each
// tile from the kinds of ground at its four corners. Every texture repeats every 32 pixels, so
// two tiles whose shared corners agree meet without a seam.

#include <cairo.h>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>

#include "pictures/picture.h"

namespace picturegen {

enum class Ground { kSea, kGrass, kIsland, kRock };

// One corner of a tile: the share of each kind of ground there. A boundary between kinds runs
// where their shares, blended across the tile, are equal.
struct Corner {
  std::array<double, 4> share{};
  Corner(Ground only) { share[static_cast<size_t>(only)] = 1.0; }  // NOLINT: reads best in tables
  Corner(std::initializer_list<std::pair<Ground, double>> shares) {
    for (const auto& [g, w] : shares) share[static_cast<size_t>(g)] = w;
  }
};

struct TileGround {
  Corner topLeft;
  Corner topRight;
  Corner bottomLeft;
  Corner bottomRight;
  bool cliffFace = false;  // rock shows its banded face instead of the plateau top
};

// Paints blended ground; holds the textures' noise, built once for the whole sheet.
class GroundPainter {
 public:
  GroundPainter();
  ~GroundPainter();
  GroundPainter(const GroundPainter&) = delete;
  GroundPainter& operator=(const GroundPainter&) = delete;
  // Fills the 32 x 32 surface (image format ARGB32) with the blended ground.
  void Paint(cairo_surface_t* tile, const TileGround& ground) const;

 private:
  struct Noises;
  std::unique_ptr<Noises> noises_;
};

}  // namespace picturegen
