#pragma once
// Where a form draws itself: the real window's renderer or an off-screen surface. Rectangles
// are pixels of the form's client area; a clip stack bounds every call.

#include <cstdint>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/ui/controls.h"

struct SDL_Surface;

namespace ui {

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void Fill(const PixelRect& rect, gdi::ColorRef color) = 0;
  // A surface with alpha, cached under `key` until `version` changes.
  virtual void DrawSurface(const void* key, uint64_t version, SDL_Surface* surface, int32_t x,
                           int32_t y) = 0;
  // A bitmap of the raster layer. `fresh` says its pixels changed since the last draw under
  // `key` (a picture box refresh); otherwise a cached copy may be used.
  virtual void DrawBitmap(const void* key, gdi::HBitmap bitmap, bool fresh, int32_t x,
                          int32_t y) = 0;
  // Clips to the intersection with the current clip until the matching PopClip.
  void PushClip(const PixelRect& rect);
  void PopClip();

  // A one-pixel outline just inside rect.
  void Outline(const PixelRect& rect, gdi::ColorRef color);
  // A two-colour edge one pixel wide: top and left in `topLeft`, bottom and right in
  // `bottomRight` (sunken or raised looks).
  void Edge(const PixelRect& rect, gdi::ColorRef topLeft, gdi::ColorRef bottomRight);

 protected:
  // Hands the top of the clip stack to the device; nullptr when the stack is empty.
  virtual void ApplyClip(const PixelRect* clip) = 0;

 private:
  std::vector<PixelRect> clips_;
};

// The intersection of two rectangles (empty when they do not meet).
PixelRect Intersect(const PixelRect& a, const PixelRect& b);

}  // namespace ui
