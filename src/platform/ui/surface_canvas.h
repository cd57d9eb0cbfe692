#pragma once
// A canvas that draws into an SDL surface in the raster layer's pixel layout (0x00BBGGRR):
// the headless screen, and screenshots of forms.

#include "platform/ui/canvas.h"

namespace ui {

class SurfaceCanvas : public Canvas {
 public:
  // Draws into `target` (which stays the caller's), offset by (originX, originY).
  SurfaceCanvas(SDL_Surface* target, int32_t originX, int32_t originY);

  void Fill(const PixelRect& rect, gdi::ColorRef color) override;
  void DrawSurface(const void* key, uint64_t version, SDL_Surface* surface, int32_t x,
                   int32_t y) override;
  void DrawBitmap(const void* key, gdi::HBitmap bitmap, bool fresh, int32_t x, int32_t y) override;

  // A surface in that layout (SDL_PIXELFORMAT_XBGR8888), black.
  static SDL_Surface* NewTarget(int32_t width, int32_t height);

 private:
  void ApplyClip(const PixelRect* clip) override;
  SDL_Surface* target_;
  int32_t originX_;
  int32_t originY_;
};

}  // namespace ui
