// The five explosion sheets and the boss's pulsing plasma shot.
#include <cmath>

#include "pictures/art.h"
#include "pictures/sheets.h"

namespace picturegen {

namespace {

// Kinds 1 to 5: small pop, large blast, fighter, boss shot, turret and boss part.
constexpr uint64_t kBlastSeeds[] = {11, 22, 33, 44, 55};

// Smoke gets fainter (shown by thinning coverage) and the fire hotter at the start.
KeyOptions BlastKey(const drawing::SpriteSheet& sheet) {
  return {.key = RgbOf(sheet.key),
          .alphaThreshold = 100,
          .backdrop = {70, 40, 30},
          .minBrightness = 34};
}

}  // namespace

Image DrawExplosionSheet(int kind) {
  const drawing::SpriteSheet& sheet = drawing::kBlastSheets[static_cast<size_t>(kind - 1)];
  const int side = sheet.height;
  const int frames = sheet.width / side;
  Canvas canvas(sheet.width, sheet.height);
  cairo_t* cr = canvas.Cr();
  const double radius = side * 0.5 - 2.0;
  for (int f = 0; f < frames; ++f) {
    cairo_save(cr);
    cairo_rectangle(cr, f * side, 0, side, side);
    cairo_clip(cr);
    cairo_translate(cr, f * side + side / 2.0, side / 2.0);
    ArtRandom rng(kBlastSeeds[kind - 1]);
    const double age = static_cast<double>(f) / (frames - 1);
    // Small pops burn out as fire; big blasts leave a pall of smoke.
    const FireballStyle style = side <= 40 ? FireballStyle{0.75, 0.4} : FireballStyle{};
    PaintFireball(cr, radius, age, rng, style);
    cairo_restore(cr);
  }
  return ToKeyed(canvas, BlastKey(sheet));
}

Image DrawBossShotSheet() {
  Canvas canvas(drawing::kBossShotSheet.width, drawing::kBossShotSheet.height);
  cairo_t* cr = canvas.Cr();
  for (int f = 0; f < 6; ++f) {
    cairo_save(cr);
    cairo_translate(cr, f * 64 + 32, 32);
    const double pulse = 0.5 - 0.5 * std::cos(f * 2.0 * M_PI / 6.0);  // 0 at frame 0, 1 at 3
    const double glow = 21 + 6 * pulse;
    cairo_pattern_t* halo = cairo_pattern_create_radial(0, 0, 0, 0, 0, glow);
    cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.95, 0.7, 1);
    cairo_pattern_add_color_stop_rgba(halo, 0.35, 1, 0.7, 0.2, 1);
    cairo_pattern_add_color_stop_rgba(halo, 0.7, 0.95, 0.35, 0.05, 0.85);
    cairo_pattern_add_color_stop_rgba(halo, 1, 0.7, 0.15, 0.0, 0);
    cairo_set_source(cr, halo);
    cairo_arc(cr, 0, 0, glow, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    // Swirling plasma arcs turn a sixth of a turn per frame.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
      const double start = f * M_PI / 3.0 + i * 2.0 * M_PI / 3.0;
      cairo_new_path(cr);
      cairo_arc(cr, 0, 0, 12 + 3 * pulse, start, start + 1.4);
      cairo_set_line_width(cr, 3.0);
      cairo_set_source_rgba(cr, 1, 0.9, 0.55, 0.95);
      cairo_stroke(cr);
    }
    cairo_pattern_t* core = cairo_pattern_create_radial(-2, -2, 0, 0, 0, 9 + 2 * pulse);
    cairo_pattern_add_color_stop_rgba(core, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(core, 0.6, 1, 0.95, 0.6, 1);
    cairo_pattern_add_color_stop_rgba(core, 1, 1, 0.7, 0.2, 0.6);
    cairo_set_source(cr, core);
    cairo_arc(cr, 0, 0, 9 + 2 * pulse, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(core);
    cairo_restore(cr);
  }
  return ToKeyed(canvas, {.key = RgbOf(drawing::kBossShotSheet.key),
                          .alphaThreshold = 90,
                          .backdrop = {150, 50, 10},
                          .minBrightness = 40});
}

}  // namespace picturegen
