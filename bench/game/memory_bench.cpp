// The resident size of the game after 10 activations of the main window and one whole game.
// Each activation runs the screen set-up again, which must not make the program grow: the
// sizes after the first and the tenth activation are reported side by side, with the live
// graphics handles.

#include <benchmark/benchmark.h>

#include <array>
#include <functional>

#include "bench_support.h"
#include "platform/gdi/gdi.h"
#include "platform/ui/form.h"
#include "runner/game_runner.h"
#include "soak/random_keys.h"
#include "support/temp_folder.h"

namespace {

constexpr int kActivations = 10;
// An upper bound on the game's length; how many frames were really played is reported as
// game_frames.
constexpr int32_t kGameFrames = 40000;
// Seeds both the game and its key script, so runs draw on the same random sequence.
constexpr uint32_t kSeed = 20;

double MiB(int64_t kiB) { return static_cast<double>(kiB) / 1024.0; }

void BM_ResidentSize(benchmark::State& state) {
  // Declared before the loop so that the folder outlives the runner playing from it.
  const testsupport::AssetCopy assets(gamebench::kBuiltProgramFolder);
  const std::string folder = assets.Folder();
  gamebench::ResidentSize first;
  gamebench::ResidentSize tenth;
  gdi::HandleCounts firstHandles;
  gdi::HandleCounts tenthHandles;
  int activations = 0;
  runner::RunResult result;
  // Done before the game is built, so that the peak covers this run alone; if the reset fails, the
  // label says so.
  const bool peakReset = gamebench::ResetPeakResidentSize();
  for (auto _ : state) {
    runner::RunOptions options;
    options.programFolder = folder;
    options.seed = kSeed;
    options.frames = kGameFrames;
    options.script = soak::RandomKeyScript(kSeed, kGameFrames);
    runner::GameRunner run(options);
    if (!run.Start()) {
      state.SkipWithError("a start-up check stopped the program");
      return;
    }
    ui::Form& u1 = *run.Game().shell.U1;
    // Start has already activated the window once, before the counting handler below is in place.
    activations = 1;
    // The capture copies the present handler before the assignment replaces it, so the wrapper
    // calls the real set-up and not itself.
    u1.OnActivate = [setUp = u1.OnActivate, &activations] {
      ++activations;
      setUp();
    };
    first = gamebench::ReadResidentSize();
    firstHandles = gdi::CountLiveHandles();
    // Counts from 1 up to 10, so nine more activations when each raises the count by one.
    while (activations < kActivations) {
      const int before = activations;
      gamebench::ReactivateMainWindow(run.Game());
      // Without this check a handler that did not fire would keep the loop running for ever.
      if (activations == before) {
        state.SkipWithError("the main window did not activate again");
        return;
      }
    }
    // Read before the game is played, so that growth_1_to_10_KiB holds the activations' growth and
    // none of the play's.
    tenth = gamebench::ReadResidentSize();
    tenthHandles = gdi::CountLiveHandles();
    result = run.Run();
  }
  // The runner is gone by now, so only the peak is reported from this reading; it still includes
  // the game.
  const gamebench::ResidentSize last = gamebench::ReadResidentSize();
  state.counters["activations"] = activations;
  state.counters["rss_after_1_MiB"] = MiB(first.currentKiB);
  state.counters["rss_after_10_MiB"] = MiB(tenth.currentKiB);
  state.counters["growth_1_to_10_KiB"] = static_cast<double>(tenth.currentKiB - first.currentKiB);
  state.counters["handles_after_1"] =
      firstHandles.dcs + firstHandles.bitmaps + firstHandles.pens + firstHandles.brushes;
  state.counters["handles_after_10"] =
      tenthHandles.dcs + tenthHandles.bitmaps + tenthHandles.pens + tenthHandles.brushes;
  state.counters["game_frames"] = result.framesRun;
  state.counters["peak_rss_MiB"] = MiB(last.peakKiB);
  state.SetLabel(std::string(runner::RunEndName(result.end)) +
                 (peakReset ? "" : ", peak since the process began"));
}
// One iteration, since each pass would overwrite the readings and share one peak.
BENCHMARK(BM_ResidentSize)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
