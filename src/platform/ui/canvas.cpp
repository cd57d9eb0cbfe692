/*
 * Turns rectangles, alpha surfaces and raster bitmaps into writes on a 32-bit pixel buffer that
 * the caller owns. Fill, DrawSurface and DrawBitmap first cut their target with Drawable, then
 * reach the pixels through Row; leaving out the cut would let a row loop run outside the buffer.
 * Outline and Edge are built from Fill and so are cut the same way. The clip stack is the one
 * thing that changes between calls, so a PushClip without its PopClip narrows all later drawing on
 * that canvas.
 */
#include "platform/ui/canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/ui/pixel_rows.h"

namespace ui {

namespace {

uint32_t InLayout(gdi::ColorRef color, PixelLayout layout) {
  const uint32_t rgb = color & 0x00FFFFFFu;
  return layout == PixelLayout::RedLow ? rgb : SwapRedBlue(rgb);
}

// The source over the target by its alpha, in 256ths and rounded down: the blend of SDL's own
// blitters, so that text looks the same wherever it is drawn.
constexpr uint32_t Mix(uint32_t s, uint32_t d, uint32_t a) { return (s * a + d * (256 - a)) >> 8; }

// A source pixel 0xAARRGGBB over a target pixel in the given layout.
uint32_t Blend(uint32_t source, uint32_t target, PixelLayout layout) {
  const uint32_t a = source >> 24;
  const uint32_t sr = (source >> 16) & 0xFFu;
  const uint32_t sg = (source >> 8) & 0xFFu;
  const uint32_t sb = source & 0xFFu;
  const uint32_t redShift = layout == PixelLayout::RedLow ? 0 : 16;
  // The two shifts always add up to 16, so one expression serves both layouts: red 0 and blue 16,
  // or red 16 and blue 0. Green stays at 8.
  const uint32_t blueShift = 16 - redShift;
  const uint32_t r = Mix(sr, (target >> redShift) & 0xFFu, a);
  const uint32_t g = Mix(sg, (target >> 8) & 0xFFu, a);
  const uint32_t b = Mix(sb, (target >> blueShift) & 0xFFu, a);
  return (r << redShift) | (g << 8) | (b << blueShift);
}

}  // namespace

// The bounds are the buffer seen from the client side, hence the negated origin. With originX 10
// and width 200 the drawable client x runs from -10 to 189, which lands on buffer columns 0 to
// 199.
Canvas::Canvas(uint32_t* pixels, int32_t pitch, int32_t width, int32_t height, int32_t originX,
               int32_t originY, PixelLayout layout)
    : pixels_(pixels),
      pitch_(pitch),
      bounds_{-originX, -originY, width, height},
      originX_(originX),
      originY_(originY),
      layout_(layout) {}

// Points at client x 0 of the row, so callers add a client x that Drawable has already cut. The
// cast comes before the multiplication to keep the offset from overflowing 32 bits.
uint32_t* Canvas::Row(int32_t clientY) const {
  return pixels_ + static_cast<ptrdiff_t>(clientY + originY_) * pitch_ + originX_;
}

// Looking at the top clip is enough, because PushClip stores each clip already cut by the ones
// below it. The buffer bounds are applied here every time, since clips are not cut to them.
PixelRect Canvas::Drawable(const PixelRect& rect) const {
  const PixelRect inside = Intersect(rect, bounds_);
  return clips_.empty() ? inside : Intersect(inside, clips_.back());
}

void Canvas::Fill(const PixelRect& rect, gdi::ColorRef color) {
  const PixelRect r = Drawable(rect);
  if (IsEmpty(r)) return;
  const uint32_t value = InLayout(color, layout_);
  for (int32_t y = r.y; y < r.y + r.h; ++y) std::fill_n(Row(y) + r.x, r.w, value);
}

void Canvas::DrawSurface(SDL_Surface* surface, int32_t x, int32_t y) {
  if (surface == nullptr) return;
  SDL_Surface* argb = surface;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888)
    argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (argb == nullptr) return;
  const PixelRect r = Drawable(PixelRect{x, y, argb->w, argb->h});
  if (!IsEmpty(r) && SDL_LockSurface(argb) == 0) {
    for (int32_t row = r.y; row < r.y + r.h; ++row) {
      // The source offset is how much was cut off at the top and left: drawn at x -5 with the cut
      // starting at 0, copying begins at source column 5. The surface's pitch counts bytes, so the
      // row is found before the cast to pixels.
      const auto* from =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                            static_cast<ptrdiff_t>(row - y) * argb->pitch) +
          (r.x - x);
      uint32_t* to = Row(row) + r.x;
      for (int32_t i = 0; i < r.w; ++i) {
        const uint32_t a = from[i] >> 24;
        // Full alpha is copied because Mix divides by 256: 255 over 0 at alpha 255 would give 254.
        // Alpha 0 would leave the colour as it is, so it is skipped.
        if (a == 255)
          to[i] = layout_ == PixelLayout::RedHigh ? from[i] & 0x00FFFFFFu : SwapRedBlue(from[i]);
        else if (a != 0)
          to[i] = Blend(from[i], to[i], layout_);
      }
    }
    SDL_UnlockSurface(argb);
  }
  // Only the converted copy is freed; a surface already in ARGB8888 is the caller's own.
  if (argb != surface) SDL_FreeSurface(argb);
}

