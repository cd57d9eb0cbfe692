#pragma once
// What stands on the grass of the background tiles: roads, railway, houses, fields and bushes,
// each drawn into a 32 x 32 tile whose edges meet the neighbouring pieces at their middles.

#include <cairo.h>

#include <cstdint>

#include "pictures/picture.h"

namespace picturegen {

enum Link { kUp = 1, kDown = 2, kLeft = 4, kRight = 8 };

// A road joining the tile's middle to the edges in links (a bend when two edges meet at a corner).
void PaintRoad(cairo_t* cr, int links);
// A railway line joining the edges in links.
void PaintRail(cairo_t* cr, int links);
// Rails across a road; the road runs up and down when roadVertical.
void PaintCrossing(cairo_t* cr, bool roadVertical);
// count bushes scattered by seed; one bush of radius r at (x, y).
void PaintBushes(cairo_t* cr, uint64_t seed, int count);
void Bush(cairo_t* cr, double x, double y, double r);
// A filled disc.
void Blob(cairo_t* cr, double x, double y, double r, Rgb c);
// Rows of crops over the whole tile.
void PaintField(cairo_t* cr, Rgb crop, Rgb furrow);
// One half of a house two tiles wide: half 0 its left tile, 1 its right.
void PaintHouse(cairo_t* cr, int half);

}  // namespace picturegen
