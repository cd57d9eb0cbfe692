#pragma once
// A canvas over a window's SDL renderer. Text and pictures become textures once and are drawn
// again from them until their control changes; a picture box's image goes through one
// streaming texture, updated at each refresh.

#include <map>

#include "platform/ui/canvas.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace ui {

class RendererCanvas : public Canvas {
 public:
  explicit RendererCanvas(SDL_Renderer* renderer);
  ~RendererCanvas() override;
  RendererCanvas(const RendererCanvas&) = delete;
  RendererCanvas& operator=(const RendererCanvas&) = delete;

  void Fill(const PixelRect& rect, gdi::ColorRef color) override;
  void DrawSurface(const void* key, uint64_t version, SDL_Surface* surface, int32_t x,
                   int32_t y) override;
  void DrawBitmap(const void* key, gdi::HBitmap bitmap, bool fresh, int32_t x, int32_t y) override;

 private:
  struct SurfaceTexture {
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    const SDL_Surface* surface = nullptr;
  };
  struct BitmapTexture {
    SDL_Texture* texture = nullptr;
    gdi::HBitmap bitmap = gdi::kNullHandle;
    int32_t width = 0;
    int32_t height = 0;
  };
  void ApplyClip(const PixelRect* clip) override;
  SDL_Renderer* renderer_;
  std::map<const void*, SurfaceTexture> surfaces_;
  std::map<const void*, BitmapTexture> bitmaps_;
};

}  // namespace ui