void Canvas::DrawBitmap(gdi::HBitmap bitmap, int32_t x, int32_t y) {
  gdi::BitmapInfo info;
  int32_t stride = 0;
  const uint32_t* pixels = gdi::GetBitmapPixels32(bitmap, stride);
  if (pixels == nullptr || !gdi::GetBitmapInfo(bitmap, info)) return;
  const PixelRect r = Drawable(PixelRect{x, y, info.width, info.height});
  if (IsEmpty(r)) return;
  for (int32_t row = r.y; row < r.y + r.h; ++row) {
    // Here the stride counts pixels, not bytes, as it is added to a 32-bit pointer.
    const uint32_t* from = pixels + static_cast<ptrdiff_t>(row - y) * stride + (r.x - x);
    uint32_t* to = Row(row) + r.x;
    if (layout_ == PixelLayout::RedLow)
      std::memcpy(to, from, static_cast<size_t>(r.w) * sizeof(uint32_t));
    else
      CopyRowSwappingRedBlue(to, from, r.w);
  }
  if (layout_ == PixelLayout::RedHigh) FinishStreamedRows();
}

// A clip that misses the current one is pushed as an empty rectangle, which blocks all drawing
// until it is popped. The push must still happen, or the matching PopClip would remove an outer
// clip.
void Canvas::PushClip(const PixelRect& rect) {
  clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
}

void Canvas::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

void Canvas::Outline(const PixelRect& rect, gdi::ColorRef color) { Edge(rect, color, color); }

void Canvas::Edge(const PixelRect& rect, gdi::ColorRef topLeft, gdi::ColorRef bottomRight) {
  // Without this check a rectangle of height 0 would still get lines one pixel high.
  if (rect.w <= 0 || rect.h <= 0) return;
  Fill(PixelRect{rect.x, rect.y, rect.w, 1}, topLeft);
  Fill(PixelRect{rect.x, rect.y, 1, rect.h}, topLeft);
  // Drawn after the top and left lines, so the top right and bottom left corners take the
  // bottomRight colour.
  Fill(PixelRect{rect.x, rect.y + rect.h - 1, rect.w, 1}, bottomRight);
  Fill(PixelRect{rect.x + rect.w - 1, rect.y, 1, rect.h}, bottomRight);
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  const int32_t left = std::max(a.x, b.x);
  const int32_t top = std::max(a.y, b.y);
  const int32_t right = std::min(a.x + a.w, b.x + b.w);
  const int32_t bottom = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that only touch count as not meeting. For spans 0 to 10 and 20 to 30, left is 20
  // and right is 10, and the size becomes 0 instead of -10.
  if (right <= left || bottom <= top) return PixelRect{left, top, 0, 0};
  return PixelRect{left, top, right - left, bottom - top};
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  // An empty rectangle must not count by its position: joining an empty one at 0,0 with a 10 x 10
  // one at 50,50 would otherwise give 60 x 60.
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  const int32_t left = std::min(a.x, b.x);
  const int32_t top = std::min(a.y, b.y);
  return PixelRect{left, top, std::max(a.x + a.w, b.x + b.w) - left,
                   std::max(a.y + a.h, b.y + b.h) - top};
}

bool IsEmpty(const PixelRect& r) { return r.w <= 0 || r.h <= 0; }

bool Contains(const PixelRect& outer, const PixelRect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace ui
