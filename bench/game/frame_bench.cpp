// The heaviest frame at 1920 x 1080 (a play area of 1701 x 1080) beside plain memcpy of three
// play-area frames' bytes, in the same run, with their ratio printed at the end.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "soak/heavy_frame.h"
#include "support/temp_folder.h"

namespace {

constexpr int32_t kScreenWidth = 1920;
constexpr int32_t kScreenHeight = 1080;
// The play area at that screen size; the copies below use the size the game really has.
int32_t playWidth = 1701;
int32_t playHeight = 1080;

soak::HeavyFrame& Frame() {
  // Made first, so that it is removed after the frame that plays on it.
  static const testsupport::AssetCopy assets(gamebench::kBuiltProgramFolder);
  static soak::HeavyFrame frame(kScreenWidth, kScreenHeight, assets.Folder());
  return frame;
}

void BM_WorstFrame(benchmark::State& state) {
  soak::HeavyFrame& frame = Frame();
  if (!frame.Error().empty()) {
    state.SkipWithError(frame.Error().c_str());
    return;
  }
  playWidth = frame.Game().shell.PlayWidth;
  playHeight = frame.Game().shell.PlayHeight;
  for (auto _ : state) {
    state.PauseTiming();
    frame.Restore();
    state.ResumeTiming();
    frame.Run();
    benchmark::ClobberMemory();
  }
  state.counters["play_width"] = playWidth;
  state.counters["play_height"] = playHeight;
}
BENCHMARK(BM_WorstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Three frames' bytes, each from its own source to its own destination, so that no copy finds
// its data in the cache.
void BM_CopyThreeFrames(benchmark::State& state) {
  const size_t frameBytes =
      static_cast<size_t>(playWidth) * static_cast<size_t>(playHeight) * sizeof(uint32_t);
  std::vector<std::vector<uint8_t>> from(3, std::vector<uint8_t>(frameBytes, 0x5a));
  std::vector<std::vector<uint8_t>> to(3, std::vector<uint8_t>(frameBytes, 0));
  for (auto _ : state) {
    for (size_t i = 0; i < 3; ++i) {
      std::memcpy(to[i].data(), from[i].data(), frameBytes);
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(3 * frameBytes));
}
BENCHMARK(BM_CopyThreeFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return gamebench::RunPrintingRatio(
      argc, argv, "BM_WorstFrame", "BM_CopyThreeFrames",
      "worst frame / three play-area copies: %.2f (aim: below 1.5)\n");
}
