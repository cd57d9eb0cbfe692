// quillon_contact_sheet <runtime-dir> <out.png>: every picture of the game on the game's dark
// grey, the background map laid out from its tiles, and two made-up scenes of play, in one PNG
// for review.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "assets_pictures/picture_file.h"
#include "assets_pictures/picture_table.h"
#include "stage/background_map.h"

namespace assets_pictures {
namespace {

// Turns a picture into a cairo image with its key colour cut out. A pixel equal to the key becomes
// 0, fully transparent; the rest get alpha 255, so cairo's premultiplied format needs no scaling
// of the colours. With the key (0, 0, 255), pure blue gives 0 and pure red gives 0xFFFF0000.
// Without a key the whole picture is opaque. The caller owns the surface and must destroy it.
cairo_surface_t* ToSurface(const Pixels& p, const std::optional<KeyColour>& key) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      const uint8_t* c = p.At(x, y);
      const bool clear = key && c[0] == key->r && c[1] == key->g && c[2] == key->b;
      const uint32_t argb = clear ? 0u
                                  : 0xFF000000u | (static_cast<uint32_t>(c[0]) << 16) |
                                        (static_cast<uint32_t>(c[1]) << 8) | c[2];
      // ARGB32 is a 32-bit integer in the machine's own byte order, so the value is copied whole
      // rather than byte by byte.
      std::memcpy(data + y * stride + x * 4, &argb, 4);
    }
  }
  // The pixels were written behind cairo's back; it must be told before it draws from the surface.
  cairo_surface_mark_dirty(s);
  return s;
}

void Label(cairo_t* cr, double x, double y, const std::string& text) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 13);
  cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

// Draws cell n of a sheet with its top-left corner at (x, y).
void Cell(cairo_t* cr, cairo_surface_t* sheet, int cellW, int cellH, int columns, int n, double x,
          double y) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, cellW, cellH);
  cairo_clip(cr);
  // Shifts the whole sheet so that cell n lands on the clip rectangle, which hides its neighbours.
  // Cell 8 of a sheet with six 64-pixel columns is column 2, row 1, so the sheet starts at (x -
  // 128, y - 64).
  cairo_set_source_surface(cr, sheet, x - (n % columns) * cellW, y - (n / columns) * cellH);
  cairo_paint(cr);
  cairo_restore(cr);
}

// Rows wrap round at the end of the map, so firstRow + rows may run past it. Columns do not wrap
// and must stay within the map's width. Tiles come from a sheet of 20 columns: tile 45 is column
// 5, row 2.
void LayMap(cairo_t* cr, cairo_surface_t* tiles, double x, double y, int firstRow, int rows,
            int columns) {
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const int t = stage::BackgroundMap[static_cast<size_t>((firstRow + r) % stage::kMapRows)]
                                        [static_cast<size_t>(c)];
      Cell(cr, tiles, 32, 32, 20, t, x + c * 32, y + r * 32);
    }
  }
}

}  // namespace
}  // namespace assets_pictures

