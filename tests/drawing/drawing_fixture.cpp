/*
 * Builds a screen DC and a back buffer compatible with it, hands both to the game's drawing state,
 * and frees them at the end; its helpers read or fill pixels one by one.
 */
#include "drawing/drawing_fixture.h"

namespace drawingtest {

DrawingWorld::DrawingWorld() {
  g.drawing.BmpDir = bmp.Folder();
  g.drawing.ScreenDC = gdi::CreateCompatibleDC(gdi::kNullHandle);
  // Made directly, not through the release lists, so that the lists start empty.
  back = gdi::CreateCompatibleDC(g.drawing.ScreenDC);
  backBitmap_ = gdi::CreateCompatibleBitmap(g.drawing.ScreenDC, kBackWidth, kBackHeight);
  backDefault_ = gdi::SelectObject(back, backBitmap_);
  testsupport::SetPicture2Colours(back);
  g.drawing.BackBufferDC = back;
}

DrawingWorld::~DrawingWorld() {
  // The DC goes before its bitmap, because a bitmap can't be deleted while a DC still has it
  // selected.
  gdi::DeleteDC(back);
  gdi::DeleteObject(backBitmap_);
  gdi::DeleteDC(g.drawing.ScreenDC);
}

std::vector<gdi::ColorRef> DrawingWorld::Pixels(gdi::Hdc dc, int32_t x, int32_t y, int32_t w,
                                                int32_t h) {
  std::vector<gdi::ColorRef> out;
  for (int32_t j = 0; j < h; ++j) {
    for (int32_t i = 0; i < w; ++i) {
      out.push_back(gdi::GetPixel(dc, x + i, y + j));
    }
  }
  return out;
}

void DrawingWorld::FillBack(gdi::ColorRef color) {
  for (int32_t y = 0; y < kBackHeight; ++y) {
    for (int32_t x = 0; x < kBackWidth; ++x) {
      gdi::SetPixel(back, x, y, color);
    }
  }
}

}  // namespace drawingtest
