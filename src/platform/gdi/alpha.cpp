// AlphaBlend with a constant source alpha: each channel becomes
// (source * alpha + destination * (255 - alpha)) / 255, rounded to nearest.

#include <algorithm>

#include "platform/gdi/objects.h"

namespace gdi {

namespace {

// Red and blue share one 32-bit lane each pass; 16 bits per channel hold the sums.
inline uint32_t Blend(uint32_t s, uint32_t d, uint32_t a, uint32_t ia) {
  uint32_t rb = (s & 0xFF00FFu) * a + (d & 0xFF00FFu) * ia + 0x7F007Fu;
  uint32_t g = (s & 0xFF00u) * a + (d & 0xFF00u) * ia + 0x7F00u;
  rb = ((rb + ((rb >> 8) & 0xFF00FFu) + 0x10001u) >> 8) & 0xFF00FFu;
  g = ((g + ((g >> 8) & 0xFFFF00u) + 0x100u) >> 8) & 0xFF00u;
  return rb | g;
}

void BlendRow(uint32_t* __restrict d, const uint32_t* __restrict s, int32_t n, uint32_t a) {
  const uint32_t ia = 255u - a;
  for (int32_t i = 0; i < n; ++i) {
    d[i] = Blend(s[i], d[i], a, ia);
  }
}

}  // namespace

bool AlphaBlend(Hdc dest, int32_t x, int32_t y, int32_t w, int32_t h, Hdc src, int32_t sx,
                int32_t sy, int32_t sw, int32_t sh, uint32_t blendFunction) {
  const uint32_t op = blendFunction & 0xFFu;
  const uint32_t flags = (blendFunction >> 8) & 0xFFu;
  const uint32_t alpha = (blendFunction >> 16) & 0xFFu;
  const uint32_t format = blendFunction >> 24;
  detail::BitmapObj* dst = detail::DcBitmap(dest);
  detail::BitmapObj* from = detail::DcBitmap(src);
  if (op != kAcSrcOver || flags != 0 || format != 0 || dst == nullptr || from == nullptr ||
      dst == from || dst->bitsPerPixel == 1 || from->bitsPerPixel == 1) {
    return false;
  }
  // The source rectangle must lie within the source bitmap.
  if (w < 0 || h < 0 || sw < 0 || sh < 0 || sx < 0 || sy < 0 || int64_t{sx} + sw > from->width ||
      int64_t{sy} + sh > from->height) {
    return false;
  }
  if (w == 0 || h == 0 || sw == 0 || sh == 0 || alpha == 0) {
    return true;
  }
  const auto x0 = static_cast<int32_t>(std::max<int64_t>(x, 0));
  const auto y0 = static_cast<int32_t>(std::max<int64_t>(y, 0));
  const auto x1 = static_cast<int32_t>(std::min<int64_t>(int64_t{x} + w, dst->width));
  const auto y1 = static_cast<int32_t>(std::min<int64_t>(int64_t{y} + h, dst->height));
  if (x0 >= x1 || y0 >= y1) {
    return true;
  }
  const auto dstStride = static_cast<size_t>(dst->width);
  const auto srcStride = static_cast<size_t>(from->width);
  if (sw == w && sh == h) {
    for (int32_t row = y0; row < y1; ++row) {
      uint32_t* d = dst->color.data() + static_cast<size_t>(row) * dstStride + x0;
      const uint32_t* s = from->color.data() + static_cast<size_t>(sy + (row - y)) * srcStride +
                          static_cast<size_t>(sx + (x0 - x));
      BlendRow(d, s, x1 - x0, alpha);
    }
    return true;
  }
  // Stretched: each destination pixel takes the source pixel under its centre.
  const uint32_t ia = 255u - alpha;
  for (int32_t row = y0; row < y1; ++row) {
    const int64_t srcRow = sy + ((2 * (int64_t{row} - y) + 1) * sh) / (2 * int64_t{h});
    uint32_t* d = dst->color.data() + static_cast<size_t>(row) * dstStride;
    const uint32_t* s = from->color.data() + static_cast<size_t>(srcRow) * srcStride;
    for (int32_t col = x0; col < x1; ++col) {
      const int64_t srcCol = sx + ((2 * (int64_t{col} - x) + 1) * sw) / (2 * int64_t{w});
      d[col] = Blend(s[srcCol], d[col], alpha, ia);
    }
  }
  return true;
}

}  // namespace gdi
