/*
 * Draws the pieces the pictures share as Cairo calls on the caller's context. The path helpers
 * only lay down a path and the gradient helper only sets the source, so the caller fills or
 * strokes afterwards. A fireball is layered back to front as shock ring, puffs, hot heart and
 * sparks, with FireColour turning a cooling value into a colour for all but the ring. Nothing is
 * kept between calls: the layout comes from the caller's generator and the stage of burning from
 * age.
 */
#include <algorithm>
#include <cmath>
#include <iterator>

#include "pictures/art.h"

namespace picturegen {

// Adds to the path cr already holds instead of clearing it, so several shapes can share one fill.
// An empty list adds nothing, since closing without a current point has no effect.
void PolyPath(cairo_t* cr, const std::vector<std::pair<double, double>>& points) {
  cairo_new_sub_path(cr);
  bool first = true;
  for (const auto& [x, y] : points) {
    if (first) {
      cairo_move_to(cr, x, y);
      first = false;
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
}

void MirroredPath(cairo_t* cr, const std::vector<std::pair<double, double>>& rightHalf) {
  std::vector<std::pair<double, double>> all = rightHalf;
  for (auto it = rightHalf.rbegin(); it != rightHalf.rend(); ++it) {
    // Going back through the points keeps the outline running one way round. A point on the axis
    // is its own mirror and is skipped: (0, -10), (5, 0), (0, 10) gains just (-5, 0).
    if (it->first != 0.0) all.emplace_back(-it->first, it->second);
  }
  PolyPath(cr, all);
}

void SetVerticalGradient(cairo_t* cr, double y0, double y1, Rgb c0, Rgb c1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, c0.r / 255.0, c0.g / 255.0, c0.b / 255.0);
  cairo_pattern_add_color_stop_rgb(p, 1, c1.r / 255.0, c1.g / 255.0, c1.b / 255.0);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void PaintCaption(cairo_t* cr, const char* text, double size, double cx, double cy, Rgb top,
                  Rgb bottom, Rgb outline, double outlineWidth) {
  cairo_save(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text, &ext);
  // The ink begins x_bearing away from the pen, so subtracting the bearing centres the visible
  // ink; y works the same way.
  const double x = cx - ext.width / 2 - ext.x_bearing;
  const double y = cy - ext.height / 2 - ext.y_bearing;
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetRgb(cr, outline);
  // Doubled because the fill below covers the half of the stroke inside the letters, leaving
  // outlineWidth showing outside.
  cairo_set_line_width(cr, outlineWidth * 2);
  cairo_stroke_preserve(cr);
  SetVerticalGradient(cr, cy - ext.height / 2, cy + ext.height / 2, top, bottom);
  cairo_fill(cr);
  cairo_restore(cr);
}

namespace {

Rgb FireColour(double s) {
  struct Stop {
    double at;
    Rgb c;
  };
  static constexpr Stop kStops[] = {{0.0, {255, 255, 240}}, {0.16, {255, 240, 150}},
                                    {0.34, {255, 180, 60}}, {0.52, {240, 100, 30}},
                                    {0.68, {160, 60, 36}},  {0.82, {100, 78, 70}},
                                    {1.0, {78, 74, 72}}};
  if (s <= 0) return kStops[0].c;
  for (size_t i = 1; i < std::size(kStops); ++i) {
    if (s <= kStops[i].at) {
      // For s = 0.25, between the stops at 0.16 and 0.34, t is 0.09 / 0.18 = 0.5, an even mix of
      // the two.
      const double t = (s - kStops[i - 1].at) / (kStops[i].at - kStops[i - 1].at);
      return Mix(kStops[i - 1].c, kStops[i].c, t);
    }
  }
  return kStops[std::size(kStops) - 1].c;
}

}  // namespace

// Expects age from 0 to 1; past 1 the cloud would outgrow radius. Source, line width and line cap
// stay changed on cr, so callers save and restore around it as DrawExplosionSheet does.
void PaintFireball(cairo_t* cr, double radius, double age, ArtRandom& rng, FireballStyle style) {
  // Fast growth at first, then the cloud hangs and thins.
  const double grow = 1.0 - std::pow(1.0 - age, 3.0);
  // At age 0 the cloud has 0.32 of radius; at 0.5 grow is already 0.875, which gives 0.915.
  const double r = radius * (0.32 + 0.68 * grow);
  // Smoke thins in the last third: puffs shrink and lose their cover.
  const double fade = age < style.fadeStart
                          ? 1.0
                          : std::max(0.0, 1.0 - (age - style.fadeStart) / (1.0 - style.fadeStart));
  // A shock ring races out in the first frames.
  if (age > 0.0 && age < 0.3) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, radius * (0.55 + age * 1.4) * 0.95 - 1, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 0.95, 0.75, 0.9 - age * 2.5);
    cairo_set_line_width(cr, std::max(1.2, radius * 0.06));
    cairo_stroke(cr);
  }
  // Puffs keep their layout over the whole animation because the caller seeds rng the same
  // way for each frame.
  constexpr int kPuffs = 13;
  for (int i = 0; i < kPuffs; ++i) {
    const double angle = rng.Range(0, 2 * M_PI);
    // Puff 0 sits in the centre. For the others dist and size each stop at 0.5, so no puff reaches
    // past r.
    const double dist = i == 0 ? 0.0 : rng.Range(0.2, 0.5);
    const double size = i == 0 ? 0.6 : rng.Range(0.34, 0.5);
    const double delay = rng.Range(-0.06, 0.1);
    // Outer puffs cool first.
    const double s = std::clamp(age * style.cooling + delay + dist * 0.35, 0.0, 1.0);
    const double px = std::cos(angle) * dist * r;
    const double py = std::sin(angle) * dist * r;
    const double pr = size * r * (0.45 + 0.55 * fade);
    if (pr < 0.8) continue;
    const Rgb inner = FireColour(s);
    const Rgb outer = FireColour(std::min(1.0, s + 0.18));
    const double cover = 0.35 + 0.65 * fade;
    cairo_pattern_t* p = cairo_pattern_create_radial(px - pr * 0.2, py - pr * 0.2, 0, px, py, pr);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r / 255.0, inner.g / 255.0, inner.b / 255.0,
                                      cover);
    cairo_pattern_add_color_stop_rgba(p, 0.8, outer.r / 255.0, outer.g / 255.0, outer.b / 255.0,
                                      cover);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r / 255.0, outer.g / 255.0, outer.b / 255.0, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, px, py, pr, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  // The white-hot heart, gone by the middle of the animation.
  if (age < 0.5) {
    const double heat = 1.0 - age / 0.5;
    const double hr = r * (0.62 - 0.3 * age);
    const Rgb c = FireColour(0.1 + age * 0.5);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, hr);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.96, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.97, 0.7, heat);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r / 255.0, c.g / 255.0, c.b / 255.0, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, hr, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  // Sparks fly out in the first frames.
  constexpr int kSparks = 10;
  for (int i = 0; i < kSparks; ++i) {
    const double angle = rng.Range(0, 2 * M_PI);
    const double reach = rng.Range(0.75, 1.0);
    // Tested after both draws, so a call takes the same number of random values at every age.
    if (age > 0.4) continue;
    // At age 0.4 the outer end is at 0.98 * 0.97, about 0.95 of radius at full reach, so sparks
    // stay inside the frame.
    const double d1 = radius * (0.5 + age * 1.2) * reach * 0.97;
    const double d0 = d1 - radius * 0.22 * (1 - age * 2);
    SetRgb(cr, FireColour(0.08 + age), 1.0 - age * 1.6);
    cairo_set_line_width(cr, std::max(1.2, radius * 0.05));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, std::cos(angle) * d0, std::sin(angle) * d0);
    cairo_line_to(cr, std::cos(angle) * d1, std::sin(angle) * d1);
    cairo_stroke(cr);
  }
}

}  // namespace picturegen
