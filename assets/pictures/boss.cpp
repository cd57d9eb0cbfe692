// The boss: its 512 x 512 body (the frame under the armour, with the core housing at the top
// centre), the armour tile and its blink tile, and the 14 frames of the opening core.
#include <algorithm>
#include <cmath>

#include "pictures/art.h"
#include "pictures/sheets.h"

namespace picturegen {

namespace {

constexpr Rgb kSteelLight{158, 168, 186};
constexpr Rgb kSteelDark{30, 32, 42};
constexpr Rgb kRecess{26, 24, 32};
constexpr double kCoreX = 256;
constexpr double kCoreY = 64;

void Bevel(cairo_t* cr, double x, double y, double w, double h, double e, Rgb light, Rgb dark) {
  PolyPath(
      cr, {{x, y}, {x + w, y}, {x + w - e, y + e}, {x + e, y + e}, {x + e, y + h - e}, {x, y + h}});
  SetRgb(cr, light);
  cairo_fill(cr);
  PolyPath(cr, {{x + w, y + h},
                {x, y + h},
                {x + e, y + h - e},
                {x + w - e, y + h - e},
                {x + w - e, y + e},
                {x + w, y}});
  SetRgb(cr, dark);
  cairo_fill(cr);
}

void Rivet(cairo_t* cr, double x, double y, double r) {
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  SetRgb(cr, kSteelDark);
  cairo_fill(cr);
  cairo_arc(cr, x - r * 0.3, y - r * 0.3, r * 0.55, 0, 2 * M_PI);
  SetRgb(cr, kSteelLight);
  cairo_fill(cr);
}

// The armour panel of one part: a chamfered block with a twin-barrelled turret aimed down at
// the ship; lit shows its sensor and running lights on.
void PaintPart(cairo_t* cr, bool lit) {
  // The seam between panels and the plate's bevel.
  cairo_rectangle(cr, 0, 0, 32, 32);
  SetRgb(cr, Rgb{22, 24, 32});
  cairo_fill(cr);
  cairo_rectangle(cr, 1, 1, 30, 30);
  SetVerticalGradient(cr, 1, 31, Rgb{92, 100, 118}, Rgb{52, 56, 70});
  cairo_fill(cr);
  Bevel(cr, 1, 1, 30, 30, 1.5, Rgb{150, 160, 178}, Rgb{30, 32, 42});
  // Raised octagonal block.
  PolyPath(cr, {{9, 4}, {23, 4}, {28, 9}, {28, 23}, {23, 28}, {9, 28}, {4, 23}, {4, 9}});
  SetVerticalGradient(cr, 4, 28, Rgb{124, 132, 150}, Rgb{66, 70, 86});
  cairo_fill_preserve(cr);
  SetRgb(cr, Rgb{26, 28, 36});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  PolyPath(cr, {{9.5, 4.8}, {22.5, 4.8}, {27.2, 9.5}, {26.2, 10}, {22, 6}, {10, 6}});
  SetRgb(cr, Rgb{176, 184, 200});
  cairo_fill(cr);
  for (double x : {3.2, 28.8}) {
    for (double y : {3.2, 28.8}) Rivet(cr, x, y, 1.2);
  }
  // Running lights in the corners of the block.
  const Rgb run = lit ? Rgb{255, 120, 70} : Rgb{110, 40, 36};
  for (double x : {8.0, 24.0}) {
    cairo_rectangle(cr, x - 1.5, 24, 3, 2);
    SetRgb(cr, run);
    cairo_fill(cr);
  }
  // Twin barrels toward the ship below.
  for (double x : {13.0, 19.0}) {
    cairo_rectangle(cr, x - 1.5, 16, 3, 14);
    SetRgb(cr, Rgb{24, 26, 32});
    cairo_fill(cr);
    cairo_rectangle(cr, x - 0.7, 16, 1, 13);
    SetRgb(cr, Rgb{120, 126, 140});
    cairo_fill(cr);
  }
  // Dome.
  cairo_pattern_t* dome = cairo_pattern_create_radial(13.5, 12.5, 1, 16, 15, 7.5);
  cairo_pattern_add_color_stop_rgb(dome, 0, 0.82, 0.85, 0.9);
  cairo_pattern_add_color_stop_rgb(dome, 0.55, 0.36, 0.39, 0.47);
  cairo_pattern_add_color_stop_rgb(dome, 1, 0.12, 0.13, 0.17);
  cairo_set_source(cr, dome);
  cairo_arc(cr, 16, 15, 7, 0, 2 * M_PI);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(dome);
  SetRgb(cr, Rgb{20, 20, 28});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Sensor slit.
  cairo_rectangle(cr, 12.5, 16, 7, 2.2);
  SetRgb(cr, lit ? Rgb{255, 245, 150} : Rgb{170, 40, 30});
  cairo_fill(cr);
  if (lit) {
    cairo_rectangle(cr, 14, 16.4, 4, 1.2);
    SetRgb(cr, Rgb{255, 255, 240});
    cairo_fill(cr);
  }
}

// Iris blades over a glowing core; openness 0 is shut, 1 wide open.
void PaintIris(cairo_t* cr, double openness, double glow) {
  constexpr double kOuter = 44;
  const double aperture = 4 + openness * 30;
  // The core inside.
  cairo_pattern_t* core = cairo_pattern_create_radial(-6, -6, 2, 0, 0, 34);
  cairo_pattern_add_color_stop_rgb(core, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(core, 0.15 + 0.15 * glow, 1, 0.75, 0.95);
  cairo_pattern_add_color_stop_rgb(core, 0.5, 1, 0.2 + 0.25 * glow, 0.6);
  cairo_pattern_add_color_stop_rgb(core, 0.85, 0.5, 0.02, 0.3);
  cairo_pattern_add_color_stop_rgb(core, 1, 0.22, 0.02, 0.16);
  cairo_set_source(cr, core);
  cairo_arc(cr, 0, 0, 34, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(core);
  // Blades: each a curved wedge from the rim to the aperture.
  constexpr int kBlades = 8;
  const double twist = 0.9 - openness * 0.5;
  for (int i = 0; i < kBlades; ++i) {
    const double a0 = i * 2 * M_PI / kBlades;
    const double a1 = a0 + 2 * M_PI / kBlades;
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, kOuter, a0, a1 + 0.05);
    cairo_line_to(cr, std::cos(a1 + twist) * aperture, std::sin(a1 + twist) * aperture);
    cairo_arc_negative(cr, 0, 0, aperture, a1 + twist, a0 + twist);
    cairo_close_path(cr);
    // Metal brightens toward the aperture; each blade catches the light a little differently.
    cairo_pattern_t* metal = cairo_pattern_create_radial(0, 0, aperture, 0, 0, kOuter);
    const double shade = std::clamp(0.5 + 0.4 * std::cos(a0 + 0.4 - 3 * M_PI / 4), 0.0, 1.0);
    const Rgb inner = Mix(Rgb{120, 126, 144}, Rgb{200, 206, 220}, shade);
    const Rgb outer = Mix(Rgb{40, 42, 54}, Rgb{90, 96, 112}, shade);
    cairo_pattern_add_color_stop_rgb(metal, 0, inner.r / 255.0, inner.g / 255.0, inner.b / 255.0);
    cairo_pattern_add_color_stop_rgb(metal, 1, outer.r / 255.0, outer.g / 255.0, outer.b / 255.0);
    cairo_set_source(cr, metal);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(metal);
    SetRgb(cr, Rgb{20, 18, 26});
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  // Rim.
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, kOuter + 1.5, 0, 2 * M_PI);
  SetRgb(cr, Rgb{60, 64, 78});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  if (glow > 0) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, aperture + 1, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 0.6, 0.9, glow);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

// One empty armour socket of the frame: a recess with ribs and pipes.
void PaintSocket(cairo_t* cr, double x, double y, ArtRandom& rng, double conduit) {
  cairo_rectangle(cr, x, y, 32, 32);
  SetRgb(cr, kRecess);
  cairo_fill(cr);
  Bevel(cr, x, y, 32, 32, 2, Rgb{18, 16, 22}, Rgb{74, 78, 92});
  // Cross ribs.
  cairo_rectangle(cr, x + 14, y + 2, 4, 28);
  cairo_rectangle(cr, x + 2, y + 14, 28, 4);
  SetRgb(cr, Rgb{48, 50, 60});
  cairo_fill(cr);
  const int kind = static_cast<int>(rng.Next() * 3);
  if (kind == 0) {
    // Cooling fan.
    cairo_arc(cr, x + 8, y + 8, 4.5, 0, 2 * M_PI);
    SetRgb(cr, Rgb{58, 60, 70});
    cairo_fill(cr);
    cairo_arc(cr, x + 24, y + 24, 4.5, 0, 2 * M_PI);
    cairo_fill(cr);
  } else if (kind == 1) {
    // Cables.
    SetRgb(cr, Rgb{70, 56, 40});
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x + 4, y + 6);
    cairo_curve_to(cr, x + 10, y + 12, x + 4, y + 24, x + 10, y + 28);
    cairo_stroke(cr);
  }
  // Glowing conduit along the rib, brighter near the core.
  if (conduit > 0) {
    cairo_rectangle(cr, x + 15, y + 2, 2, 28);
    cairo_set_source_rgba(cr, 1, 0.45, 0.2, conduit);
    cairo_fill(cr);
  }
}

}  // namespace

Image DrawBossPartTiles() {
  Canvas canvas(64, 32);
  cairo_t* cr = canvas.Cr();
  PaintPart(cr, false);
  cairo_translate(cr, 32, 0);
  PaintPart(cr, true);
  return ToOpaque(canvas, kSteelDark);
}

Image DrawBossBody() {
  Canvas canvas(512, 512);
  cairo_t* cr = canvas.Cr();
  SetRgb(cr, kRecess);
  cairo_paint(cr);
  ArtRandom rng(4104);
  for (int row = 0; row < 16; ++row) {
    for (int col = 0; col < 16; ++col) {
      const bool core = col >= 6 && col <= 9 && row < 4;  // picture rows from the top
      if (core) continue;
      const double dx = (col * 32 + 16) - kCoreX;
      const double dy = (row * 32 + 16) - kCoreY;
      const double near = std::max(0.0, 1.0 - std::hypot(dx, dy) / 360.0);
      const double conduit = col >= 5 && col <= 10 ? 0.35 + 0.6 * near : 0.0;
      PaintSocket(cr, col * 32, row * 32, rng, conduit);
    }
  }
  // The core housing: one heavy block with the shut iris at its centre.
  cairo_rectangle(cr, 192, 0, 128, 128);
  SetVerticalGradient(cr, 0, 128, Rgb{104, 110, 128}, Rgb{46, 48, 62});
  cairo_fill(cr);
  Bevel(cr, 192, 0, 128, 128, 4, kSteelLight, kSteelDark);
  // Armoured ribs fanning out from the core.
  cairo_save(cr);
  cairo_rectangle(cr, 196, 4, 120, 110);
  cairo_clip(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4 + M_PI / 8;
    cairo_move_to(cr, kCoreX + std::cos(a) * 50, kCoreY + std::sin(a) * 50);
    cairo_line_to(cr, kCoreX + std::cos(a) * 80, kCoreY + std::sin(a) * 80);
  }
  SetRgb(cr, Rgb{36, 38, 50});
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_restore(cr);
  for (double x : {202.0, 310.0}) {
    for (double y : {10.0, 118.0}) Rivet(cr, x, y, 3);
  }
  // Hazard chevrons along the bottom of the housing.
  cairo_save(cr);
  cairo_rectangle(cr, 196, 116, 120, 8);
  cairo_clip(cr);
  for (int i = -2; i < 16; ++i) {
    PolyPath(cr, {{196.0 + i * 12, 124},
                  {202.0 + i * 12, 116},
                  {208.0 + i * 12, 116},
                  {202.0 + i * 12, 124}});
    SetRgb(cr, Rgb{220, 170, 40});
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // A ring of warning light around the shut iris.
  cairo_arc(cr, kCoreX, kCoreY, 53, 0, 2 * M_PI);
  SetRgb(cr, Rgb{150, 30, 90});
  cairo_fill(cr);
  cairo_arc(cr, kCoreX, kCoreY, 50, 0, 2 * M_PI);
  SetRgb(cr, Rgb{28, 28, 36});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, kCoreX, kCoreY);
  PaintIris(cr, 0, 0);
  cairo_restore(cr);
  return ToOpaque(canvas, kRecess);
}

Image DrawBossCoreSheet() {
  Canvas canvas(drawing::kBossCoreSheet.width, drawing::kBossCoreSheet.height);
  cairo_t* cr = canvas.Cr();
  // Opens over frames 0 to 4, glows wide open, shuts again by frame 13.
  constexpr double kOpen[14] = {0.15, 0.35, 0.6, 0.82, 1, 1, 1, 1, 1, 1, 0.82, 0.6, 0.35, 0.15};
  for (int f = 0; f < 14; ++f) {
    cairo_save(cr);
    cairo_translate(cr, f * 96 + 48, 48);
    const double glow = 0.5 + 0.5 * std::sin(f * M_PI / 13.0);
    PaintIris(cr, kOpen[f], glow);
    cairo_restore(cr);
  }
  return ToKeyed(canvas, {.key = RgbOf(drawing::kBossCoreSheet.key),
                          .alphaThreshold = 110,
                          .backdrop = {28, 28, 36},
                          .minBrightness = 30});
}

}  // namespace picturegen
