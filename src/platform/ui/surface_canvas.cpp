/*
 * Draws fills, ready-made surfaces and bitmaps into an SDL surface that the caller owns. Each call
 * adds the canvas origin to its coordinates, and the clip is shifted in the same way, so the two
 * stay aligned. With a null target the calls do nothing.
 */
#include "platform/ui/surface_canvas.h"

#include <SDL.h>

#include <algorithm>

namespace ui {

SurfaceCanvas::SurfaceCanvas(SDL_Surface* target, int32_t originX, int32_t originY)
    : target_(target), originX_(originX), originY_(originY) {}

SDL_Surface* SurfaceCanvas::NewTarget(int32_t width, int32_t height) {
  // Sizes below 1 become 1, so an empty area still yields a surface. The result may be null;
  // otherwise the caller frees it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height),
                                                        32, SDL_PIXELFORMAT_XBGR8888);
  if (surface != nullptr) SDL_FillRect(surface, nullptr, 0);
  return surface;
}

void SurfaceCanvas::Fill(const PixelRect& rect, gdi::ColorRef color) {
  if (target_ == nullptr) return;
  const SDL_Rect r{rect.x + originX_, rect.y + originY_, rect.w, rect.h};
  // Red is the low byte: 0x0000FF fills with r 255, g 0, b 0.
  SDL_FillRect(target_, &r,
               SDL_MapRGB(target_->format, static_cast<Uint8>(color & 0xFF),
                          static_cast<Uint8>((color >> 8) & 0xFF),
                          static_cast<Uint8>((color >> 16) & 0xFF)));
}

void SurfaceCanvas::DrawSurface(const void*, uint64_t, SDL_Surface* surface, int32_t x, int32_t y) {
  if (target_ == nullptr || surface == nullptr) return;
  // Not const, because SDL writes the clipped rectangle back into it.
  SDL_Rect where{x + originX_, y + originY_, surface->w, surface->h};
  SDL_BlitSurface(surface, nullptr, target_, &where);
}

void SurfaceCanvas::DrawBitmap(const void*, gdi::HBitmap bitmap, bool, int32_t x, int32_t y) {
  if (target_ == nullptr) return;
  gdi::BitmapInfo info;
  int32_t stride = 0;
  const uint32_t* pixels = gdi::GetBitmapPixels32(bitmap, stride);
  // The stride counts pixels while SDL wants bytes per row, hence the factor of 4 below: 100
  // pixels make 400 bytes.
  if (pixels == nullptr || !gdi::GetBitmapInfo(bitmap, info)) return;
  // The raster layer's pixels are read in place, never written.
  SDL_Surface* view =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), info.width, info.height, 32,
                                         stride * 4, SDL_PIXELFORMAT_XBGR8888);
  if (view == nullptr) return;
  SDL_SetSurfaceBlendMode(view, SDL_BLENDMODE_NONE);
  SDL_Rect where{x + originX_, y + originY_, info.width, info.height};
  SDL_BlitSurface(view, nullptr, target_, &where);
  // Releases only the wrapper; the pixel memory still belongs to the bitmap.
  SDL_FreeSurface(view);
}

void SurfaceCanvas::ApplyClip(const PixelRect* clip) {
  if (target_ == nullptr) return;
  if (clip == nullptr) {
    SDL_SetClipRect(target_, nullptr);
    return;
  }
  const PixelRect& c = *clip;
  const SDL_Rect r{c.x + originX_, c.y + originY_, c.w, c.h};
  SDL_SetClipRect(target_, &r);
}

}  // namespace ui
