#pragma once
// Where a form draws itself: 32-bit pixels in memory (the window's own image, a locked part of
// a texture, or an off-screen picture). Rectangles are pixels of the form's client area; the
// canvas maps them onto its pixels through an origin, and a clip stack bounds every call. Every
// drawing call runs its own row loops, so the same form draws the same pixels on every target.

#include <cstdint>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/ui/controls.h"

struct SDL_Surface;

namespace ui {

// Where red lies in a 32-bit pixel: the raster layer's 0x00BBGGRR, or the 0x00RRGGBB that X
// displays and textures mostly use. The top byte is written 0: targets ignore it.
enum class PixelLayout { RedLow, RedHigh };

class Canvas {
 public:
  // Draws into `pixels` (`width` x `height`, `pitch` pixels a row, staying the caller's); client
  // pixel (x, y) lands on (x + originX, y + originY).
  Canvas(uint32_t* pixels, int32_t pitch, int32_t width, int32_t height, int32_t originX,
         int32_t originY, PixelLayout layout);

  void Fill(const PixelRect& rect, gdi::ColorRef color);
  // A 32-bit surface with straight alpha (SDL_PIXELFORMAT_ARGB8888), blended over what is
  // there: text, drawn once into such a surface and kept.
  void DrawSurface(SDL_Surface* surface, int32_t x, int32_t y);
  // A 32-bit bitmap of the raster layer, copied.
  void DrawBitmap(gdi::HBitmap bitmap, int32_t x, int32_t y);

  // Clips to the intersection with the current clip until the matching PopClip.
  void PushClip(const PixelRect& rect);
  void PopClip();

  // A one-pixel outline just inside rect.
  void Outline(const PixelRect& rect, gdi::ColorRef color);
  // A two-colour edge one pixel wide: top and left in `topLeft`, bottom and right in
  // `bottomRight` (sunken or raised looks).
  void Edge(const PixelRect& rect, gdi::ColorRef topLeft, gdi::ColorRef bottomRight);

 private:
  // The part of a client rectangle that may be drawn: inside the clip and the pixels.
  PixelRect Drawable(const PixelRect& rect) const;
  uint32_t* Row(int32_t clientY) const;

  uint32_t* pixels_;
  int32_t pitch_;
  PixelRect bounds_;  // the pixels, in client coordinates
  int32_t originX_;
  int32_t originY_;
  PixelLayout layout_;
  std::vector<PixelRect> clips_;
};

// The intersection of two rectangles (empty when they do not meet).
PixelRect Intersect(const PixelRect& a, const PixelRect& b);
// The smallest rectangle holding both (either may be empty).
PixelRect Union(const PixelRect& a, const PixelRect& b);
bool IsEmpty(const PixelRect& r);
bool Contains(const PixelRect& outer, const PixelRect& inner);

}  // namespace ui
