// AlphaBlend with a constant source alpha: each channel becomes
// (source * alpha + destination * (255 - alpha)) / 255, rounded to nearest.

#include <algorithm>

#include "platform/gdi/objects.h"

namespace gdi {

namespace {

// Channel by channel over the bytes of a row, in 16-bit arithmetic, which vectorises on plain
// SSE2. v / 255 for v < 65535 is (v + 1 + (v >> 8)) >> 8. The unused fourth byte stays 0.
void BlendRow(uint32_t* __restrict d, const uint32_t* __restrict s, int32_t n, uint32_t a) {
  auto* db = reinterpret_cast<uint8_t*>(d);
  const auto* sb = reinterpret_cast<const uint8_t*>(s);
  const auto sa = static_cast<uint16_t>(a);
  const auto da = static_cast<uint16_t>(255u - a);
  const int32_t bytes = n * 4;
  for (int32_t i = 0; i < bytes; ++i) {
    const auto v = static_cast<uint16_t>(sb[i] * sa + db[i] * da + 127);
    db[i] = static_cast<uint8_t>((v + 1 + (v >> 8)) >> 8);
  }
}

inline uint32_t Blend(uint32_t s, uint32_t d, uint32_t a) {
  BlendRow(&d, &s, 1, a);
  return d;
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
  for (int32_t row = y0; row < y1; ++row) {
    const int64_t srcRow = sy + ((2 * (int64_t{row} - y) + 1) * sh) / (2 * int64_t{h});
    uint32_t* d = dst->color.data() + static_cast<size_t>(row) * dstStride;
    const uint32_t* s = from->color.data() + static_cast<size_t>(srcRow) * srcStride;
    for (int32_t col = x0; col < x1; ++col) {
      const int64_t srcCol = sx + ((2 * (int64_t{col} - x) + 1) * sw) / (2 * int64_t{w});
      d[col] = Blend(s[srcCol], d[col], alpha);
    }
  }
  return true;
}

}  // namespace gdi
