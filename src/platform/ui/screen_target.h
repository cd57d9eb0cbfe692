#pragma once
// The way from a form's pixels to its window. Either the window's own image in memory, which
// SDL hands to the display (the cheapest way where the only OpenGL is a software one), or one
// streaming texture of the window's size drawn by a GPU renderer. Both take the changed parts
// only: each is drawn straight into the window's image, once, and then shown.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/canvas.h"

struct SDL_Window;

namespace ui {

class ScreenTarget {
 public:
  using PaintFunction = std::function<void(Canvas&, const PixelRect&)>;
  virtual ~ScreenTarget() = default;
  // Draws each part through `paint` into the window's image and shows them. Where the image
  // was lost (a new window size, a new surface), the whole client area is drawn instead.
  virtual void Present(const std::vector<PixelRect>& parts, const PaintFunction& paint) = 0;
};

// The window's surface, handed to the display with SDL_UpdateWindowSurfaceRects.
std::unique_ptr<ScreenTarget> MakeSurfaceTarget(SDL_Window* window);
// On an X display that shares memory with us: the window's image in that memory, put on the
// screen without waiting for the server at each picture; null elsewhere.
std::unique_ptr<ScreenTarget> MakeX11SharedImageTarget(SDL_Window* window);
// A renderer of the window with a streaming texture; null when no renderer can be made.
std::unique_ptr<ScreenTarget> MakeTextureTarget(SDL_Window* window);

}  // namespace ui
