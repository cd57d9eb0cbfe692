// The three power-up capsules, one per weapon, lettered and tinted in the weapon's panel colour.
#include <cmath>

#include "pictures/art.h"
#include "pictures/sheets.h"

namespace picturegen {

namespace {

struct ItemLook {
  const char* letter;
  Rgb colour;  // the weapon row's colour on the side panel
  Rgb strong;  // the same hue, deeper, for the capsule's shading
  Rgb ink;     // the letter
};

constexpr ItemLook kItems[] = {
    {"G", {255, 192, 192}, {236, 84, 84}, {120, 10, 16}},  // Gatling
    {"L", {192, 255, 255}, {48, 196, 214}, {0, 70, 96}},   // Laser
    {"B", {255, 255, 128}, {226, 200, 30}, {100, 76, 0}},  // Bubble
};

void RoundedBox(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void PaintItem(cairo_t* cr, const ItemLook& look) {
  // A rim of the weapon's colour around the dark outline makes the capsule glow.
  RoundedBox(cr, 3.5, 8.5, 29, 19, 9.5);
  SetRgb(cr, look.colour);
  cairo_set_line_width(cr, 5.0);
  cairo_stroke(cr);
  // Capsule body with metal end caps.
  RoundedBox(cr, 3.5, 8.5, 29, 19, 9.5);
  SetRgb(cr, Rgb{24, 22, 34});
  cairo_set_line_width(cr, 2.0);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* body = cairo_pattern_create_linear(0, 8.5, 0, 27.5);
  const Rgb c0 = Mix(look.colour, Rgb{255, 255, 255}, 0.5);
  cairo_pattern_add_color_stop_rgb(body, 0, c0.r / 255.0, c0.g / 255.0, c0.b / 255.0);
  cairo_pattern_add_color_stop_rgb(body, 0.45, look.colour.r / 255.0, look.colour.g / 255.0,
                                   look.colour.b / 255.0);
  cairo_pattern_add_color_stop_rgb(body, 1, look.strong.r / 255.0, look.strong.g / 255.0,
                                   look.strong.b / 255.0);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  for (double x : {3.5, 28.5}) {
    cairo_save(cr);
    RoundedBox(cr, 3.5, 8.5, 29, 19, 9.5);
    cairo_clip(cr);
    cairo_rectangle(cr, x, 8.5, 4, 19);
    SetVerticalGradient(cr, 8.5, 27.5, Rgb{240, 240, 248}, Rgb{96, 96, 116});
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // Shine.
  RoundedBox(cr, 9, 10.5, 18, 4, 2);
  SetRgb(cr, Rgb{255, 255, 255}, 0.8);
  cairo_fill(cr);
  PaintCaption(cr, look.letter, 16, 18, 18.5, look.ink, look.ink, Rgb{255, 255, 255}, 1.4);
}

}  // namespace

Image DrawItemSheet() {
  Canvas canvas(drawing::kItemSheet.width, drawing::kItemSheet.height);
  cairo_t* cr = canvas.Cr();
  for (int k = 0; k < 3; ++k) {
    cairo_save(cr);
    cairo_translate(cr, 36 * k, 0);
    PaintItem(cr, kItems[k]);
    cairo_restore(cr);
  }
  return ToKeyed(
      canvas,
      {.key = RgbOf(drawing::kItemSheet.key), .alphaThreshold = 120, .backdrop = {30, 28, 40}});
}

}  // namespace picturegen
