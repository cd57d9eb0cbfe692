// The player's ship: the 3 x 3 sheet of banking and thrust poses, the life icon and the
// window icon.
#include <cmath>

#include "pictures/art.h"
#include "pictures/sheets.h"

namespace picturegen {

namespace {

// Wing blends between the light and dark tones of the hull and accent pairs, according to how much
// light falls on it.
constexpr Rgb kHullLight{246, 250, 255};
constexpr Rgb kHullShade{150, 176, 204};
constexpr Rgb kAccent{40, 214, 255};
constexpr Rgb kAccentDark{0, 120, 170};
constexpr Rgb kOutline{14, 26, 48};
constexpr Rgb kGlass{10, 60, 120};

// (x, y) is the middle of the flame's flat top; it narrows to a point at y + length. The gradient
// runs over the same span, so a longer flame stretches its colours too.
void Flame(cairo_t* cr, double x, double y, double length, double width) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + length);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.35, 0.55, 0.95, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.2, 0.55, 1, 0.1);
  cairo_set_source(cr, p);
  cairo_move_to(cr, x - width / 2, y);
  cairo_curve_to(cr, x - width / 2, y + length * 0.5, x - width * 0.15, y + length * 0.8, x,
                 y + length);
  cairo_curve_to(cr, x + width * 0.15, y + length * 0.8, x + width / 2, y + length * 0.5,
                 x + width / 2, y);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// One wing, drawn for the right side (sign 1) or the left (sign -1); span scales its reach.
void Wing(cairo_t* cr, double sign, double span, double light) {
  // Only the outer points use s; the root points use the bare sign, so a shortened wing stays
  // attached to the hull. With span 0.5 the tip moves from 13.2 to 6.6 while the root stays at 2.6
  // and 3.2.
  const double s = sign * span;
  cairo_new_path(cr);
  cairo_move_to(cr, sign * 2.6, -4.5);
  cairo_line_to(cr, s * 13.0, 6.5);
  cairo_line_to(cr, s * 13.2, 9.5);
  cairo_line_to(cr, s * 9.0, 9.8);
  cairo_line_to(cr, sign * 3.2, 8.5);
  cairo_close_path(cr);
  SetRgb(cr, Mix(kHullShade, kHullLight, light));
  // Preserving the path lets the outline stroke reuse it; the stroke then clears it for the
  // stripe.
  cairo_fill_preserve(cr);
  SetRgb(cr, kOutline);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // Leading-edge stripe.
  cairo_move_to(cr, sign * 3.4, -2.0);
  cairo_line_to(cr, s * 12.0, 6.9);
  cairo_line_to(cr, s * 12.2, 8.4);
  cairo_line_to(cr, sign * 3.4, 0.6);
  cairo_close_path(cr);
  SetRgb(cr, Mix(kAccentDark, kAccent, light));
  cairo_fill(cr);
}

}  // namespace

