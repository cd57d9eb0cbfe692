// The title picture and the winner's dialog background.
#include <cmath>

#include "pictures/art.h"
#include "pictures/sheets.h"

namespace picturegen {

namespace {

// Each star takes its random numbers in a fixed order: x, y, brightness, size. Adding or
// reordering a draw moves every later star, even with the same seed. About one star in ten gets
// the larger radius.
void Stars(cairo_t* cr, int width, int height, int count, uint64_t seed) {
  ArtRandom rng(seed);
  for (int i = 0; i < count; ++i) {
    const double x = rng.Range(0, width), y = rng.Range(0, height);
    const double b = rng.Range(0.35, 1.0);
    const double r = rng.Next() < 0.1 ? 1.3 : 0.7;
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    // Blue is lifted by 0.1 for a cool tint and capped at full.
    cairo_set_source_rgba(cr, b, b, std::min(1.0, b + 0.1), 1);
    cairo_fill(cr);
  }
}

// Spreads 28 rays evenly, about 0.22 radians apart, and shakes each by at most 0.05, so neighbours
// cannot swap places or leave a wide gap. Lengths vary between 75 and 100 percent of r, which
// makes the rim ragged.
void Firework(cairo_t* cr, double x, double y, double r, Rgb c, uint64_t seed) {
  ArtRandom rng(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  constexpr int kRays = 28;
  for (int i = 0; i < kRays; ++i) {
    const double a = i * 2 * M_PI / kRays + rng.Range(-0.05, 0.05);
    const double len = r * rng.Range(0.75, 1.0);
    // The gradient lies along the ray itself, so each ray needs its own: clear at the centre,
    // mostly opaque colour at 60 percent of the length, and white at the tip.
    cairo_pattern_t* p =
        cairo_pattern_create_linear(x, y, x + std::cos(a) * len, y + std::sin(a) * len);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r / 255.0, c.g / 255.0, c.b / 255.0, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.6, c.r / 255.0, c.g / 255.0, c.b / 255.0, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 1);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, 1.8);
    // Starting a fifth of the way out leaves the middle open, where 28 overlapping strokes would
    // otherwise pile up.
    cairo_move_to(cr, x + std::cos(a) * len * 0.2, y + std::sin(a) * len * 0.2);
    cairo_line_to(cr, x + std::cos(a) * len, y + std::sin(a) * len);
    cairo_stroke(cr);
    // The context holds its own reference to the pattern, so ours can be dropped here.
    cairo_pattern_destroy(p);
  }
}

// Draws the ship centred on (x, y) and restores the context afterwards. The glow is made before
// the scaling and so multiplies its radius itself: at scale 4.2 it reaches 109 pixels.
void BigShip(cairo_t* cr, double x, double y, double scale) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // A cyan glow behind the ship.
  cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 26 * scale);
  cairo_pattern_add_color_stop_rgba(glow, 0, 0.3, 0.85, 1, 0.35);
  cairo_pattern_add_color_stop_rgba(glow, 1, 0.3, 0.85, 1, 0);
  cairo_set_source(cr, glow);
  // Paints the whole canvas, yet changes nothing beyond the glow's radius, because the gradient
  // continues its last stop, whose alpha is 0.
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  cairo_scale(cr, scale, scale);
  PaintShip(cr, 0, 2);
  cairo_restore(cr);
}

// The coast and islands the flight begins over, in tile numbers of the background sheet.
// clang-format off
constexpr int kTitleGround[18][15] = {
    {53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53},
    {53, 53, 53, 69, 61, 61, 62, 53, 53, 53, 53, 53, 53, 53, 53},
    {53, 53, 53, 53, 66, 67, 64, 70, 53, 53, 53, 53, 53, 53, 53},
    {53, 53, 53, 53, 69, 64, 68, 53, 71, 53, 69, 61, 62, 71, 54},
    {53, 53, 53, 53, 53, 72, 53, 69, 64, 62, 61, 64, 64, 64, 70},
    {62, 53, 53, 53, 53, 69, 61, 61, 64, 64, 64, 64, 64, 64, 62},
    {64, 61, 61, 61, 62, 53, 66, 64, 64, 64, 64, 64, 64, 64, 68},
    {64, 64, 64, 64, 64, 62, 53, 66, 64, 64, 64, 64, 64, 68, 48},
    {72, 72, 72, 72, 72, 72, 53, 53, 72, 72, 72, 72, 72, 48,  1},
    {53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 48,  1,  0},
    {53, 53, 53, 53, 53, 56, 56, 56, 56, 52, 53, 48,  1,  0,  0},
    {56, 56, 56, 56, 57, 32, 49, 50, 51, 52, 48,  1,  0,  0,  0},
    {32, 32, 32, 32, 32, 32, 55, 56, 56, 48,  1,  0,  0,  0,  0},
    {32, 32, 32, 32, 32, 32, 32, 32, 33,  1,  0,  0,  0,  0,  0},
    {32, 32, 32, 32, 32, 32, 32, 32, 33,  1,  0,  0,  0,  0,  0},
    {32, 32, 32, 32, 32, 32, 32, 32, 33,  1,  0,  0,  0,  0,  0},
    {32, 32, 32, 32, 32, 32, 32, 32, 33,  1,  0,  0,  0,  0,  0},
    {32, 32, 32, 32, 32, 32, 32, 32, 33,  1,  0,  0,  0,  0,  0},
};
// clang-format on

