#pragma once
// Pixels of one picture, the Cairo canvas it is drawn on, and the step that turns the canvas
// into colour-keyed pixels: every pixel ends either fully opaque or exactly the key colour.

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace picturegen {

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kKeyBlack{0, 0, 0};

// A colour written as the game writes it, 0x00BBGGRR.
constexpr Rgb RgbOf(uint32_t colorRef) {
  return {static_cast<uint8_t>(colorRef & 0xFF), static_cast<uint8_t>((colorRef >> 8) & 0xFF),
          static_cast<uint8_t>((colorRef >> 16) & 0xFF)};
}

class Image {
 public:
  Image(int width, int height, Rgb fill = {});
  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgb At(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, Rgb c) { pixels_[Index(x, y)] = c; }
  // Copies src with its top-left corner at (x, y); parts outside are cut off.
  void Paste(const Image& src, int x, int y);

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }
  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

// An ARGB canvas with its drawing context; antialiased, transparent at the start.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  cairo_t* Cr() const { return cr_; }
  cairo_surface_t* Surface() const { return surface_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Finishes pending drawing so that Read sees it.
  void Flush() const;
  // Straight (not premultiplied) colour and alpha of one pixel.
  void Read(int x, int y, double& r, double& g, double& b, double& a) const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

struct KeyOptions {
  Rgb key;
  // Pixels at or above this alpha (0-255) become opaque, the others the key.
  int alphaThreshold = 110;
  // Edge pixels are mixed with this colour in proportion to their transparency, so that an
  // edge darkens toward an outline instead of toward the key.
  Rgb backdrop{20, 18, 24};
  // Lowest value of the brightest channel of an opaque pixel; keeps pixels of a black-keyed
  // sheet visibly apart from the key.
  int minBrightness = 0;
};

// Every pixel either opaque or exactly the key colour; an opaque pixel never equals the key,
// nor comes within a few steps of it.
Image ToKeyed(const Canvas& canvas, const KeyOptions& options);

// Every pixel opaque: the canvas laid over a solid colour.
Image ToOpaque(const Canvas& canvas, Rgb under);

// A Cairo image surface holding a copy of the pixels; the caller destroys it.
cairo_surface_t* ToSurface(const Image& image);

// Cairo helpers.
void SetRgb(cairo_t* cr, Rgb c, double alpha = 1.0);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Scale(Rgb c, double f);

// A small deterministic generator for art: fixed seeds make every build draw the same.
class ArtRandom {
 public:
  explicit ArtRandom(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint64_t NextBits();
  // Uniform in [0, 1).
  double Next();
  double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

 private:
  uint64_t state_;
};

}  // namespace picturegen
