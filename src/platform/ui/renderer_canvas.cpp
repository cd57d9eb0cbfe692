/*
 * Draws fills, cached text surfaces and bitmaps through an SDL renderer, keeping one texture per
 * caller's key in each of two maps. A surface is uploaded again when its version or pointer
 * changes, a bitmap when the caller calls it fresh or its handle or size changes. Textures stay
 * until they are replaced or the canvas is destroyed, which must happen before its renderer goes.
 */
#include "platform/ui/renderer_canvas.h"

#include <SDL.h>

namespace ui {

RendererCanvas::RendererCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}

RendererCanvas::~RendererCanvas() {
  for (auto& [key, entry] : surfaces_) SDL_DestroyTexture(entry.texture);
  for (auto& [key, entry] : bitmaps_) SDL_DestroyTexture(entry.texture);
}

void RendererCanvas::Fill(const PixelRect& rect, gdi::ColorRef color) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  // Red sits in the lowest byte: 0x0000FF is red and 0xFF0000 is blue.
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(color & 0xFF),
                         static_cast<Uint8>((color >> 8) & 0xFF),
                         static_cast<Uint8>((color >> 16) & 0xFF), 255);
  const SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRect(renderer_, &r);
}

void RendererCanvas::DrawSurface(const void* key, uint64_t version, SDL_Surface* surface, int32_t x,
                                 int32_t y) {
  if (surface == nullptr) return;
  SurfaceTexture& entry = surfaces_[key];
  if (entry.texture == nullptr || entry.version != version || entry.surface != surface) {
    SDL_DestroyTexture(entry.texture);
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // Blending lets transparent parts of the surface show what lies beneath.
    if (entry.texture != nullptr) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    entry.version = version;
    entry.surface = surface;
  }
  if (entry.texture == nullptr) return;
  const SDL_Rect where{x, y, surface->w, surface->h};
  SDL_RenderCopy(renderer_, entry.texture, nullptr, &where);
}

void RendererCanvas::DrawBitmap(const void* key, gdi::HBitmap bitmap, bool fresh, int32_t x,
                                int32_t y) {
  gdi::BitmapInfo info;
  int32_t stride = 0;
  const uint32_t* pixels = gdi::GetBitmapPixels32(bitmap, stride);
  if (pixels == nullptr || !gdi::GetBitmapInfo(bitmap, info)) return;
  BitmapTexture& entry = bitmaps_[key];
  if (entry.texture == nullptr || entry.width != info.width || entry.height != info.height) {
    SDL_DestroyTexture(entry.texture);
    // This pixel format also has red in the lowest byte, so the pixels need no conversion.
    entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XBGR8888,
                                      SDL_TEXTUREACCESS_STREAMING, info.width, info.height);
    entry.width = info.width;
    entry.height = info.height;
    // A new texture has no content yet, so it is filled whatever the caller said.
    fresh = true;
  }
  if (entry.texture == nullptr) return;
  if (fresh || entry.bitmap != bitmap) {
    // The stride counts pixels of four bytes, while SDL wants bytes.
    SDL_UpdateTexture(entry.texture, nullptr, pixels, stride * 4);
    entry.bitmap = bitmap;
  }
  const SDL_Rect where{x, y, info.width, info.height};
  SDL_RenderCopy(renderer_, entry.texture, nullptr, &where);
}

void RendererCanvas::ApplyClip(const PixelRect* clip) {
  if (clip == nullptr) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const PixelRect& c = *clip;
  // An empty clip would switch clipping off; a rectangle off the window clips everything.
  const SDL_Rect r = c.w > 0 && c.h > 0 ? SDL_Rect{c.x, c.y, c.w, c.h} : SDL_Rect{-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace ui
