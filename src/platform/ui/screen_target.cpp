#include "platform/ui/screen_target.h"

#include <SDL.h>

#include "platform/ui/x11_shared_image.h"

namespace ui {

namespace {

SDL_Rect ToSdl(const PixelRect& r) { return SDL_Rect{r.x, r.y, r.w, r.h}; }

// The layout of a 32-bit format whose pixels the canvas can write; false for any other.
bool LayoutOf(uint32_t format, PixelLayout& layout) {
  switch (format) {
    case SDL_PIXELFORMAT_XRGB8888:
    case SDL_PIXELFORMAT_ARGB8888:
      layout = PixelLayout::RedHigh;
      return true;
    case SDL_PIXELFORMAT_XBGR8888:
    case SDL_PIXELFORMAT_ABGR8888:
      layout = PixelLayout::RedLow;
      return true;
    default:
      return false;
  }
}

class SurfaceTarget : public ScreenTarget {
 public:
  explicit SurfaceTarget(SDL_Window* window) : window_(window) {}
  ~SurfaceTarget() override { SDL_FreeSurface(shadow_); }
  SurfaceTarget(const SurfaceTarget&) = delete;
  SurfaceTarget& operator=(const SurfaceTarget&) = delete;

  void Present(const std::vector<PixelRect>& parts, const PaintFunction& paint) override {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;
    std::vector<PixelRect> todo = parts;
    if (surface != drawnOn_ || surface->w != width_ || surface->h != height_) {
      // A new surface (first show, new size) holds nothing of ours yet.
      todo.assign(1, PixelRect{0, 0, surface->w, surface->h});
      drawnOn_ = surface;
      width_ = surface->w;
      height_ = surface->h;
    }
    PixelLayout layout = PixelLayout::RedHigh;
    SDL_Surface* target = surface;
    if (!LayoutOf(surface->format->format, layout)) {
      // A display of another depth: drawn in 32 bits first, then converted by SDL.
      if (shadow_ == nullptr || shadow_->w != surface->w || shadow_->h != surface->h) {
        SDL_FreeSurface(shadow_);
        shadow_ =
            SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_XRGB8888);
      }
      if (shadow_ == nullptr) return;
      target = shadow_;
    }
    if (SDL_LockSurface(target) != 0) return;
    Canvas canvas(static_cast<uint32_t*>(target->pixels), target->pitch / 4, target->w, target->h,
                  0, 0, layout);
    for (const PixelRect& part : todo) paint(canvas, part);
    SDL_UnlockSurface(target);
    std::vector<SDL_Rect> rects;
    rects.reserve(todo.size());
    for (const PixelRect& part : todo) {
      SDL_Rect r = ToSdl(part);
      if (target != surface) SDL_BlitSurface(target, &r, surface, &r);
      rects.push_back(r);
    }
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  }

 private:
  SDL_Window* window_;
  SDL_Surface* drawnOn_ = nullptr;
  SDL_Surface* shadow_ = nullptr;
  int32_t width_ = 0;
  int32_t height_ = 0;
};

class TextureTarget : public ScreenTarget {
 public:
  TextureTarget(SDL_Window* window, SDL_Renderer* renderer)
      : window_(window), renderer_(renderer) {}
  ~TextureTarget() override {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
  }
  TextureTarget(const TextureTarget&) = delete;
  TextureTarget& operator=(const TextureTarget&) = delete;

  void Present(const std::vector<PixelRect>& parts, const PaintFunction& paint) override {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    std::vector<PixelRect> todo = parts;
    if (texture_ == nullptr || width != width_ || height != height_) {
      if (texture_ != nullptr) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   width, height);
      if (texture_ == nullptr) return;
      SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
      width_ = width;
      height_ = height;
      todo.assign(1, PixelRect{0, 0, width, height});
    }
    const PixelRect all{0, 0, width_, height_};
    for (const PixelRect& part : todo) {
      const PixelRect r = Intersect(part, all);
      if (IsEmpty(r)) continue;
      // The texture keeps what lies outside the part; only the part is written and uploaded.
      const SDL_Rect locked = ToSdl(r);
      void* pixels = nullptr;
      int pitch = 0;
      if (SDL_LockTexture(texture_, &locked, &pixels, &pitch) != 0) continue;
      Canvas canvas(static_cast<uint32_t*>(pixels), pitch / 4, r.w, r.h, -r.x, -r.y,
                    PixelLayout::RedHigh);
      paint(canvas, r);
      SDL_UnlockTexture(texture_);
    }
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

 private:
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int32_t width_ = 0;
  int32_t height_ = 0;
};

class SharedImageTarget : public ScreenTarget {
 public:
  explicit SharedImageTarget(std::unique_ptr<X11SharedImage> image) : image_(std::move(image)) {}

  void Present(const std::vector<PixelRect>& parts, const PaintFunction& paint) override {
    const X11SharedImage::Start start = image_->Begin();
    if (start == X11SharedImage::Start::Lost) return;
    const int32_t width = image_->Width();
    const int32_t height = image_->Height();
    std::vector<PixelRect> todo = parts;
    if (start == X11SharedImage::Start::Fresh) todo.assign(1, PixelRect{0, 0, width, height});
    Canvas canvas(image_->Pixels(), image_->PitchPixels(), width, height, 0, 0,
                  PixelLayout::RedHigh);
    const PixelRect all{0, 0, width, height};
    for (const PixelRect& part : todo) {
      const PixelRect r = Intersect(part, all);
      if (IsEmpty(r)) continue;
      paint(canvas, r);
      image_->Put(r.x, r.y, r.w, r.h);
    }
    image_->Finish();
  }

 private:
  std::unique_ptr<X11SharedImage> image_;
};

}  // namespace

std::unique_ptr<ScreenTarget> MakeX11SharedImageTarget(SDL_Window* window) {
  std::unique_ptr<X11SharedImage> image = X11SharedImage::For(window);
  if (image == nullptr) return nullptr;
  return std::make_unique<SharedImageTarget>(std::move(image));
}

std::unique_ptr<ScreenTarget> MakeSurfaceTarget(SDL_Window* window) {
  return std::make_unique<SurfaceTarget>(window);
}

std::unique_ptr<ScreenTarget> MakeTextureTarget(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr) return nullptr;
  return std::make_unique<TextureTarget>(window, renderer);
}

}  // namespace ui
