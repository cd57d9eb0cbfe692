// The colour-to-colour blits of each instruction set the processor runs against a plain loop,
// on blocks of every width around the vector sizes, at odd offsets and strides. BitBlt itself
// only reaches the fastest set, so the baseline one is checked here directly.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/gdi/blit_rows.h"

namespace {

using gdi::detail::ColorBlock;
using gdi::detail::ColorBlockOps;

uint32_t Expected(int op, uint32_t d, uint32_t s) {
  switch (op) {
    case 0:
      return s;
    case 1:
      return ~s & 0x00FFFFFFu;
    case 2:
      return d & s;
    default:
      return d | s;
  }
}

void CheckOps(const ColorBlockOps& ops) {
  std::mt19937 rng(7);
  for (int op = 0; op < 4; ++op) {
    for (int32_t w = 0; w <= 70; ++w) {
      const int32_t h = 1 + w % 4;
      const size_t dStride = static_cast<size_t>(w) + rng() % 5;
      const size_t sStride = static_cast<size_t>(w) + rng() % 5;
      const size_t dOffset = 1 + rng() % 7;  // off the vector alignment
      const size_t sOffset = rng() % 7;
      // A row of guard pixels after each block shows writes past its end.
      std::vector<uint32_t> dst(dOffset + dStride * static_cast<size_t>(h + 1));
      std::vector<uint32_t> src(sOffset + sStride * static_cast<size_t>(h));
      for (uint32_t& p : dst) p = rng() & 0x00FFFFFFu;
      for (uint32_t& p : src) p = rng() & 0x00FFFFFFu;
      std::vector<uint32_t> want = dst;
      for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
          uint32_t& d = want[dOffset + static_cast<size_t>(y) * dStride + static_cast<size_t>(x)];
          d = Expected(op, d,
                       src[sOffset + static_cast<size_t>(y) * sStride + static_cast<size_t>(x)]);
        }
      }
      ops.op[op]({dst.data() + dOffset, src.data() + sOffset, dStride, sStride, w, h});
      ASSERT_EQ(dst, want) << "op " << op << " block " << w << "x" << h;
    }
  }
}

TEST(GdiColorBlocks, BaselineMatchesAPlainLoop) { CheckOps(gdi::detail::BaselineColorBlockOps()); }

TEST(GdiColorBlocks, Avx2MatchesAPlainLoop) {
  const ColorBlockOps* avx2 = gdi::detail::Avx2ColorBlockOps();
  if (avx2 == nullptr) {
    GTEST_SKIP() << "no AVX2 on this processor";
  }
  CheckOps(*avx2);
}

TEST(GdiColorBlocks, BlitsUseAvx2WhenThereIsSome) {
  const ColorBlockOps* avx2 = gdi::detail::Avx2ColorBlockOps();
  EXPECT_EQ(&gdi::detail::BestColorBlockOps(),
            avx2 != nullptr ? avx2 : &gdi::detail::BaselineColorBlockOps());
}

}  // namespace
