#include "stage/background.h"

#include "combat/geometry.h"
#include "drawing/release_lists.h"
#include "stage/background_map.h"

namespace stage {
namespace {

constexpr int32_t kTile = 32;
constexpr int32_t kSheetColumns = 20;

}  // namespace

gdi::Hdc BuildBackground(game::Game& g) {
  // The sheet stays on the release lists until exit, like the strip.
  const gdi::Hdc sheet = drawing::LoadBitmapDC(g, "BG.bmp");
  const gdi::Hdc strip = drawing::CreateBufferDC(g, g.shell.PlayWidth, kStripHeight);
  // Tiles past the strip's right edge are clipped; right of 1280 the new buffer stays black.
  for (int32_t c = 1; c <= kMapColumns; ++c) {
    for (int32_t r = 1; r <= kMapRows; ++r) {
      const int32_t t = BackgroundMap[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)];
      const game::TPoint src = combat::TileOrigin(t, kSheetColumns, kTile);
      gdi::BitBlt(strip, (c - 1) * kTile, (r - 1) * kTile, kTile, kTile, sheet, src.X, src.Y,
                  gdi::SRCCOPY);
    }
  }
  return strip;
}

void ScrollBackground(game::Game& g) {
  const gdi::Hdc back = g.drawing.BackBufferDC;
  const gdi::Hdc strip = g.shell.BackgroundDC;
  const int32_t w = g.shell.PlayWidth;
  const int32_t y = g.stage.BgScroll % kStripHeight;
  // Strip row (s - y) mod 1920 lands on back-buffer row s.
  if (g.shell.PlayHeight - y > 0) {
    gdi::BitBlt(back, 0, y, w, g.shell.PlayHeight - y, strip, 0, 0, gdi::SRCCOPY);
  }
  g.stage.BgScroll += 1;
  if (y != 0) {
    gdi::BitBlt(back, 0, 0, w, y, strip, 0, kStripHeight - y, gdi::SRCCOPY);
  }
}

}  // namespace stage
