// Colour-keyed sprite sets: the masks are worked out once with the blit's colour conversions,
// so drawing a cell is two blits.

#include "drawing/sprites.h"

#include "drawing/release_lists.h"

namespace drawing {
namespace {

// A w x h monochrome mask surface, on the release lists like every other.
gdi::Hdc CreateMaskDC(game::Game& g, int32_t w, int32_t h) {
  const gdi::Hdc dc = gdi::CreateCompatibleDC(gdi::kNullHandle);
  g.drawing.DCList.push_back(dc);
  const gdi::HBitmap bitmap = gdi::CreateBitmap(w, h, 1, 1, nullptr);
  g.drawing.GdiObjectList.push_back(bitmap);
  gdi::SelectObject(dc, bitmap);
  return dc;
}

}  // namespace

TSpriteSet LoadSprite(game::Game& g, const std::string& fileName, int32_t w, int32_t h,
                      gdi::ColorRef keyColour) {
  // 1-2. The sheet, with the key colour as background so that the blit to monochrome picks it.
  const gdi::Hdc img = LoadBitmapDC(g, fileName);
  const gdi::ColorRef old = gdi::SetBkColor(img, keyColour);

  // 3-4. m1: 1 where the sheet has the key colour.
  const gdi::Hdc m1 = CreateMaskDC(g, w, h);
  gdi::BitBlt(m1, 0, 0, w, h, img, 0, 0, gdi::SRCCOPY);

  // 5-6. m2: its inverse, 1 where opaque.
  const gdi::Hdc m2 = CreateMaskDC(g, w, h);
  gdi::BitBlt(m2, 0, 0, w, h, m1, 0, 0, gdi::NOTSRCCOPY);

  // 7-8. Back to white before m2 arrives as white (opaque) and black (key): the key turns black.
  gdi::SetBkColor(img, old);
  gdi::BitBlt(img, 0, 0, w, h, m2, 0, 0, gdi::SRCAND);

  // 9-10. The colour mask: white over the key colour, black over the opaque pixels.
  const gdi::Hdc cm = CreateBufferDC(g, w, h);
  gdi::BitBlt(cm, 0, 0, w, h, m1, 0, 0, gdi::SRCCOPY);

  // 11. m1 has served; its handles stay on the lists until exit.
  gdi::DeleteDC(m1);

  // 12.
  return TSpriteSet{img, m2, cm};
}

void DrawSprite(gdi::Hdc hdc, int32_t x, int32_t y, int32_t w, int32_t h, const TSpriteSet& spr,
                int32_t sx, int32_t sy) {
  gdi::BitBlt(hdc, x, y, w, h, spr.MaskDC, sx, sy, gdi::SRCAND);
  gdi::BitBlt(hdc, x, y, w, h, spr.ImageDC, sx, sy, gdi::SRCPAINT);
}

void DrawSpriteSilhouette(gdi::Hdc hdc, int32_t x, int32_t y, int32_t w, int32_t h,
                          const TSpriteSet& spr, int32_t sx, int32_t sy) {
  gdi::BitBlt(hdc, x, y, w, h, spr.MaskDC, sx, sy, gdi::SRCAND);
  // The monochrome mask arrives in hdc's colours: its background over the opaque pixels.
  gdi::BitBlt(hdc, x, y, w, h, spr.InvMaskDC, sx, sy, gdi::SRCPAINT);
}

}  // namespace drawing