// The islands the name dialog looks down on, lit by the victory's fireworks.
// clang-format off
constexpr int kDialogGround[12][20] = {
    {53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53},
    {53, 53, 53, 53, 53, 53, 69, 61, 61, 62, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53},
    {53, 53, 53, 53, 53, 53, 53, 66, 67, 64, 70, 53, 53, 53, 53, 53, 53, 53, 53, 53},
    {53, 53, 53, 53, 53, 53, 53, 69, 64, 68, 53, 71, 53, 69, 61, 62, 71, 54, 52, 57},
    {60, 61, 62, 53, 53, 53, 53, 53, 72, 53, 69, 64, 62, 61, 64, 64, 64, 70, 57, 32},
    {64, 64, 64, 62, 53, 53, 53, 53, 69, 61, 61, 64, 64, 64, 64, 64, 64, 62, 51, 32},
    {64, 64, 64, 64, 61, 61, 61, 62, 53, 66, 64, 64, 64, 64, 64, 64, 64, 68, 48,  1},
    {66, 64, 64, 64, 64, 64, 64, 64, 62, 53, 66, 64, 64, 64, 64, 64, 68, 48,  1,  0},
    {53, 72, 72, 72, 72, 72, 72, 72, 72, 53, 53, 72, 72, 72, 72, 72, 48,  1,  0,  0},
    {53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 48,  1,  0,  0,  0},
    {53, 53, 53, 53, 53, 53, 53, 53, 56, 56, 56, 56, 52, 53, 48,  1,  0,  0,  0,  0},
    {56, 56, 56, 56, 56, 56, 56, 57, 32, 49, 50, 51, 52, 48,  1,  0,  0,  0,  0,  0},
};
// clang-format on

template <size_t Rows, size_t Columns>
void LayGround(cairo_t* cr, const int (&map)[Rows][Columns]) {
  // The sheet is drawn once and reused for every cell. Map numbers count along its rows of 20
  // tiles, so with a sheet 640 by 128 pixels they must lie between 0 and 79.
  cairo_surface_t* tiles = ToSurface(DrawTileSheet());
  for (int r = 0; r < static_cast<int>(Rows); ++r) {
    for (int c = 0; c < static_cast<int>(Columns); ++c) {
      const int t = map[r][c];
      cairo_save(cr);
      // The clip keeps the rest of the sheet out of the neighbouring cells. Clips can only shrink,
      // so each cell needs its own save and restore.
      cairo_rectangle(cr, c * 32, r * 32, 32, 32);
      cairo_clip(cr);
      // Shifts the whole sheet so that the wanted tile lands on the cell. Tile 53 sits in column
      // 13, row 2 of the sheet; for the cell in row 1, column 0 the sheet's origin therefore goes
      // to (-416, -32).
      cairo_set_source_surface(cr, tiles, c * 32 - (t % 20) * 32, r * 32 - (t / 20) * 32);
      cairo_paint(cr);
      cairo_restore(cr);
    }
  }
  cairo_surface_destroy(tiles);
}

// The ship's shadow on the ground far below.
void ShipShadow(cairo_t* cr, double x, double y, double scale) {
  // Draws the ship into a temporary group and uses only its alpha as a stencil for translucent
  // black. The silhouette thus gets one even darkness, however many parts overlap, and none of the
  // ship's colours show.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_push_group(cr);
  PaintShip(cr, 0, 0);
  cairo_pattern_t* ship = cairo_pop_group(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_mask(cr, ship);
  cairo_pattern_destroy(ship);
  cairo_restore(cr);
}

}  // namespace