// Draws around the origin with the nose up at y = -15.2. The bank is -1 (left), 0 or 1 (right),
// and thrust runs from 0 to 2. Parts are painted back to front: the fuselage must follow the wings
// and fins to cover their roots. The outer save and restore keep the shift and tilt away from the
// caller.
void PaintShip(cairo_t* cr, int bank, int thrust) {
  cairo_save(cr);
  // Rolling narrows the ship and tilts the light: the lowered wing shortens and darkens.
  const double leftSpan = bank < 0 ? 0.5 : (bank > 0 ? 0.92 : 1.0);
  const double rightSpan = bank > 0 ? 0.5 : (bank < 0 ? 0.92 : 1.0);
  const double leftLight = bank < 0 ? 0.0 : (bank > 0 ? 1.0 : 0.75);
  const double rightLight = bank > 0 ? 0.0 : (bank < 0 ? 1.0 : 0.75);
  // Leaning into the turn: shifted and yawed a little toward it.
  cairo_translate(cr, bank * 1.2, 0);
  // A positive angle turns clockwise on screen, so bank 1 swings the nose about 1.1 to the right
  // on top of the 1.2 shift.
  cairo_rotate(cr, bank * 4.0 * M_PI / 180.0);

  const double flameLength = thrust == 2 ? 6.0 : (thrust == 1 ? 4.0 : 2.0);
  Flame(cr, -2.0, 10.5, flameLength, 3.4);
  Flame(cr, 2.0, 10.5, flameLength, 3.4);

  Wing(cr, -1, leftSpan, leftLight);
  Wing(cr, 1, rightSpan, rightLight);

  // Tail fins.
  for (double sign : {-1.0, 1.0}) {
    // Each fin shrinks with the wing on its side. At span 0.5 its tip lies at 3.25, still outside
    // the root at 3.0.
    const double span = sign < 0 ? leftSpan : rightSpan;
    cairo_move_to(cr, sign * 3.0, 6.0);
    cairo_line_to(cr, sign * 6.5 * span, 11.5);
    cairo_line_to(cr, sign * 3.0, 11.0);
    cairo_close_path(cr);
    SetRgb(cr, kAccentDark);
    cairo_fill_preserve(cr);
    SetRgb(cr, kOutline);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }

  // Fuselage.
  MirroredPath(cr, {{0, -15.2}, {1.6, -11.0}, {3.2, -5.0}, {3.6, 4.0}, {3.4, 10.0}, {2.2, 11.4}});
  // Moving the gradient with the bank slides the white highlight across the hull, from x = -0.36
  // when level to 1.14 at bank 1. Beyond its ends the shade colour simply continues.
  cairo_pattern_t* body = cairo_pattern_create_linear(-3.6 + bank * 1.5, 0, 3.6 + bank * 1.5, 0);
  cairo_pattern_add_color_stop_rgb(body, 0, kHullShade.r / 255.0, kHullShade.g / 255.0,
                                   kHullShade.b / 255.0);
  cairo_pattern_add_color_stop_rgb(body, 0.45, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(body, 1, kHullShade.r / 255.0, kHullShade.g / 255.0,
                                   kHullShade.b / 255.0);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  SetRgb(cr, kOutline);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);

  // Spine stripe and canopy.
  cairo_rectangle(cr, -0.7, 1.0, 1.4, 8.0);
  SetRgb(cr, kAccent);
  cairo_fill(cr);
  // The scale turns a unit circle into an ellipse 1.7 by 4.0 in radius. The path survives the
  // restore, since it is not part of Cairo's saved state, so the glass gradient below can be given
  // in the ship's own units.
  cairo_save(cr);
  cairo_translate(cr, 0, -5.2);
  cairo_scale(cr, 1.7, 4.0);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_pattern_t* glass = cairo_pattern_create_linear(0, -9, 0, -1);
  cairo_pattern_add_color_stop_rgb(glass, 0, 0.55, 0.95, 1);
  cairo_pattern_add_color_stop_rgb(glass, 1, kGlass.r / 255.0, kGlass.g / 255.0, kGlass.b / 255.0);
  cairo_set_source(cr, glass);
  cairo_fill(cr);
  cairo_pattern_destroy(glass);
  cairo_arc(cr, -0.5 + bank * 0.4, -7.0, 0.7, 0, 2 * M_PI);
  SetRgb(cr, kHullLight);
  cairo_fill(cr);
  cairo_restore(cr);
}

Image DrawShipSheet() {
  Canvas canvas(drawing::kShipSheet.width, drawing::kShipSheet.height);
  cairo_t* cr = canvas.Cr();
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Each pose starts from a fresh transform with its origin at the cell's centre: column 2,
      // row 0 is drawn around (80, 16) with bank 1 and thrust 2. Nothing clips a pose to its cell,
      // so the scale has to keep it in: the longest flame ends at 16.5 * 0.9 = 14.85 of the 16
      // available.
      cairo_save(cr);
      cairo_translate(cr, col * 32 + 16, row * 32 + 16.0);
      cairo_scale(cr, 0.9, 0.9);  // nose to flame tip stays inside the cell
      // Row 0 climbs (full flame), row 2 sinks (the flame dies down).
      PaintShip(cr, col - 1, 2 - row);
      cairo_restore(cr);
    }
  }
  // The flame's fading tail falls below the default alpha threshold of 110, so roughly its last
  // quarter becomes the key colour.
  return ToKeyed(canvas, {.key = RgbOf(drawing::kShipSheet.key)});
}

Image DrawLifeIcon() {
  Canvas canvas(32, 34);
  cairo_t* cr = canvas.Cr();
  // At full size the ship reaches from y = 1.3 to the flame tip at 31, inside the 34 rows.
  cairo_translate(cr, 16, 16.5);
  PaintShip(cr, 0, 1);
  // The panel shows it on its dark grey.
  return ToOpaque(canvas, Rgb{64, 64, 64});
}

Image DrawWindowIcon() {
  Canvas canvas(32, 32);
  cairo_t* cr = canvas.Cr();
  cairo_pattern_t* sky = cairo_pattern_create_radial(16, 16, 2, 16, 16, 22);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.10, 0.20, 0.38);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.02, 0.04, 0.10);
  cairo_set_source(cr, sky);
  // Painted before the translate, so the gradient is centred on the icon. It covers the whole
  // canvas opaquely, so the black passed to ToOpaque does not show.
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  cairo_translate(cr, 16, 15);
  cairo_scale(cr, 0.98, 0.98);
  PaintShip(cr, 0, 2);
  return ToOpaque(canvas, Rgb{0, 0, 0});
}

}  // namespace picturegen
