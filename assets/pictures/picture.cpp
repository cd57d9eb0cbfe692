/*
 * Turns antialiased Cairo drawings into plain RGB pixels and back, and supplies the colour
 * arithmetic and random numbers the drawings use. A drawing goes onto a Canvas; ToKeyed or
 * ToOpaque then flushes it, reads each pixel back as straight colour plus alpha, and settles it
 * into an Image without alpha. ToSurface goes the other way, so that a finished Image can serve as
 * a source for more drawing. Fractions become channel bytes through ToByte, which keeps rounding
 * and clamping the same throughout.
 */
#include "pictures/picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace picturegen {

namespace {

// An opaque pixel stays at least this far (in its most different channel) from the key.
constexpr int kKeyDistance = 16;

// Maps 0..1 to 0..255, rounding to nearest: 0.5 gives 127.5 and so 128. Clamping comes before the
// narrowing cast, so a value slightly out of range saturates instead of wrapping round.
uint8_t ToByte(double v) {
  return static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(v * 255.0)), 0, 255));
}

// Changes at most one channel, so the shift stays hard to see. With key (0, 0, 255), the colour
// (5, 5, 250) differs by at most 5, so red moves to 16 and the result is (16, 5, 250).
Rgb AwayFromKey(Rgb c, Rgb key) {
  std::array<int, 3> v{c.r, c.g, c.b};
  const std::array<int, 3> k{key.r, key.g, key.b};
  int far = 0;
  for (int i = 0; i < 3; ++i)
    far = std::max(far, std::abs(v[static_cast<size_t>(i)] - k[static_cast<size_t>(i)]));
  if (far >= kKeyDistance) return c;
  // Move the channel with the most room toward the middle of its range.
  size_t best = 0;
  int bestRoom = -1;
  for (size_t i = 0; i < 3; ++i) {
    const int room = k[i] < 128 ? 255 - k[i] : k[i];
    // The strict comparison lets the earliest channel win a tie, so for a pure blue key, where all
    // three rooms are 255, red is the one that moves.
    if (room > bestRoom) {
      bestRoom = room;
      best = i;
    }
  }
  v[best] = k[best] < 128 ? k[best] + kKeyDistance : k[best] - kKeyDistance;
  return Rgb{static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]), static_cast<uint8_t>(v[2])};
}

}  // namespace

Image::Image(int width, int height, Rgb fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

void Image::Paste(const Image& src, int x, int y) {
  for (int sy = 0; sy < src.Height(); ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= height_) continue;
    for (int sx = 0; sx < src.Width(); ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= width_) continue;
      Set(dx, dy, src.At(sx, sy));
    }
  }
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  // The context is made from the surface in the initialiser list, which works because surface_ is
  // declared before cr_.
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::Flush() const { cairo_surface_flush(surface_); }

// Call Flush first, and keep x and y inside the canvas, since neither is checked here. Cairo
// stores colour already multiplied by alpha, so dividing restores it: a stored red of 64 under
// alpha 128 gives 0.5. A fully transparent pixel has no colour to restore and yields black.
void Canvas::Read(int x, int y, double& r, double& g, double& b, double& a) const {
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  uint32_t px = 0;
  const unsigned char* p =
      data + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * 4;
  // Cairo keeps each pixel as one 32-bit word in the machine's byte order. Copying the four bytes
  // into an integer lets the shifts below work on any byte order without an aliased pointer read.
  std::copy(p, p + 4, reinterpret_cast<unsigned char*>(&px));
  a = static_cast<double>((px >> 24) & 0xFF) / 255.0;
  const double pr = static_cast<double>((px >> 16) & 0xFF) / 255.0;
  const double pg = static_cast<double>((px >> 8) & 0xFF) / 255.0;
  const double pb = static_cast<double>(px & 0xFF) / 255.0;
  if (a > 0.0) {
    // Stored channels are rounded to whole bytes, so the quotient is capped at 1.
    r = std::min(1.0, pr / a);
    g = std::min(1.0, pg / a);
    b = std::min(1.0, pb / a);
  } else {
    r = g = b = 0.0;
  }
}

