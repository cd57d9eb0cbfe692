#pragma once
// Small surfaces for the raster tests: a DC with a bitmap of a chosen depth, filled from a
// picture written as characters.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"

namespace gditest {

enum class Depth { Mono, Screen, Dib };

// A memory DC holding a fresh w x h bitmap; both are deleted when it goes out of scope.
class Canvas {
 public:
  Canvas(Depth depth, int32_t w, int32_t h);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  gdi::Hdc dc() const { return dc_; }
  gdi::HBitmap bitmap() const { return bitmap_; }
  int32_t width() const { return w_; }
  int32_t height() const { return h_; }

  // One character per pixel, rows separated by '|': characters map to colours by `palette`.
  void Paint(const std::string& picture);
  std::string Picture() const;
  std::vector<gdi::ColorRef> Pixels() const;
  void SetPixels(const std::vector<gdi::ColorRef>& pixels);

 private:
  gdi::Hdc dc_;
  gdi::HBitmap bitmap_;
  gdi::HBitmap original_;
  int32_t w_;
  int32_t h_;
};

// '.' black, '#' white, 'r' red, 'g' green, 'b' blue, 'y' yellow, 'k' key blue (0xFF0000),
// '?' anything else.
gdi::ColorRef ColorOf(char c);
char CharOf(gdi::ColorRef color);

}  // namespace gditest
