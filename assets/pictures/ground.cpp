/*
 * Colours a 32 x 32 tile pixel by pixel from the shares of four kinds of ground at its corners.
 * For each pixel, Paint blends the corner shares into scores, shifts the sea's score by noise and
 * finds the two strongest kinds. The strongest picks the texture, and Shore then retouches the
 * colour according to how narrowly it beat the runner-up. The noise and bump tables are filled
 * once, when the painter is constructed, and are only read afterwards. Whatever is sampled has to
 * repeat every 32 pixels, or seams would show between neighbouring tiles.
 */
#include "pictures/ground.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace picturegen {

namespace {

constexpr int kTile = 32;
// How far a coast wanders from the line its corners give, as a share of the tile.
constexpr double kWander = 0.9;
// Must match the number of Ground enumerators and the length of Corner::share, since enumerator
// values index the score arrays.
constexpr size_t kKinds = 4;

// Value noise on a lattice of n x n points that wraps every 32 pixels.
class PeriodicNoise {
 public:
  PeriodicNoise(uint64_t seed, int n) : n_(n), values_(static_cast<size_t>(n * n)) {
    ArtRandom rng(seed);
    for (double& v : values_) v = rng.Next();
  }
  // Blends the four lattice points around the pixel. With n = 4, x = 30 gives fx = 3.75, so the
  // right neighbour is index 4, which Value wraps to 0, the tile's left edge.
  double At(double x, double y) const {
    const double fx = x * n_ / kTile;
    const double fy = y * n_ / kTile;
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const double tx = Smooth(fx - x0);
    const double ty = Smooth(fy - y0);
    const double a = Value(x0, y0), b = Value(x0 + 1, y0);
    const double c = Value(x0, y0 + 1), d = Value(x0 + 1, y0 + 1);
    return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
  }

 private:
  // Eases t with zero slope at 0 and 1, so no creases show along the lattice lines.
  static double Smooth(double t) { return t * t * (3 - 2 * t); }
  double Value(int x, int y) const {
    // The remainder of a negative number is negative in C++, hence the second step: for n = 4, -1
    // becomes 3.
    const int wx = ((x % n_) + n_) % n_;
    const int wy = ((y % n_) + n_) % n_;
    return values_[static_cast<size_t>(wy * n_ + wx)];
  }
  int n_;
  std::vector<double> values_;
};

// Three octaves, 0 to 1, mean about 0.5.
class Fractal {
 public:
  // The octaves have cells of 8, 4 and 2 pixels. Their weights in At add up to 1, so the sum keeps
  // the range of the lattice values.
  explicit Fractal(uint64_t seed) : coarse_(seed, 4), mid_(seed + 1, 8), fine_(seed + 2, 16) {}
  double At(double x, double y) const {
    return 0.5 * coarse_.At(x, y) + 0.3 * mid_.At(x, y) + 0.2 * fine_.At(x, y);
  }

 private:
  PeriodicNoise coarse_, mid_, fine_;
};

struct Bump {
  double height = 0;    // 0 outside every bump, up to 1 at a bump's middle
  double light = 0;     // -1 facing away from the light, 1 facing it
  bool shadow = false;  // in the shadow a bump casts to its lower right
};

// Round bumps (tree crowns, boulders) scattered over the tile, wrapping at its edges.
class Bumps {
 public:
  Bumps(uint64_t seed, int count, double minRadius, double maxRadius) {
    ArtRandom rng(seed);
    for (int i = 0; i < count; ++i) {
      // Braces guarantee that the draws happen in the order x, y, radius; plain function arguments
      // would not, and the layout could then differ between compilers.
      spots_.push_back({rng.Range(0, kTile), rng.Range(0, kTile), rng.Range(minRadius, maxRadius)});
    }
  }
  // Where bumps overlap, the highest one sets height and light. A shadow from one bump can also
  // fall on another, so callers test height before shadow.
  Bump At(double x, double y) const {
    Bump best;
    for (const auto& s : spots_) {
      const double dx = Wrap(x - s.x), dy = Wrap(y - s.y);
      const double d = std::hypot(dx, dy) / s.r;
      if (d < 1) {
        // The profile is a half sphere: at 0.6 of the radius the height is 0.8.
        const double h = std::sqrt(1 - d * d);
        if (h > best.height) {
          best.height = h;
          // Projects the offset onto (-0.6, -0.8), a unit vector toward the upper left, so the
          // value is 0 at the middle and 1 at the rim facing the light.
          best.light = std::clamp((-dx * 0.6 - dy * 0.8) / s.r, -1.0, 1.0);
        }
      }
      const double sx = Wrap(x - s.x - s.r * 0.35), sy = Wrap(y - s.y - s.r * 0.45);
      if (std::hypot(sx, sy) < s.r) best.shadow = true;
    }
    return best;
  }

