// The game-over caption (rows 0 to 79) and the clear caption (rows 80 to 159).
#include <algorithm>

#include "pictures/art.h"
#include "pictures/sheets.h"

namespace picturegen {

namespace {

// The largest size at which the text fits the box.
double FitSize(cairo_t* cr, const char* text, double maxWidth, double maxHeight) {
  cairo_save(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  double size = 80;
  for (; size > 8; size -= 1) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    if (ext.width <= maxWidth && ext.height <= maxHeight) break;
  }
  cairo_restore(cr);
  return size;
}

void Band(cairo_t* cr, const char* text, double top, Rgb light, Rgb dark, Rgb glow) {
  const double size = FitSize(cr, text, 370, 50);
  // A coloured halo behind the letters, then a dark outline and the gradient fill.
  PaintCaption(cr, text, size, 200, top + 40, glow, glow, glow, 7.0);
  PaintCaption(cr, text, size, 200, top + 40, light, dark, Rgb{16, 10, 24}, 3.0);
}

}  // namespace

Image DrawCaptionSheet() {
  Canvas canvas(drawing::kCaptionSheet.width, drawing::kCaptionSheet.height);
  cairo_t* cr = canvas.Cr();
  Band(cr, "GAME OVER", 0, Rgb{255, 236, 220}, Rgb{220, 40, 30}, Rgb{120, 20, 30});
  Band(cr, "STAGE CLEAR", 80, Rgb{255, 255, 230}, Rgb{255, 170, 20}, Rgb{40, 110, 200});
  return ToKeyed(
      canvas,
      {.key = RgbOf(drawing::kCaptionSheet.key), .alphaThreshold = 100, .backdrop = {16, 10, 24}});
}

}  // namespace picturegen
