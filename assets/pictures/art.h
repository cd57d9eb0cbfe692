#pragma once
// Drawing pieces shared by several pictures: the ship, the fighter, fireballs, captions.

#include <cairo.h>

#include <utility>
#include <vector>

#include "pictures/picture.h"

namespace picturegen {

// The player's ship pointing up, centred on the current origin, about 30 px long at scale 1.
// bank: -1 rolling left, 0 level, 1 rolling right; thrust: 0 short, 1 cruising, 2 full flame.
void PaintShip(cairo_t* cr, int bank, int thrust);

// The red fighter pointing up, centred on the current origin, about 50 px long.
void PaintFighter(cairo_t* cr);

// How a fireball burns: how fast it cools to smoke and when the smoke starts to thin.
struct FireballStyle {
  double cooling = 1.1;
  double fadeStart = 0.6;
};

// A fireball reaching out to radius at the origin; age 0 is the hot flash, 1 the last smoke.
void PaintFireball(cairo_t* cr, double radius, double age, ArtRandom& rng,
                   FireballStyle style = {});

// Bold text centred on (cx, cy) (the middle of its ink), filled with a vertical gradient from
// top to bottom colour, under an outline of the given width.
void PaintCaption(cairo_t* cr, const char* text, double size, double cx, double cy, Rgb top,
                  Rgb bottom, Rgb outline, double outlineWidth);

// A closed path through points, mirrored about x = 0: the points run down the right half.
void MirroredPath(cairo_t* cr, const std::vector<std::pair<double, double>>& rightHalf);

// A closed path through the points as given.
void PolyPath(cairo_t* cr, const std::vector<std::pair<double, double>>& points);

// A gradient along y from c0 to c1 between y0 and y1.
void SetVerticalGradient(cairo_t* cr, double y0, double y1, Rgb c0, Rgb c1);

}  // namespace picturegen
