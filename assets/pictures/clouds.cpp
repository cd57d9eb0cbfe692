// Clouds: the sheet of four drifting clouds and the single cloud picture.
#include <cmath>

#include "pictures/art.h"
#include "pictures/sheets.h"

namespace picturegen {

namespace {

// A cloud of soft puffs inside a w x h box at the origin, lit from the top left.
void PaintCloud(cairo_t* cr, double w, double h, uint64_t seed) {
  ArtRandom rng(seed);
  constexpr int kPuffs = 16;
  struct Puff {
    double x, y, r;
  };
  Puff puffs[kPuffs];
  for (auto& p : puffs) {
    const double u = rng.Range(-1, 1);
    p.x = w / 2 + u * w * 0.33;
    p.y = h / 2 + rng.Range(-0.22, 0.22) * h;
    p.r = (0.26 - 0.1 * std::abs(u)) * std::min(w, h) * rng.Range(0.75, 1.1);
  }
  // Shadow underneath, then the puffs, then their bright tops.
  for (const auto& p : puffs) {
    cairo_arc(cr, p.x + 3, p.y + 5, p.r, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.45, 0.5, 0.6, 1);
    cairo_fill(cr);
  }
  for (const auto& p : puffs) {
    cairo_pattern_t* g =
        cairo_pattern_create_radial(p.x - p.r * 0.35, p.y - p.r * 0.4, p.r * 0.1, p.x, p.y, p.r);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 0.7, 0.86, 0.89, 0.94);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.68, 0.72, 0.8);
    cairo_set_source(cr, g);
    cairo_arc(cr, p.x, p.y, p.r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

KeyOptions CloudKey() {
  return {
      .key = kKeyBlack, .alphaThreshold = 110, .backdrop = {120, 126, 140}, .minBrightness = 60};
}

}  // namespace

Image DrawCloudSheet() {
  Canvas canvas(160, 640);
  for (int i = 0; i < 4; ++i) {
    cairo_save(canvas.Cr());
    cairo_translate(canvas.Cr(), 6, i * 160 + 20);
    PaintCloud(canvas.Cr(), 146, 120, 700 + static_cast<uint64_t>(i));
    cairo_restore(canvas.Cr());
  }
  return ToKeyed(canvas, CloudKey());
}

Image DrawCloud() {
  Canvas canvas(256, 128);
  cairo_translate(canvas.Cr(), 8, 6);
  PaintCloud(canvas.Cr(), 236, 110, 799);
  return ToKeyed(canvas, CloudKey());
}

}  // namespace picturegen