Image ToKeyed(const Canvas& canvas, const KeyOptions& options) {
  canvas.Flush();
  // Starts with the key everywhere, so a pixel below the threshold only needs to be skipped.
  Image out(canvas.Width(), canvas.Height(), options.key);
  const double threshold = static_cast<double>(options.alphaThreshold) / 255.0;
  const double br = options.backdrop.r / 255.0;
  const double bg = options.backdrop.g / 255.0;
  const double bb = options.backdrop.b / 255.0;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      double r = 0, g = 0, b = 0, a = 0;
      canvas.Read(x, y, r, g, b, a);
      if (a < threshold) continue;
      // Stretch the kept alpha range to 0..1 so that only the outermost edge darkens.
      const double t = threshold >= 1.0
                           ? 1.0
                           : std::clamp((a - threshold) / (1.0 - threshold) * 0.6 + 0.4, 0.0, 1.0);
      // With the default threshold of 110, a pixel at alpha 110 has t = 0.4 and takes 60 percent
      // of the backdrop, while one at alpha 255 has t = 1 and keeps its own colour.
      Rgb c{ToByte(r * t + br * (1 - t)), ToByte(g * t + bg * (1 - t)),
            ToByte(b * t + bb * (1 - t))};
      const int top = std::max({c.r, c.g, c.b});
      // Lifts a dark pixel by one common factor so its hue survives: with a minimum of 40, (20,
      // 10, 0) becomes (40, 20, 0). Pure black has no hue and would divide by zero, so it turns
      // grey.
      if (top < options.minBrightness) {
        if (top == 0) {
          c = Rgb{static_cast<uint8_t>(options.minBrightness),
                  static_cast<uint8_t>(options.minBrightness),
                  static_cast<uint8_t>(options.minBrightness)};
        } else {
          const double f = static_cast<double>(options.minBrightness) / top;
          c = Rgb{ToByte(c.r * f / 255.0), ToByte(c.g * f / 255.0), ToByte(c.b * f / 255.0)};
        }
      }
      // Must stay the last step, because the mixing and brightening above could themselves land on
      // or near the key.
      out.Set(x, y, AwayFromKey(c, options.key));
    }
  }
  return out;
}

Image ToOpaque(const Canvas& canvas, Rgb under) {
  canvas.Flush();
  Image out(canvas.Width(), canvas.Height());
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      double r = 0, g = 0, b = 0, a = 0;
      canvas.Read(x, y, r, g, b, a);
      // Read returns straight colour, so it is weighted by alpha again here: half-transparent
      // white over black comes out as 128.
      out.Set(
          x, y,
          Rgb{ToByte(r * a + under.r / 255.0 * (1 - a)), ToByte(g * a + under.g / 255.0 * (1 - a)),
              ToByte(b * a + under.b / 255.0 * (1 - a))});
    }
  }
  return out;
}

cairo_surface_t* ToSurface(const Image& image) {
  cairo_surface_t* s =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.Width(), image.Height());
  // Cairo requires a flush before its pixel memory is touched directly and a mark_dirty
  // afterwards, or it may go on using stale contents.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const Rgb c = image.At(x, y);
      const uint32_t px = 0xFF000000u | (static_cast<uint32_t>(c.r) << 16) |
                          (static_cast<uint32_t>(c.g) << 8) | c.b;
      // Rows are stepped by Cairo's stride, which may be larger than four bytes times the width.
      unsigned char* p =
          data + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * 4;
      std::copy(reinterpret_cast<const unsigned char*>(&px),
                reinterpret_cast<const unsigned char*>(&px) + 4, p);
    }
  }
  cairo_surface_mark_dirty(s);
  return s;
}

void SetRgb(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

// t = 0 gives a and t = 1 gives b; channels 0 and 200 at t = 0.25 give 50.
Rgb Mix(Rgb a, Rgb b, double t) {
  auto m = [t](uint8_t x, uint8_t y) { return ToByte((x * (1 - t) + y * t) / 255.0); };
  return Rgb{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// A factor above 1 brightens until a channel saturates: 200 times 1.5 stops at 255, which can
// shift the hue.
Rgb Scale(Rgb c, double f) {
  return Rgb{ToByte(c.r * f / 255.0), ToByte(c.g * f / 255.0), ToByte(c.b * f / 255.0)};
}

// The state only steps by a constant, and the scrambling is applied to a copy. Unsigned overflow
// is part of the method.
uint64_t ArtRandom::NextBits() {
  // splitmix64
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double ArtRandom::Next() {
  // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2 to the 53rd, so the
  // result cannot round up to 1.
  return static_cast<double>(NextBits() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace picturegen
