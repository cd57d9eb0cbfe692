// Off-screen surfaces, pictures, pens and brushes, each handle recorded on a release list the
// moment it is made and freed only by the release at exit.

#include "drawing/release_lists.h"

#include "game/numbers.h"

namespace drawing {

gdi::Hdc CreateBufferDC(game::Game& g, double w, double h) {
  const gdi::Hdc dc = gdi::CreateCompatibleDC(g.drawing.ScreenDC);
  g.drawing.DCList.push_back(dc);
  // Compatible with the screen, not with dc: a new DC holds a monochrome bitmap.
  const gdi::HBitmap bitmap = gdi::CreateCompatibleBitmap(
      g.drawing.ScreenDC, game::RoundHalfEven(w), game::RoundHalfEven(h));
  g.drawing.GdiObjectList.push_back(bitmap);
  gdi::SelectObject(dc, bitmap);
  return dc;
}

gdi::Hdc LoadBitmapDC(game::Game& g, const std::string& fileName) {
  const gdi::Hdc dc = gdi::CreateCompatibleDC(g.drawing.ScreenDC);
  g.drawing.DCList.push_back(dc);
  const gdi::HBitmap bitmap = gdi::LoadImageFromFile(g.drawing.BmpDir + fileName);
  g.drawing.GdiObjectList.push_back(bitmap);  // null too, when the picture did not load
  gdi::SelectObject(dc, bitmap);
  return dc;
}

gdi::HPen CreatePenTracked(game::Game& g, int32_t style, int32_t width, gdi::ColorRef colour) {
  const gdi::HPen pen = gdi::CreatePen(style, width, colour);
  g.drawing.GdiObjectList.push_back(pen);
  return pen;
}

gdi::HBrush CreateBrushTracked(game::Game& g, gdi::ColorRef colour) {
  const gdi::HBrush brush = gdi::CreateSolidBrush(colour);
  g.drawing.GdiObjectList.push_back(brush);
  return brush;
}

void DeleteAllDCs(game::Game& g) {
  for (const gdi::Hdc dc : g.drawing.DCList) {
    gdi::DeleteDC(dc);  // fails for a DC deleted before; that is expected
  }
  g.drawing.DCList = {};
}

void DeleteAllGdiObjects(game::Game& g) {
  for (const gdi::HGdiObj object : g.drawing.GdiObjectList) {
    gdi::DeleteObject(object);  // fails for null entries and objects still selected
  }
  g.drawing.GdiObjectList = {};
}

}  // namespace drawing
