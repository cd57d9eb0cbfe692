// The colour-to-colour blits, the bulk of every frame, built twice: for the baseline x86-64 the
// program ships for, and for AVX2, picked at run time when the processor has it.

#include "platform/gdi/blit_rows.h"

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
// The same loops, vectorised by the compiler eight pixels a step.
template <Rop op>
[[gnu::target("avx2")]] void Avx2Block(const ColorBlock& b) {
  RunBlock<op>(b);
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
