#include "platform/ui/pixel_rows.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <cstddef>

namespace ui {

namespace {

void BaselineRow(uint32_t* __restrict d, const uint32_t* __restrict s, int32_t n) {
  for (int32_t i = 0; i < n; ++i) d[i] = SwapRedBlue(s[i]);
}

#if defined(__x86_64__)
// Eight pixels a step through one byte shuffle, stored around the caches once the target is
// aligned for it.
[[gnu::target("avx2")]] void Avx2Row(uint32_t* __restrict d, const uint32_t* __restrict s,
                                     int32_t n) {
  int32_t i = 0;
  while (i < n && (reinterpret_cast<uintptr_t>(d + i) & 31u) != 0) {
    d[i] = SwapRedBlue(s[i]);
    ++i;
  }
  // Per pixel: bytes R G B X become B G R 0 (-1 zeroes a byte).
  const __m256i order = _mm256_setr_epi8(2, 1, 0, -1, 6, 5, 4, -1, 10, 9, 8, -1, 14, 13, 12, -1, 2,
                                         1, 0, -1, 6, 5, 4, -1, 10, 9, 8, -1, 14, 13, 12, -1);
  for (; i + 8 <= n; i += 8) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    _mm256_stream_si256(reinterpret_cast<__m256i*>(d + i), _mm256_shuffle_epi8(v, order));
  }
  for (; i < n; ++i) d[i] = SwapRedBlue(s[i]);
}
#endif

using RowFunction = void (*)(uint32_t* __restrict, const uint32_t* __restrict, int32_t);

RowFunction ChosenRow() {
#if defined(__x86_64__)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) return Avx2Row;
#endif
  return BaselineRow;
}

}  // namespace

void CopyRowSwappingRedBlue(uint32_t* __restrict d, const uint32_t* __restrict s, int32_t n) {
  // Chosen once, at the first copy.
  static const RowFunction row = ChosenRow();
  row(d, s, n);
}

void FinishStreamedRows() {
#if defined(__x86_64__)
  _mm_sfence();
#endif
}

}  // namespace ui
