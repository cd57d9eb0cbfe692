#pragma once
// The row loops of BitBlt, one per raster op and pair of formats. Each is a plain loop over
// contiguous pixels with no branch per pixel, so the compiler vectorises it. They are always
// inlined, so that a caller built for a wider instruction set vectorises them for it.

#include <cstdint>
#include <cstring>

#include "platform/gdi/objects.h"

namespace gdi::detail {

enum class Rop { Copy, NotCopy, And, Paint };

template <Rop op, class T>
inline T Combine(T d, T s) {
  if constexpr (op == Rop::And) {
    return static_cast<T>(d & s);
  } else if constexpr (op == Rop::Paint) {
    return static_cast<T>(d | s);
  } else {
    return s;
  }
}

// Colour to colour. The high byte of a stored pixel is always 0.
template <Rop op>
[[gnu::always_inline]] inline void RowColorToColor(uint32_t* __restrict d,
                                                   const uint32_t* __restrict s, int32_t n) {
  if constexpr (op == Rop::Copy) {
    std::memcpy(d, s, static_cast<size_t>(n) * sizeof(uint32_t));
  } else if constexpr (op == Rop::NotCopy) {
    for (int32_t i = 0; i < n; ++i) {
      d[i] = ~s[i] & kRgbMask;
    }
  } else {
    for (int32_t i = 0; i < n; ++i) {
      d[i] = Combine<op>(d[i], s[i]);
    }
  }
}

template <Rop op>
void RowMonoToMono(uint8_t* __restrict d, const uint8_t* __restrict s, int32_t n) {
  if constexpr (op == Rop::Copy) {
    std::memcpy(d, s, static_cast<size_t>(n));
  } else if constexpr (op == Rop::NotCopy) {
    for (int32_t i = 0; i < n; ++i) {
      d[i] = static_cast<uint8_t>(~s[i]);
    }
  } else {
    for (int32_t i = 0; i < n; ++i) {
      d[i] = Combine<op>(d[i], s[i]);
    }
  }
}

// Monochrome to colour: 1 becomes `one` (the destination's background colour), 0 becomes
// `zero` (its text colour). NOTSRCCOPY arrives here as a copy with the two colours inverted.
template <Rop op>
void RowMonoToColor(uint32_t* __restrict d, const uint8_t* __restrict s, int32_t n, uint32_t one,
                    uint32_t zero) {
  const uint32_t diff = one ^ zero;
  for (int32_t i = 0; i < n; ++i) {
    const uint32_t v = zero ^ (diff & (0u - (static_cast<uint32_t>(s[i]) & 1u)));
    d[i] = Combine<op>(d[i], v);
  }
}

// Colour to monochrome: a pixel equal to the source's background colour becomes 1.
template <Rop op>
void RowColorToMono(uint8_t* __restrict d, const uint32_t* __restrict s, int32_t n, uint32_t bk) {
  for (int32_t i = 0; i < n; ++i) {
    auto v = static_cast<uint8_t>(0u - static_cast<uint32_t>(s[i] == bk));
    if constexpr (op == Rop::NotCopy) {
      v = static_cast<uint8_t>(~v);
    }
    d[i] = Combine<op>(d[i], v);
  }
}

// A rectangle of colour pixels in two different bitmaps, already clipped; strides in pixels.
struct ColorBlock {
  uint32_t* d = nullptr;
  const uint32_t* s = nullptr;
  size_t dStride = 0;
  size_t sStride = 0;
  int32_t w = 0;
  int32_t h = 0;
};
using ColorBlockFn = void (*)(const ColorBlock&);

// The colour-to-colour blits of one instruction set, indexed by Rop.
struct ColorBlockOps {
  ColorBlockFn op[4];
};
const ColorBlockOps& BaselineColorBlockOps();
// Null when the processor has no AVX2.
const ColorBlockOps* Avx2ColorBlockOps();
// The fastest set this processor runs, chosen on first use.
const ColorBlockOps& BestColorBlockOps();

}  // namespace gdi::detail
