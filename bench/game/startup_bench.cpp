// Start-up to the first shown frame of the main window, on the headless platform with the real
// sound service: every picture loaded and masked, the score picture decoded, the 29 sound
// channels opened. Beside it a run that only opens a window, shows its first frame and closes
// it; the ratio is printed.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "game/game.h"
#include "platform/headless/headless_services.h"
#include "platform/sound/mixer_command_service.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "support/temp_folder.h"

namespace {

// The headless desktop with the sound commands going to the real mixer (on whatever audio
// driver SDL finds; the dummy one in a test environment).
class MixerHeadlessServices : public platform::HeadlessServices {
 public:
  explicit MixerHeadlessServices(const platform::HeadlessOptions& options)
      : HeadlessServices(options) {}
  uint32_t SendSoundCommand(const std::string& command) override { return mixer_.Send(command); }
  size_t OpenSounds() const { return mixer_.OpenCount(); }

 private:
  sound::MixerCommandService mixer_;
};

platform::HeadlessOptions Options(const std::string& folder) {
  platform::HeadlessOptions options(1920, 1080, 96);
  options.programFolder = folder;
  return options;
}

void BM_StartUpToFirstFrame(benchmark::State& state) {
  const testsupport::AssetCopy assets(gamebench::kBuiltProgramFolder);
  const std::string folder = assets.Folder();
  size_t sounds = 0;
  for (auto _ : state) {
    auto services = std::make_unique<MixerHeadlessServices>(Options(folder));
    auto g = std::make_unique<game::Game>(*services);
    try {
      shell::OpenMainWindow(*g);
    } catch (const platform::ProgramEnded&) {
      state.SkipWithError("a start-up check stopped the program");
      break;
    }
    // Headless forms are drawn only when a picture of the screen is asked for: that is the
    // first frame shown.
    benchmark::DoNotOptimize(services->Screenshot());
    state.PauseTiming();
    sounds = services->OpenSounds();
    // The shutdown frees every handle and closes the sounds, so each run starts from nothing.
    try {
      shell::ShutDown(*g);
    } catch (const platform::ProgramEnded&) {
    }
    g.reset();
    services.reset();
    state.ResumeTiming();
  }
  state.counters["sound_channels"] = static_cast<double>(sounds);
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenAndCloseWindow(benchmark::State& state) {
  const testsupport::AssetCopy assets(gamebench::kBuiltProgramFolder);
  const std::string folder = assets.Folder();
  for (auto _ : state) {
    auto services = std::make_unique<MixerHeadlessServices>(Options(folder));
    ui::Form& form = services->Desktop().CreateForm("Window");
    form.SetWindowState(ui::WindowState::Maximized);
    form.Show();
    benchmark::DoNotOptimize(services->Screenshot());
    form.Unload();
    services.reset();
  }
}
BENCHMARK(BM_OpenAndCloseWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return gamebench::RunPrintingRatio(argc, argv, "BM_StartUpToFirstFrame", "BM_OpenAndCloseWindow",
                                     "start-up to first frame / bare window: %.1f\n");
}
