// BitBlt and PatBlt: clip once, pick the row loop once from the raster op and the two formats,
// then run it over the rows.

#include <algorithm>

#include "platform/gdi/blit_rows.h"
#include "platform/gdi/objects.h"

namespace gdi {

using detail::BitmapObj;
using detail::DcObj;
using detail::Rop;

namespace {

// The part of a blit that survives clipping: a corner in each bitmap and the one size they share,
// with everything inside both bitmaps.
struct Clip {
  int32_t dx, dy, sx, sy, w, h;
};

// Clips one axis of a blit to a destination of size dn and a source of size sn.
bool ClipAxis(int64_t& d, int64_t& s, int64_t& n, int64_t dn, int64_t sn) {
  // What is cut from the front of one side must be skipped on the other, so that pixels keep their
  // partners. With d = -10, s = 0, n = 50, dn = 100 and sn = 30, this step gives d = 0, s = 10, n
  // = 40, and the minimum below then leaves n = 20.
  if (d < 0) {
    s -= d;
    n += d;
    d = 0;
  }
  // This step only raises d, so it cannot undo the one before.
  if (s < 0) {
    d -= s;
    n += s;
    s = 0;
  }
  // The length may be zero or negative here, when the two ranges do not meet or the request was
  // empty; the caller must then draw nothing.
  n = std::min({n, dn - d, sn - s});
  return n > 0;
}

bool ClipBlit(const BitmapObj& dst, const BitmapObj& src, int32_t x, int32_t y, int32_t w,
              int32_t h, int32_t sx, int32_t sy, Clip& c) {
  // Worked out in 64 bits, as positions and sizes near the int32_t limits would overflow when
  // added. The narrowing casts below are fine because clipped values fit within the bitmaps.
  int64_t dx = x, dy = y, ssx = sx, ssy = sy, ww = w, hh = h;
  if (!ClipAxis(dx, ssx, ww, dst.width, src.width) ||
      !ClipAxis(dy, ssy, hh, dst.height, src.height)) {
    return false;
  }
  c = {static_cast<int32_t>(dx),  static_cast<int32_t>(dy), static_cast<int32_t>(ssx),
       static_cast<int32_t>(ssy), static_cast<int32_t>(ww), static_cast<int32_t>(hh)};
  return true;
}

// For two separate bitmaps only: rows go top to bottom with no regard for overlap. The clip is
// trusted to lie inside both.
template <class D, class S, class Fn>
void ForRows(D* dst, int32_t dstWidth, const S* src, int32_t srcWidth, const Clip& c, Fn&& row) {
  const auto dw = static_cast<size_t>(dstWidth);
  const auto sw = static_cast<size_t>(srcWidth);
  D* d = dst + static_cast<size_t>(c.dy) * dw + static_cast<size_t>(c.dx);
  const S* s = src + static_cast<size_t>(c.sy) * sw + static_cast<size_t>(c.sx);
  for (int32_t r = 0; r < c.h; ++r, d += dw, s += sw) {
    // Asks for the first and last pixel of the destination row two ahead; the test keeps those
    // addresses within the clipped rows.
    if (r + 2 < c.h) {
      __builtin_prefetch(d + 2 * dw, 1);
      __builtin_prefetch(d + 2 * dw + c.w - 1, 1);
    }
    row(d, s, c.w);
  }
}

// A blit within one bitmap: rows and chunks are walked so that no source pixel is overwritten
// before it is read, each chunk going through a small buffer on the stack.
template <class T, class Fn>
void ForRowsWithin(T* pixels, int32_t width, const Clip& c, Fn&& row) {
  constexpr int32_t kChunk = 256;
  T buffer[kChunk];
  const auto stride = static_cast<int64_t>(width);
  // The same idea as memmove: when the picture moves down, the lowest row goes first, and when it
  // moves right, the rightmost chunk goes first. A 600-pixel row moving right is handled from
  // start 512 with 88 pixels, then from 256, then from 0.
  const bool bottomUp = c.dy > c.sy;
  const bool rightToLeft = c.dx > c.sx;
  for (int32_t i = 0; i < c.h; ++i) {
    const int32_t r = bottomUp ? c.h - 1 - i : i;
    T* d = pixels + (c.dy + r) * stride + c.dx;
    const T* s = pixels + (c.sy + r) * stride + c.sx;
    const int32_t chunks = (c.w + kChunk - 1) / kChunk;
    for (int32_t j = 0; j < chunks; ++j) {
      const int32_t k = rightToLeft ? chunks - 1 - j : j;
      const int32_t start = k * kChunk;
      const int32_t n = std::min(kChunk, c.w - start);
      // Within a chunk the source and destination may still overlap, so the row function reads
      // from this copy instead.
      std::copy(s + start, s + start + n, buffer);
      row(d + start, buffer, n);
    }
  }
}

// Picks the loop from the two formats. Sharing one bitmap is tested first, since the other
// branches do not guard against overlap.
template <Rop op>
void BlitWith(BitmapObj& dst, const DcObj& dstDc, BitmapObj& src, const DcObj& srcDc,
              const Clip& c) {
  constexpr auto kColorRow = [](uint32_t* d, const uint32_t* s, int32_t n) {
    detail::RowColorToColor<op>(d, s, n);
  };
  constexpr auto kMonoRow = [](uint8_t* d, const uint8_t* s, int32_t n) {
    detail::RowMonoToMono<op>(d, s, n);
  };
  const bool dstMono = dst.bitsPerPixel == 1;
  const bool srcMono = src.bitsPerPixel == 1;
  if (&dst == &src) {
    if (dstMono) {
      ForRowsWithin(dst.mono.data(), dst.width, c, kMonoRow);
    } else {
      ForRowsWithin(dst.color.data(), dst.width, c, kColorRow);
    }
  } else if (!dstMono && !srcMono) {
    const auto dw = static_cast<size_t>(dst.width);
    const auto sw = static_cast<size_t>(src.width);
    detail::ColorBlock b{
        dst.color.data() + static_cast<size_t>(c.dy) * dw + static_cast<size_t>(c.dx),
        src.color.data() + static_cast<size_t>(c.sy) * sw + static_cast<size_t>(c.sx),
        dw,
        sw,
        c.w,
        c.h};
    // A clip as wide as both bitmaps must start at column 0 in each, so its rows follow one
    // another without gaps. A 240 x 240 copy becomes a single row of 57600 pixels.
    if (c.w == dst.width && c.w == src.width) {
      // Whole rows of two bitmaps of one width are one run of memory: a full-frame copy is one
      // memcpy.
      b.w = c.w * c.h;
      b.h = 1;
    }
    // The table is indexed by the value of Rop, so its entries must stay in the order of that
    // enum.
    detail::BestColorBlockOps().op[static_cast<size_t>(op)](b);
  } else if (dstMono && srcMono) {
    ForRows(dst.mono.data(), dst.width, src.mono.data(), src.width, c, kMonoRow);
  } else if (!dstMono) {
    // Monochrome to colour takes both colours from the destination context: set pixels get its
    // background colour, clear ones its text colour.
    uint32_t one = dstDc.bkColor;
    uint32_t zero = dstDc.textColor;
    // Inverting the two colours once, before the loop, does the work of NotCopy, so the rows can
    // use plain Copy. The mask keeps the inversion out of the unused top byte.
    if constexpr (op == Rop::NotCopy) {
      one = ~one & detail::kRgbMask;
      zero = ~zero & detail::kRgbMask;
    }
    constexpr Rop rowOp = op == Rop::NotCopy ? Rop::Copy : op;
    ForRows(dst.color.data(), dst.width, src.mono.data(), src.width, c,
            [one, zero](uint32_t* d, const uint8_t* s, int32_t n) {
              detail::RowMonoToColor<rowOp>(d, s, n, one, zero);
            });
  } else {
    // Colour to monochrome goes by the source context instead: pixels equal to its background
    // colour become white, the rest black.
    const uint32_t bk = srcDc.bkColor;
    ForRows(dst.mono.data(), dst.width, src.color.data(), src.width, c,
            [bk](uint8_t* d, const uint32_t* s, int32_t n) {
              detail::RowColorToMono<op>(d, s, n, bk);
            });
  }
}

// False only when the context has no bitmap; an empty or negative size draws nothing and still
// counts as success.
bool Fill(Hdc dest, int32_t x, int32_t y, int32_t w, int32_t h, ColorRef color) {
  BitmapObj* b = detail::DcBitmap(dest);
  if (b == nullptr) {
    return false;
  }
  // The far edge is added in 64 bits and clamped, so x = 2147483647 with w = 10 stops at INT32_MAX
  // rather than wrapping to a negative edge.
  const auto clampToInt = [](int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
  };
  if (w > 0 && h > 0) {
    detail::FillRect(detail::View(*b), x, y, clampToInt(int64_t{x} + w), clampToInt(int64_t{y} + h),
                     color);
  }
  return true;
}

}  // namespace

bool BitBlt(Hdc dest, int32_t x, int32_t y, int32_t w, int32_t h, Hdc src, int32_t sx, int32_t sy,
            uint32_t rop) {
  // The two plain fills are settled before the source is looked up, so they work without a source
  // context.
  if (rop == BLACKNESS) {
    return Fill(dest, x, y, w, h, 0);
  }
  if (rop == WHITENESS) {
    return Fill(dest, x, y, w, h, Rgb(255, 255, 255));
  }
  DcObj* dstDc = detail::Find<DcObj>(dest);
  DcObj* srcDc = detail::Find<DcObj>(src);
  BitmapObj* dst = dstDc == nullptr ? nullptr : detail::Find<BitmapObj>(dstDc->bitmap);
  BitmapObj* srcBitmap = srcDc == nullptr ? nullptr : detail::Find<BitmapObj>(srcDc->bitmap);
  if (dst == nullptr || srcBitmap == nullptr) {
    return false;
  }
  Clip c{};
  // Clipping only decides whether anything is drawn. A supported operation that falls wholly
  // outside still returns true, and an unsupported one returns false even then.
  const bool visible = ClipBlit(*dst, *srcBitmap, x, y, w, h, sx, sy, c);
  // Each case names its operation as a template argument, so the choice is made once per blit and
  // not per pixel.
  switch (rop) {
    case SRCCOPY:
      if (visible) BlitWith<Rop::Copy>(*dst, *dstDc, *srcBitmap, *srcDc, c);
      return true;
    case NOTSRCCOPY:
      if (visible) BlitWith<Rop::NotCopy>(*dst, *dstDc, *srcBitmap, *srcDc, c);
      return true;
    case SRCAND:
      if (visible) BlitWith<Rop::And>(*dst, *dstDc, *srcBitmap, *srcDc, c);
      return true;
    case SRCPAINT:
      if (visible) BlitWith<Rop::Paint>(*dst, *dstDc, *srcBitmap, *srcDc, c);
      return true;
    default:
      return false;
  }
}

// Supports only the two operations that need no brush; others return false and draw nothing.
bool PatBlt(Hdc dest, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t rop) {
  if (rop == BLACKNESS) {
    return Fill(dest, x, y, w, h, 0);
  }
  if (rop == WHITENESS) {
    return Fill(dest, x, y, w, h, Rgb(255, 255, 255));
  }
  return false;
}

}  // namespace gdi
