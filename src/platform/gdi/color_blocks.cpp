// The colour-to-colour blits, the bulk of every frame, built twice: for the baseline x86-64 the
// program ships for, and for AVX2, picked at run time when the processor has it.

#include "platform/gdi/blit_rows.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace gdi::detail {

namespace {

template <Rop op>
[[gnu::always_inline]] inline void RunBlock(const ColorBlock& b) {
  // Locals, since the stores through d could otherwise alias the block's fields.
  uint32_t* d = b.d;
  const uint32_t* s = b.s;
  const size_t dStride = b.dStride;
  const size_t sStride = b.sStride;
  const int32_t w = b.w;
  const int32_t h = b.h;
  for (int32_t r = 0; r < h; ++r, d += dStride, s += sStride) {
    if (r + 2 < h) {
      __builtin_prefetch(d + 2 * dStride, 1);
      __builtin_prefetch(d + 2 * dStride + w - 1, 1);
    }
    RowColorToColor<op>(d, s, w);
  }
}

template <Rop op>
void BaselineBlock(const ColorBlock& b) {
  RunBlock<op>(b);
}

constexpr ColorBlockOps kBaseline{{BaselineBlock<Rop::Copy>, BaselineBlock<Rop::NotCopy>,
                                   BaselineBlock<Rop::And>, BaselineBlock<Rop::Paint>}};

#if defined(__x86_64__)
template <Rop op>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Combine8(const uint32_t* d,
                                                                    const uint32_t* s) {
  const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
  if constexpr (op == Rop::And) {
    return _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(d)), v);
  } else if constexpr (op == Rop::Paint) {
    return _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(d)), v);
  } else {
    return _mm256_andnot_si256(v, _mm256_set1_epi32(static_cast<int>(kRgbMask)));
  }
}

[[gnu::target("avx2"), gnu::always_inline]] inline void Store8(uint32_t* d, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), v);
}

// Eight pixels a step, written out rather than left to the vectoriser, which leaves short rows
// to single pixels with some compilers. A row's last eight pixels overlap the steps before them;
// they are combined first, from the pixels as they were, and stored last: each op gives the
// same pixel from the same inputs, and no load waits on a store it half overlaps.
template <Rop op>
[[gnu::target("avx2")]] void Avx2Block(const ColorBlock& b) {
  if (op == Rop::Copy || b.w < 8) {
    RunBlock<op>(b);
    return;
  }
  uint32_t* d = b.d;
  const uint32_t* s = b.s;
  const size_t dStride = b.dStride;
  const size_t sStride = b.sStride;
  const int32_t last = b.w - 8;
  const int32_t h = b.h;
  for (int32_t r = 0; r < h; ++r, d += dStride, s += sStride) {
    if (r + 2 < h) {
      __builtin_prefetch(d + 2 * dStride, 1);
      __builtin_prefetch(d + 2 * dStride + last + 7, 1);
    }
    const __m256i tail = Combine8<op>(d + last, s + last);
    for (int32_t i = 0; i < last; i += 8) {
      Store8(d + i, Combine8<op>(d + i, s + i));
    }
    Store8(d + last, tail);
  }
}

constexpr ColorBlockOps kAvx2{
    {Avx2Block<Rop::Copy>, Avx2Block<Rop::NotCopy>, Avx2Block<Rop::And>, Avx2Block<Rop::Paint>}};
#endif

}  // namespace

const ColorBlockOps& BaselineColorBlockOps() { return kBaseline; }

const ColorBlockOps* Avx2ColorBlockOps() {
#if defined(__x86_64__)
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") ? &kAvx2 : nullptr;
#else
  return nullptr;
#endif
}

const ColorBlockOps& BestColorBlockOps() {
  static const ColorBlockOps& best =
      Avx2ColorBlockOps() != nullptr ? *Avx2ColorBlockOps() : kBaseline;
  return best;
}

}  // namespace gdi::detail