 private:
  struct Spot {
    double x, y, r;
  };
  // Brings an offset into -16 up to but not including 16, the shortest way round the tile. An
  // offset of 30 becomes -2, so a bump at one edge continues at the opposite one.
  static double Wrap(double d) {
    while (d >= kTile / 2.0) d -= kTile;
    while (d < -kTile / 2.0) d += kTile;
    return d;
  }
  std::vector<Spot> spots_;
};

struct Textures {
  Bumps crowns{907, 16, 4.5, 7.5};
  Bumps boulders{908, 3, 1.4, 2.6};
  Bumps scrub{909, 3, 2.0, 3.4};
  Bumps tufts{910, 7, 0.9, 1.6};
  Fractal border{901};  // bends the coasts
  std::array<Fractal, kKinds> wander{Fractal{911}, Fractal{912}, Fractal{913}, Fractal{914}};
  Fractal sea{902};
  Fractal grass{903};
  Fractal jungle{904};
  Fractal rock{905};
  PeriodicNoise grain{906, 32};
};

// The clamp lets callers pass a t outside 0 to 1, as GrassColour does when the grain is below 0.7.
Rgb Lerp(Rgb a, Rgb b, double t) { return Mix(a, b, std::clamp(t, 0.0, 1.0)); }

Rgb SeaColour(double x, double y, const Textures& n) {
  // The phase gains one full cycle over 32 pixels in x and two in y. Other factors must also give
  // whole cycles, or the waves would break at tile edges.
  const double waves = 0.5 + 0.5 * std::sin((x * 2 + y * 4) * M_PI / kTile + 6 * n.sea.At(x, y));
  Rgb c = Lerp(Rgb{26, 54, 80}, Rgb{34, 68, 94}, n.sea.At(x, y));
  if (waves > 0.93) c = Lerp(c, Rgb{60, 96, 118}, (waves - 0.93) / 0.07);
  return c;
}

Rgb GrassColour(double x, double y, const Textures& n) {
  const double v = n.grass.At(x, y);
  Rgb c = Lerp(Rgb{62, 86, 50}, Rgb{84, 106, 60}, v);
  c = Lerp(c, Rgb{96, 102, 64}, (n.grain.At(x, y) - 0.7) * 2);
  // Tufts of longer grass, lit on their upper left.
  const Bump tuft = n.tufts.At(x, y);
  if (tuft.height > 0) return Lerp(c, tuft.light > 0 ? Rgb{100, 124, 70} : Rgb{50, 72, 42}, 0.55);
  return c;
}

Rgb JungleColour(double x, double y, const Textures& n) {
  // Crowns of trees, lit from the upper left, with dark gaps between them.
  const Bump crown = n.crowns.At(x, y);
  const double v = n.jungle.At(x, y);
  if (crown.height <= 0) return Lerp(Rgb{22, 40, 30}, Rgb{30, 52, 36}, v);
  // The first factor runs from 0.1 to 1 with the facing, the second from 0.6 to 1 with the height.
  // A crown's middle, with light 0 and height 1, gets 0.55.
  const double light = std::clamp(0.55 + 0.45 * crown.light, 0.0, 1.0) * (0.6 + 0.4 * crown.height);
  return Lerp(Lerp(Rgb{30, 58, 38}, Rgb{36, 66, 42}, v), Rgb{78, 112, 62}, light);
}

Rgb RockColour(double x, double y, const Textures& n, bool face) {
  const double v = n.rock.At(x, y);
  if (face) {
    // Bands of strata, 8 pixels apart, wavering a little.
    const double band = std::fmod(y + 3 * v + 32, 8.0) / 8.0;
    Rgb c = Lerp(Rgb{84, 74, 62}, Rgb{110, 98, 80}, v);
    // Each 8 pixel band opens with a dark line of about 1.4 pixels, followed by a light one of
    // about 1.1. Because 8 divides 32, bands continue across stacked tiles.
    if (band < 0.18)
      c = Lerp(c, Rgb{60, 52, 46}, 0.8);
    else if (band < 0.32)
      c = Lerp(c, Rgb{128, 116, 96}, 0.5);
    return c;
  }
  Rgb c = Lerp(Rgb{104, 94, 72}, Rgb{130, 118, 90}, v);
  const double g = n.grain.At(x, y);
  if (g > 0.8) c = Lerp(c, Rgb{146, 136, 108}, (g - 0.8) * 4);
  if (g < 0.18) c = Lerp(c, Rgb{84, 90, 58}, (0.18 - g) * 4);
  // Patches of dry scrub in the hollows.
  const Bump scrub = n.scrub.At(x, y);
  if (scrub.height > 0.2) {
    c = Lerp(c, Lerp(Rgb{80, 86, 56}, Rgb{110, 112, 72}, 0.5 + 0.5 * scrub.light), 0.55);
  } else if (scrub.shadow) {
    c = Scale(c, 0.9);
  }
  const Bump stone = n.boulders.At(x, y);
  if (stone.height > 0) {
    c = Lerp(c, Lerp(Rgb{96, 90, 78}, Rgb{160, 150, 126}, 0.5 + 0.5 * stone.light), 0.7);
  } else if (stone.shadow) {
    c = Scale(c, 0.85);
  }
  return c;
}

Rgb Texture(Ground g, double x, double y, const Textures& n, bool face) {
  switch (g) {
    case Ground::kSea:
      return SeaColour(x, y, n);
    case Ground::kGrass:
      return GrassColour(x, y, n);
    case Ground::kIsland:
      return JungleColour(x, y, n);
    case Ground::kRock:
      return RockColour(x, y, n, face);
  }
  return {};
}

std::array<double, kKinds> Weights(const Corner& c) { return c.share; }

// The colour where ground `top` meets ground `next`, `margin` (0 at the boundary) inside top.
Rgb Shore(Ground top, Ground next, double margin, Rgb base) {
  // The margin is a difference of scores, not a distance. Between a side of pure grass and one of
  // pure sea it changes by 1/16 per pixel before bending, so the 0.13 of sand is about two pixels
  // wide.
  const bool landTop = top != Ground::kSea;
  if (next == Ground::kSea && landTop) {
    if (top == Ground::kRock) return margin < 0.05 ? Lerp(base, Rgb{160, 150, 124}, 0.6) : base;
    if (margin < 0.13) return Lerp(Rgb{150, 140, 104}, Rgb{168, 158, 120}, margin / 0.13);  // sand
    if (margin < 0.17) return Lerp(Rgb{150, 140, 104}, base, (margin - 0.13) / 0.04);
    return base;
  }
  if (top == Ground::kSea && next != Ground::kSea) {
    if (margin < 0.035) return Rgb{168, 190, 196};                                     // surf
    // Halfway through this range, at margin 0.1175, the shallows and the open sea mix equally.
    if (margin < 0.2) return Lerp(Rgb{58, 108, 122}, base, (margin - 0.035) / 0.165);  // shallows
    return base;
  }
  // The two sides of this boundary differ on purpose: grass darkens toward it and rock gets a
  // light rim, so the rock appears raised.
  if (top == Ground::kGrass && next == Ground::kRock) {
    // Shadow at the foot of the rock.
    if (margin < 0.28) return Lerp(Scale(base, 0.6), base, margin / 0.28);
    return base;
  }
  if (top == Ground::kRock && next == Ground::kGrass) {
    if (margin < 0.1) return Lerp(base, Rgb{156, 146, 118}, 0.7 * (1 - margin / 0.1));  // rim
    return base;
  }
  // Only island against grass or rock, in either order, gets this far with differing kinds.
  if (top != next && margin < 0.06) return Lerp(base, Rgb{140, 130, 100}, 0.5);
  return base;
}

}  // namespace