// Builds the picture from back to front: ground, dusk, vignette, shadow, shots, ship, fighters,
// words. The ground map is 15 tiles wide, exactly 480 pixels, and 18 high, 576 pixels, so the
// bottom 26 pixel rows fall off the canvas.
Image DrawTitle() {
  Canvas canvas(480, 550);
  cairo_t* cr = canvas.Cr();
  LayGround(cr, kTitleGround);
  // Dusk over the coast: dark at the top for the name, clearer in the middle.
  cairo_pattern_t* dusk = cairo_pattern_create_linear(0, 0, 0, 550);
  cairo_pattern_add_color_stop_rgba(dusk, 0, 0.02, 0.03, 0.12, 0.88);
  cairo_pattern_add_color_stop_rgba(dusk, 0.35, 0.02, 0.04, 0.14, 0.55);
  cairo_pattern_add_color_stop_rgba(dusk, 0.7, 0.02, 0.04, 0.12, 0.45);
  cairo_pattern_add_color_stop_rgba(dusk, 1, 0.01, 0.02, 0.08, 0.85);
  cairo_set_source(cr, dusk);
  cairo_paint(cr);
  cairo_pattern_destroy(dusk);
  // Leaves the picture untouched within 160 pixels of (240, 300) and darkens outward from there.
  // The upper corners are about 384 pixels away, so they get an alpha near 0.6 rather than the
  // full 0.7.
  cairo_pattern_t* vignette = cairo_pattern_create_radial(240, 300, 160, 240, 300, 420);
  cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0.05, 0.7);
  cairo_set_source(cr, vignette);
  cairo_paint(cr);
  cairo_pattern_destroy(vignette);

  // Drawn before the ship so that the ship covers it. The offset of 42 right and 62 down, together
  // with the smaller scale, makes the ship seem high above the ground.
  ShipShadow(cr, 282, 392, 2.6);
  // Gatling fire streaking ahead of the ship.
  for (int i = 0; i < 3; ++i) {
    for (double dx : {-10.0, 10.0}) {
      // The ship's nose lies near y = 266, so the nearest pair of shots, at 236, is clear of it;
      // the others follow at 206 and 176.
      cairo_arc(cr, 240 + dx, 236 - i * 30, 3.2, 0, 2 * M_PI);
      SetRgb(cr, Rgb{255, 255, 150});
      cairo_fill(cr);
    }
  }
  BigShip(cr, 240, 330, 4.2);
  // Fighters peeling away on both sides.
  for (int i = 0; i < 2; ++i) {
    cairo_save(cr);
    // The two positions lie 148 pixels either side of the centre line at 240, and the angles are
    // opposite, so the pair is symmetrical.
    cairo_translate(cr, i == 0 ? 92 : 388, 250);
    cairo_rotate(cr, i == 0 ? -0.5 : 0.5);
    cairo_scale(cr, 1.2, 1.2);
    PaintFighter(cr);
    cairo_restore(cr);
  }

  // The name is drawn twice at the same size and place with different colours and a different last
  // argument. The order matters, because the second drawing lies over the first.
  PaintCaption(cr, "Quillon", 96, 240, 104, Rgb{40, 200, 255}, Rgb{10, 60, 150}, Rgb{200, 240, 255},
               6);
  PaintCaption(cr, "Quillon", 96, 240, 104, Rgb{255, 255, 255}, Rgb{60, 200, 255}, Rgb{8, 20, 50},
               2.5);
  PaintCaption(cr, "PRESS ENTER", 24, 240, 500, Rgb{255, 255, 255}, Rgb{180, 230, 255},
               Rgb{10, 20, 40}, 2);
  // The ground tiles are opaque and fill the canvas, so the black underneath does not show
  // through.
  return ToOpaque(canvas, Rgb{0, 0, 0});
}

// The 20 by 12 map covers 640 by 384 pixels; the strip painted at the end begins at 380, overlaps
// the ground's last four rows and fills the rest of the height.
Image DrawDialog() {
  Canvas canvas(640, 422);
  cairo_t* cr = canvas.Cr();
  LayGround(cr, kDialogGround);
  // Night over the coast, darkest at the top where the words are.
  cairo_pattern_t* night = cairo_pattern_create_linear(0, 0, 0, 380);
  cairo_pattern_add_color_stop_rgba(night, 0, 0.02, 0.02, 0.1, 0.9);
  cairo_pattern_add_color_stop_rgba(night, 1, 0.04, 0.03, 0.14, 0.62);
  cairo_set_source(cr, night);
  cairo_paint(cr);
  cairo_pattern_destroy(night);
  // Stars and fireworks come after the night tint, so it does not dim them. Every call has its own
  // seed; two fireworks sharing one would have the same ray pattern at different sizes.
  Stars(cr, 640, 380, 90, 2);
  Firework(cr, 120, 120, 72, Rgb{255, 120, 160}, 3);
  Firework(cr, 525, 100, 84, Rgb{120, 220, 255}, 4);
  Firework(cr, 480, 262, 52, Rgb{255, 230, 120}, 5);
  Firework(cr, 160, 282, 48, Rgb{160, 255, 160}, 6);
  BigShip(cr, 320, 238, 3.0);
  PaintCaption(cr, "CONGRATULATIONS!", 46, 320, 58, Rgb{255, 255, 230}, Rgb{255, 170, 30},
               Rgb{30, 10, 10}, 3);
  PaintCaption(cr, "THE FORTRESS HAS FALLEN", 22, 320, 340, Rgb{220, 240, 255}, Rgb{140, 200, 255},
               Rgb{10, 10, 30}, 2);
  // The strip for the name label, text box and button.
  cairo_rectangle(cr, 0, 380, 640, 42);
  SetRgb(cr, Rgb{28, 28, 40});
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 380, 640, 2);
  SetRgb(cr, Rgb{120, 140, 200});
  cairo_fill(cr);
  return ToOpaque(canvas, Rgb{0, 0, 0});
}

}  // namespace picturegen
