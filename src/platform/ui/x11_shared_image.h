#pragma once
// A window's image in memory shared with its X server (MIT-SHM), put on the screen part by part
// without waiting for the server at each picture: the wait comes before the next picture is
// drawn, by when the server is long done with the last. SDL's own window surface waits at
// every picture instead.

#include <cstdint>
#include <memory>

struct SDL_Window;

namespace ui {

class X11SharedImage {
 public:
  // For an X window of 32-bit 0x00RRGGBB pixels whose server shares memory with us; null for
  // any other window or display.
  static std::unique_ptr<X11SharedImage> For(SDL_Window* window);
  ~X11SharedImage();
  X11SharedImage(const X11SharedImage&) = delete;
  X11SharedImage& operator=(const X11SharedImage&) = delete;

  enum class Start { Lost, Kept, Fresh };
  // Makes the image the window's size where that changed, or waits until the server has read
  // the last picture; then the pixels may be written. Fresh: a new image that holds nothing
  // drawn yet; Lost: no image to draw in.
  Start Begin();
  int32_t Width() const;
  int32_t Height() const;
  uint32_t* Pixels() const;
  int32_t PitchPixels() const;
  // Puts a part of the image on the window; Finish sends what was put.
  void Put(int32_t x, int32_t y, int32_t w, int32_t h);
  void Finish();

 private:
  struct State;
  explicit X11SharedImage(std::unique_ptr<State> state);
  std::unique_ptr<State> s_;
};

}  // namespace ui
