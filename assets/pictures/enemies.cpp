// The fighter (24 turning cells), the drone (24 facings) and the faller (18 spin frames).
#include <cmath>

#include "pictures/art.h"
#include "pictures/sheets.h"

namespace picturegen {

namespace {

// Draws three enemy sprites with Cairo and lays their turning or spinning frames out on keyed
// sheets. Each painter draws one sprite around the current origin. The sheet functions step
// through the cells row by row, move the origin to the cell's middle, call the painter and pass
// the finished canvas to ToKeyed. Each cell is wrapped in save and restore, because the
// translation would otherwise add up from one cell to the next.
constexpr double kDegree = M_PI / 180.0;
// Serves both as the fighter's outline and as the backdrop its sheet hands to ToKeyed, so a change
// here affects both.
constexpr Rgb kEnemyOutline{30, 8, 12};

}  // namespace

// Layers go from back to front: glow, wings, fins, fuselage, canopy. The fuselage therefore hides
// the inner ends of the wings and fins, and reordering the blocks would expose them.
void PaintFighter(cairo_t* cr) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Engine glow at the tail.
  for (double x : {-4.5, 4.5}) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, 19, 0, x, 19, 6);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.8, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.6, 0.1, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.3, 0, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, x, 19, 6, 0, 2 * M_PI);
    cairo_fill(cr);
    // The context keeps its own reference to a pattern set as source, so each pattern can be
    // released here without affecting the context.
    cairo_pattern_destroy(p);
  }
  // Swept wings.
  MirroredPath(cr, {{0, -8}, {6, -8}, {23, 9}, {23, 13}, {15, 13.5}, {7, 10}, {0, 10}});
  // Gradient coordinates follow the current transform, so this shading turns with the fighter from
  // cell to cell.
  SetVerticalGradient(cr, -8, 14, Rgb{255, 120, 60}, Rgb{150, 24, 20});
  cairo_fill_preserve(cr);
  SetRgb(cr, kEnemyOutline);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // Wing stripes and tip lights.
  for (double s : {-1.0, 1.0}) {
    // Multiplying x by s mirrors the stripe onto the other wing; the reversed winding makes no
    // difference to a plain fill.
    PolyPath(cr, {{s * 8, -3}, {s * 19, 8.2}, {s * 18, 10.2}, {s * 8, 1}});
    SetRgb(cr, Rgb{255, 190, 60});
    cairo_fill(cr);
    cairo_arc(cr, s * 21.5, 11.2, 1.3, 0, 2 * M_PI);
    SetRgb(cr, Rgb{255, 255, 200});
    cairo_fill(cr);
  }
  // Tail fins.
  MirroredPath(cr, {{0, 8}, {4, 8}, {10, 19}, {9, 21}, {3, 19}, {0, 19}});
  SetRgb(cr, Rgb{170, 30, 26});
  cairo_fill_preserve(cr);
  SetRgb(cr, kEnemyOutline);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Fuselage.
  MirroredPath(cr, {{0, -25}, {2.5, -19}, {5, -8}, {5.5, 6}, {4.5, 18}, {0, 19}});
  cairo_pattern_t* body = cairo_pattern_create_linear(-5.5, 0, 5.5, 0);
  cairo_pattern_add_color_stop_rgb(body, 0, 0.45, 0.08, 0.07);
  cairo_pattern_add_color_stop_rgb(body, 0.5, 1.0, 0.42, 0.25);
  cairo_pattern_add_color_stop_rgb(body, 1, 0.45, 0.08, 0.07);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  SetRgb(cr, kEnemyOutline);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // Dark grey engine block and the amber canopy.
  cairo_rectangle(cr, -3.5, 6, 7, 10);
  SetRgb(cr, Rgb{70, 58, 62});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, -11);
  // The unit circle becomes an ellipse 4.6 wide and 11 high around (0, -11). Restoring before the
  // fill keeps the path, which is not part of the saved state, and puts the gradient's -16 to -6
  // back in the fighter's own units.
  cairo_scale(cr, 2.3, 5.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  SetVerticalGradient(cr, -16, -6, Rgb{255, 250, 170}, Rgb{200, 110, 0});
  cairo_fill(cr);
  cairo_restore(cr);
}