// Returns 2 for a wrong argument count and 1 when a picture cannot be read or the PNG cannot be
// written.
int main(int argc, char** argv) {
  using namespace assets_pictures;
  if (argc != 3) {
    std::fprintf(stderr, "usage: quillon_contact_sheet <runtime-dir> <out.png>\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  std::map<std::string, cairo_surface_t*> pics;
  for (const auto& spec : Pictures()) {
    const auto path = root / (spec.embedded ? "embedded" : "bmp") / spec.name;
    auto pixels = ReadPicture(path);
    if (!pixels) {
      std::fprintf(stderr, "cannot read %s\n", path.c_str());
      return 1;
    }
    // Both the flow and the scenes look surfaces up here by file name. A name that is not in the
    // table would insert a null surface instead of failing.
    pics[spec.name] = ToSurface(*pixels, spec.key);
  }

  constexpr int kFlowWidth = 1400;
  constexpr int kMapX = kFlowWidth + 40;
  // 1280 pixels hold 40 map tiles of 32, with a margin of 20 to their right.
  constexpr int kWidth = kMapX + 1280 + 20;
  constexpr int kHeight = 3500;
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  cairo_t* cr = cairo_create(out);
  cairo_set_source_rgb(cr, 64 / 255.0, 64 / 255.0, 64 / 255.0);
  cairo_paint(cr);

  // Every picture, small ones doubled, flowing left to right.
  double x = 20, y = 20, rowHeight = 0;
  for (const auto& spec : Pictures()) {
    // Both sides must be at most 200 to be doubled: Jiki.bmp at 96 x 96 is drawn 192 x 192, while
    // teki0.bmp at 384 x 256 keeps its size.
    const double scale = spec.width <= 200 && spec.height <= 200 ? 2.0 : 1.0;
    const double w = spec.width * scale, h = spec.height * scale + 22;
    // A new row starts below the tallest picture of the row just finished, so rows of mixed
    // heights do not overlap.
    if (x + w > kFlowWidth) {
      x = 20;
      y += rowHeight + 14;
      rowHeight = 0;
    }
    Label(cr, x, y + 14, std::string(spec.name) + (scale > 1 ? " (x2)" : ""));
    cairo_save(cr);
    cairo_translate(cr, x, y + 22);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, pics[spec.name], 0, 0);
    // The filter belongs to the current source pattern, so it has to be set after the source.
    // Nearest keeps doubled pixels sharp.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    x += w + 20;
    rowHeight = std::max(rowHeight, h);
  }
  y += rowHeight + 30;

  // A scene over the farmland: fighters circling, drones, fallers, shots, items, the ship.
  Label(cr, 20, y, "Play over the farmland");
  const double sx = 20, sy = y + 10;
  cairo_save(cr);
  cairo_rectangle(cr, sx, sy, 640, 480);
  cairo_clip(cr);
  // 16 rows are 512 pixels high; the clip trims them to the scene's 480.
  LayMap(cr, pics["BG.bmp"], sx, sy, 30, 16, 20);
  for (int i = 0; i < 6; ++i) {
    const double a = i * 0.55;
    // Places the fighters on a circle of radius 122 about (320, 150); the -32 centres the 64-pixel
    // cell. Fighter 0 is at the bottom, centred on (320, 272).
    Cell(cr, pics["teki0.bmp"], 64, 64, 6, (i * 4) % 24, sx + 320 - 122 * std::sin(a) - 32,
         sy + 150 + 122 * std::cos(a) - 32);
  }
  for (int i = 0; i < 5; ++i)
    Cell(cr, pics["teki2.bmp"], 32, 32, 6, i * 5, sx + 60 + i * 110, sy + 300);
  for (int i = 0; i < 3; ++i)
    Cell(cr, pics["teki3.bmp"], 32, 32, 9, i * 6, sx + 520 + i * 36, sy + 60 + i * 90);
  Cell(cr, pics["teki4.bmp"], 64, 64, 6, 2, sx + 420, sy + 330);
  for (int k = 0; k < 3; ++k) Cell(cr, pics["pu.bmp"], 36, 36, 3, k, sx + 80 + k * 50, sy + 400);
  Cell(cr, pics["bk3.bmp"], 64, 64, 15, 3, sx + 200, sy + 200);
  Cell(cr, pics["bk1.bmp"], 36, 36, 10, 2, sx + 500, sy + 250);
  Cell(cr, pics["Jiki.bmp"], 32, 32, 3, 1, sx + 304, sy + 420);
  cairo_restore(cr);

  // The boss fully lowered, a few parts shot away, its core open.
  Label(cr, 680, y, "The boss");
  const double bx = 680, by = y + 10;
  cairo_save(cr);
  cairo_rectangle(cr, bx, by, 700, 640);
  cairo_clip(cr);
  LayMap(cr, pics["BG.bmp"], bx, by, 4, 20, 22);
  // The boss is put together on a surface of its own in local coordinates, then placed in the
  // scene as one picture.
  cairo_surface_t* work = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 512, 512);
  cairo_t* wc = cairo_create(work);
  cairo_set_source_surface(wc, pics["boss.bmp"], 0, 0);
  cairo_paint(wc);
  for (int c = 0; c < 16; ++c) {
    for (int r = 0; r < 16; ++r) {
      // Row 0 is at the bottom, as cells are drawn at 480 - r * 32. The core opening is thus x 192
      // to 320, y 0 to 128, and the 96-pixel core drawn at (208, 16) sits in its middle.
      const bool core = c >= 6 && c <= 9 && r >= 12;
      // A fixed formula picks the missing parts, so the picture is the same on each run: column 1,
      // row 5 gives 22, a multiple of 11, and is left out.
      const bool gone = (c * 7 + r * 3) % 11 == 0 || (r < 2 && c > 3 && c < 9);
      if (core || gone) continue;
      Cell(wc, pics["bossc.bmp"], 32, 32, 2, (c * 5 + r * 3) % 9 == 0 ? 1 : 0, c * 32,
           480 - r * 32);
    }
  }
  Cell(wc, pics["bossi.bmp"], 96, 96, 14, 6, 208, 16);
  cairo_destroy(wc);
  // 94 centres the 512-pixel boss in the 700-pixel scene.
  cairo_set_source_surface(cr, work, bx + 94, by);
  cairo_paint(cr);
  // Cairo counts references: cr keeps the surface alive for as long as it is its source.
  cairo_surface_destroy(work);
  for (int i = 0; i < 3; ++i)
    Cell(cr, pics["teki4.bmp"], 64, 64, 6, i * 2, bx + 250 + i * 60, by + 140 + i * 70);
  Cell(cr, pics["bk5.bmp"], 64, 64, 16, 4, bx + 200, by + 420);
  Cell(cr, pics["bk2.bmp"], 128, 128, 10, 2, bx + 430, by + 380);
  Cell(cr, pics["Jiki.bmp"], 32, 32, 3, 0, bx + 330, by + 580);
  Cell(cr, pics["text.bmp"], 400, 80, 1, 0, bx + 150, by + 540);
  cairo_restore(cr);

  // The whole background map, laid out as the game's strip.
  Label(cr, kMapX, 14, "Background map (60 x 40 tiles)");
  LayMap(cr, pics["BG.bmp"], kMapX, 20, 0, stage::kMapRows, stage::kMapColumns);

  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(out, argv[2]) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(out);
  for (auto& [name, s] : pics) cairo_surface_destroy(s);
  // Cairo may drop its static data only once its surfaces and contexts are gone, and its cached
  // fonts must go before fontconfig shuts down.
  cairo_debug_reset_static_data();
  FcFini();
  return ok ? 0 : 1;
}