struct GroundPainter::Noises {
  Textures textures;
};

GroundPainter::GroundPainter() : noises_(std::make_unique<Noises>()) {}

// Defined here because unique_ptr needs the complete Noises type to delete it, and the header only
// declares that type.
GroundPainter::~GroundPainter() = default;

void GroundPainter::Paint(cairo_surface_t* tile, const TileGround& ground) const {
  const Textures& n = noises_->textures;
  const auto tl = Weights(ground.topLeft), tr = Weights(ground.topRight);
  const auto bl = Weights(ground.bottomLeft), br = Weights(ground.bottomRight);
  // Cairo requires a flush before its pixels are touched directly, and the mark_dirty call at the
  // end before it draws on them again.
  cairo_surface_flush(tile);
  unsigned char* data = cairo_image_surface_get_data(tile);
  const int stride = cairo_image_surface_get_stride(tile);
  for (int py = 0; py < kTile; ++py) {
    for (int px = 0; px < kTile; ++px) {
      // Pixel centres; the corners of the tile sit at 0 and 32.
      const double x = px + 0.5, y = py + 0.5;
      const double u = x / kTile, v = y / kTile;
      // The bend is later scaled by 4s(1 - s) for a sea share s: all of it at 0.5, 0.36 of it at
      // 0.1 and none at 0 or 1, so open sea and pure inland stay unbroken. That step reads
      // score[0], so kSea has to remain the first enumerator.
      const double bend = (n.border.At(x, y) - 0.5) * kWander;
      std::array<double, kKinds> score{};
      for (size_t k = 0; k < kKinds; ++k) {
        // The four weights add up to 1. Along a tile edge only the two corners on it count, which
        // is why neighbours sharing those corners agree there.
        score[k] =
            tl[k] * (1 - u) * (1 - v) + tr[k] * u * (1 - v) + bl[k] * (1 - u) * v + br[k] * u * v;
      }
      // The boundary wanders: sea loses or gains against land by the border noise.
      score[static_cast<size_t>(Ground::kSea)] +=
          bend * std::min(1.0, 4 * score[0] * (1 - score[0]));
      // One pass keeps the best and second best. The comparisons are strict, so on a tie the lower
      // index stays on top.
      size_t top = 0, next = 1;
      if (score[next] > score[top]) std::swap(top, next);
      for (size_t k = 2; k < kKinds; ++k) {
        if (score[k] > score[top]) {
          next = top;
          top = k;
        } else if (score[k] > score[next]) {
          next = k;
        }
      }
      const double margin = score[top] - score[next];
      const auto topKind = static_cast<Ground>(top);
      const auto nextKind = static_cast<Ground>(next);
      Rgb c = Texture(topKind, x, y, n, ground.cliffFace);
      // Where just one kind is present, the runner-up is merely some index with score 0, and there
      // is no boundary to paint.
      if (score[next] > 0.001) c = Shore(topKind, nextKind, margin, c);
      unsigned char* p = data + py * stride + px * 4;
      // Cairo's ARGB32 is a 32 bit word in native byte order, so the pixel is packed as a whole
      // and then copied bytewise. Full alpha means the colours need no premultiplying.
      const uint32_t argb = 0xFF000000u | (static_cast<uint32_t>(c.r) << 16) |
                            (static_cast<uint32_t>(c.g) << 8) | c.b;
      std::copy(reinterpret_cast<const unsigned char*>(&argb),
                reinterpret_cast<const unsigned char*>(&argb) + 4, p);
    }
  }
  cairo_surface_mark_dirty(tile);
}

}  // namespace picturegen