Image DrawFighterSheet() {
  Canvas canvas(drawing::kFighterSheet.width, drawing::kFighterSheet.height);
  cairo_t* cr = canvas.Cr();
  for (int c = 0; c < 24; ++c) {
    cairo_save(cr);
    // Six cells per row: c = 7 is column 1, row 1, centred on (96, 96), and is turned by 7 * 15 -
    // 90 = 15 degrees, just right of straight up. Translating before rotating makes the fighter
    // turn about its cell's centre.
    cairo_translate(cr, (c % 6) * 64 + 32, (c / 6) * 64 + 32);
    // Cell 0 heads left; each cell turns 15 degrees further clockwise on the screen.
    cairo_rotate(cr, (c * 15.0 - 90.0) * kDegree);
    PaintFighter(cr);
    cairo_restore(cr);
  }
  return ToKeyed(canvas, {.key = RgbOf(drawing::kFighterSheet.key), .backdrop = kEnemyOutline});
}

namespace {

// The drone: a teal orb with side fins and a glowing eye toward direction index n
// (0 down, 6 right, 12 up, 18 left).
void PaintDrone(cairo_t* cr, int n) {
  const double a = n * 15.0 * kDegree;
  // Screen y grows downwards, so index 0 gives (0, 1) and index 6 gives (1, 0). Rising indices
  // turn anticlockwise on the screen, the opposite way to the fighter's cells.
  const double dx = std::sin(a);
  const double dy = std::cos(a);
  // Fins across the facing.
  cairo_save(cr);
  // Takes local up, (0, -1), to (dx, dy), so the fins, jet and nozzle agree with the eye, which is
  // placed without rotation.
  cairo_rotate(cr, M_PI - a);
  for (double s : {-1.0, 1.0}) {
    PolyPath(cr, {{s * 6, -5}, {s * 14, 2}, {s * 14, 7}, {s * 7, 5}});
    SetRgb(cr, Rgb{20, 120, 110});
    cairo_fill_preserve(cr);
    SetRgb(cr, Rgb{6, 30, 34});
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  // Thruster glow at the back.
  cairo_pattern_t* jet = cairo_pattern_create_radial(0, 10, 0, 0, 10, 5);
  cairo_pattern_add_color_stop_rgba(jet, 0, 0.85, 1, 0.95, 1);
  cairo_pattern_add_color_stop_rgba(jet, 0.5, 0.3, 0.9, 0.8, 0.9);
  cairo_pattern_add_color_stop_rgba(jet, 1, 0.1, 0.5, 0.5, 0);
  cairo_set_source(cr, jet);
  cairo_arc(cr, 0, 10, 5, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(jet);
  // Nozzle toward the facing ("up" in this turned frame).
  cairo_rectangle(cr, -2.5, -14.5, 5, 8);
  SetRgb(cr, Rgb{60, 70, 80});
  cairo_fill_preserve(cr);
  SetRgb(cr, Rgb{6, 30, 34});
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The orb, lit from the top left whatever its facing.
  cairo_pattern_t* orb = cairo_pattern_create_radial(-3, -4, 1, 0, 0, 10.5);
  cairo_pattern_add_color_stop_rgb(orb, 0, 0.75, 1.0, 0.85);
  cairo_pattern_add_color_stop_rgb(orb, 0.45, 0.15, 0.75, 0.55);
  cairo_pattern_add_color_stop_rgb(orb, 1, 0.03, 0.28, 0.26);
  cairo_set_source(cr, orb);
  cairo_arc(cr, 0, 0, 9.5, 0, 2 * M_PI);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(orb);
  SetRgb(cr, Rgb{6, 30, 34});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The eye looks along the facing.
  const double ex = dx * 4.5;
  const double ey = dy * 4.5;
  cairo_arc(cr, ex, ey, 3.6, 0, 2 * M_PI);
  SetRgb(cr, Rgb{20, 16, 24});
  cairo_fill(cr);
  cairo_pattern_t* eye = cairo_pattern_create_radial(ex, ey, 0, ex, ey, 2.8);
  cairo_pattern_add_color_stop_rgb(eye, 0, 1, 1, 0.8);
  cairo_pattern_add_color_stop_rgb(eye, 0.5, 1, 0.35, 0.2);
  cairo_pattern_add_color_stop_rgb(eye, 1, 0.7, 0.05, 0.1);
  cairo_set_source(cr, eye);
  cairo_arc(cr, ex, ey, 2.8, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(eye);
}

// The faller: a spiked purple mine turned by frame f of 18.
void PaintFaller(cairo_t* cr, int f) {
  // Eighteen steps of 20 degrees make one full turn, so frame 17 leads back into frame 0.
  const double turn = f * 20.0 * kDegree;
  cairo_save(cr);
  cairo_rotate(cr, turn);
  for (int i = 0; i < 8; ++i) {
    const double len = i % 2 == 0 ? 15.0 : 11.5;
    const double w = i % 2 == 0 ? 3.4 : 2.6;
    cairo_save(cr);
    cairo_rotate(cr, i * 45.0 * kDegree);
    // The spike's base corners are at most about 6.9 from the centre, so the ball of radius 8.5
    // covers them.
    PolyPath(cr, {{-w, -6}, {0, -len}, {w, -6}});
    SetRgb(cr, i % 2 == 0 ? Rgb{236, 150, 255} : Rgb{170, 80, 210});
    cairo_fill_preserve(cr);
    SetRgb(cr, Rgb{34, 8, 40});
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  cairo_pattern_t* ball = cairo_pattern_create_radial(-3, -3, 1, 0, 0, 9);
  cairo_pattern_add_color_stop_rgb(ball, 0, 0.98, 0.75, 1.0);
  cairo_pattern_add_color_stop_rgb(ball, 0.5, 0.62, 0.18, 0.74);
  cairo_pattern_add_color_stop_rgb(ball, 1, 0.25, 0.04, 0.32);
  cairo_set_source(cr, ball);
  cairo_arc(cr, 0, 0, 8.5, 0, 2 * M_PI);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(ball);
  SetRgb(cr, Rgb{34, 8, 40});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Seam band turning with the mine and a pulsing magenta light.
  cairo_save(cr);
  cairo_rotate(cr, turn);
  cairo_arc(cr, 0, 0, 5.6, -0.6, 0.6);
  // Cairo joins this arc to the end of the first with a straight line. Those two points are
  // opposite each other, so the line crosses the centre, where the light then covers its middle.
  cairo_arc_negative(cr, 0, 0, 5.6, M_PI + 0.6, M_PI - 0.6);
  cairo_restore(cr);
  SetRgb(cr, Rgb{255, 220, 255});
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // The pulse repeats every 9 frames, twice per turn: it is 1 at frames 0 and 9, giving a radius
  // of 3.4, and close to 0 at frames 4 and 5.
  const double pulse = 0.5 + 0.5 * std::cos(f * 2.0 * M_PI / 9.0);
  cairo_arc(cr, 0, 0, 2.2 + pulse * 1.2, 0, 2 * M_PI);
  SetRgb(cr, Mix(Rgb{200, 30, 140}, Rgb{255, 200, 250}, pulse));
  cairo_fill(cr);
}

}  // namespace

Image DrawDroneSheet() {
  Canvas canvas(drawing::kDroneSheet.width, drawing::kDroneSheet.height);
  cairo_t* cr = canvas.Cr();
  for (int n = 0; n < 24; ++n) {
    cairo_save(cr);
    cairo_translate(cr, (n % 6) * 32 + 16, (n / 6) * 32 + 16);
    // The fin corner at (14, 7) is about 15.7 from the centre; scaled to about 14.1 it stays
    // within the cell's half width of 16 at any facing.
    cairo_scale(cr, 0.9, 0.9);
    PaintDrone(cr, n);
    cairo_restore(cr);
  }
  // The backdrop repeats the outline colour written out in PaintDrone, so the two need changing
  // together.
  return ToKeyed(canvas, {.key = RgbOf(drawing::kDroneSheet.key), .backdrop = {6, 30, 34}});
}

Image DrawFallerSheet() {
  Canvas canvas(drawing::kFallerSheet.width, drawing::kFallerSheet.height);
  cairo_t* cr = canvas.Cr();
  for (int f = 0; f < 18; ++f) {
    cairo_save(cr);
    cairo_translate(cr, (f % 9) * 32 + 16, (f / 9) * 32 + 16);
    // Brings the longest spikes from 15 to 13.8, leaving room for their outline inside the
    // 32-pixel cell.
    cairo_scale(cr, 0.92, 0.92);
    PaintFaller(cr, f);
    cairo_restore(cr);
  }
  return ToKeyed(canvas, {.key = RgbOf(drawing::kFallerSheet.key), .backdrop = {34, 8, 40}});
}

}  // namespace picturegen
