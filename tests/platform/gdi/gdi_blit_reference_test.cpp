// The fast blit paths against a plain per-pixel blitter written from the rules alone, on random
// bitmaps, depths, colours and rectangles, partly outside either bitmap and within one surface.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_test_support.h"

namespace {

using namespace gdi;
using gditest::Canvas;
using gditest::Depth;

constexpr ColorRef kWhite = 0x00FFFFFF;

struct Image {
  bool mono;
  int32_t w, h;
  std::vector<ColorRef> px;  // monochrome as kWhite / 0
  ColorRef& At(int32_t x, int32_t y) { return px[static_cast<size_t>(y * w + x)]; }
};

// One pixel at a time: read the source pixel, convert it to the destination's depth, combine.
void ReferenceBlit(Image& dst, ColorRef dstBk, ColorRef dstText, const Image& srcIn, ColorRef srcBk,
                   int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx, int32_t sy,
                   uint32_t rop) {
  const Image src = srcIn;  // a snapshot, so a blit within one surface reads the old pixels
  for (int32_t j = 0; j < h; ++j) {
    for (int32_t i = 0; i < w; ++i) {
      const int32_t dx = x + i, dy = y + j, px = sx + i, py = sy + j;
      if (dx < 0 || dy < 0 || dx >= dst.w || dy >= dst.h || px < 0 || py < 0 || px >= src.w ||
          py >= src.h) {
        continue;
      }
      ColorRef s = src.px[static_cast<size_t>(py * src.w + px)];
      if (src.mono && !dst.mono) {
        s = s == kWhite ? dstBk : dstText;
      } else if (!src.mono && dst.mono) {
        s = s == srcBk ? kWhite : 0;
      }
      ColorRef& d = dst.At(dx, dy);
      switch (rop) {
        case SRCCOPY:
          d = s;
          break;
        case NOTSRCCOPY:
          d = ~s & kWhite;
          break;
        case SRCAND:
          d &= s;
          break;
        case SRCPAINT:
          d |= s;
          break;
        default:
          FAIL();
      }
    }
  }
}

// A few colours, so that pixels often equal the background colour.
ColorRef RandomColor(std::mt19937& rng) {
  static const ColorRef kColors[] = {0, kWhite, 0xFF0000, 0x00FF00, 0x123456, 0x0000FF};
  return kColors[std::uniform_int_distribution<size_t>(0, std::size(kColors) - 1)(rng)];
}

Image RandomImage(std::mt19937& rng, bool mono, int32_t w, int32_t h) {
  Image image{mono, w, h, {}};
  for (int32_t i = 0; i < w * h; ++i) {
    image.px.push_back(mono ? (rng() % 2 ? kWhite : 0) : RandomColor(rng));
  }
  return image;
}

Depth RandomDepth(std::mt19937& rng) {
  static const Depth kDepths[] = {Depth::Mono, Depth::Screen, Depth::Dib};
  return kDepths[rng() % 3];
}

const uint32_t kRops[] = {SRCCOPY, NOTSRCCOPY, SRCAND, SRCPAINT};

int32_t Between(std::mt19937& rng, int32_t lo, int32_t hi) {
  return std::uniform_int_distribution<int32_t>(lo, hi)(rng);
}

TEST(GdiBlitReference, FastPathsMatchThePerPixelBlitter) {
  std::mt19937 rng(20240611);
  for (int trial = 0; trial < 3000; ++trial) {
    const Depth srcDepth = RandomDepth(rng);
    const Depth dstDepth = RandomDepth(rng);
    // Sizes cross the stack chunk of blits within one surface (256 pixels) now and then.
    const int32_t maxSide = trial % 50 == 0 ? 600 : 40;
    // Now and then both are of one width and the blit spans whole rows: one run of memory.
    const bool wholeRows = trial % 7 == 3;
    const int32_t srcWidth = Between(rng, 1, maxSide);
    Canvas src(srcDepth, srcWidth, Between(rng, 1, 12));
    Canvas dst(dstDepth, wholeRows ? srcWidth : Between(rng, 1, maxSide), Between(rng, 1, 12));
    Image srcImage = RandomImage(rng, srcDepth == Depth::Mono, src.width(), src.height());
    Image dstImage = RandomImage(rng, dstDepth == Depth::Mono, dst.width(), dst.height());
    src.SetPixels(srcImage.px);
    dst.SetPixels(dstImage.px);
    const ColorRef srcBk = RandomColor(rng);
    const ColorRef dstBk = RandomColor(rng);
    const ColorRef dstText = RandomColor(rng);
    SetBkColor(src.dc(), srcBk);
    SetBkColor(dst.dc(), dstBk);
    SetTextColor(dst.dc(), dstText);
    const uint32_t rop = kRops[rng() % 4];
    const int32_t x = wholeRows ? 0 : Between(rng, -10, dst.width());
    const int32_t y = Between(rng, -5, dst.height());
    const int32_t w = wholeRows ? dst.width() : Between(rng, 0, maxSide + 10);
    const int32_t h = Between(rng, 0, 15);
    const bool within = trial % 5 == 0;  // a blit from a surface onto itself
    const Canvas& from = within ? dst : src;
    const Image& fromImage = within ? dstImage : srcImage;
    const int32_t sx = wholeRows ? 0 : Between(rng, -10, from.width());
    const int32_t sy = Between(rng, -5, from.height());

    ReferenceBlit(dstImage, dstBk, dstText, fromImage, within ? dstBk : srcBk, x, y, w, h, sx, sy,
                  rop);
    ASSERT_TRUE(BitBlt(dst.dc(), x, y, w, h, from.dc(), sx, sy, rop));
    ASSERT_EQ(dst.Pixels(), dstImage.px)
        << "trial " << trial << " rop " << std::hex << rop << std::dec << " " << x << "," << y
        << " " << w << "x" << h << " from " << sx << "," << sy << " within " << within;
  }
}

}  // namespace
