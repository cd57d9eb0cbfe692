// window_game_driver: the real game (the real SDL services, the real window, its present and
// its pacing) played from a fixed seed and scripted keys, measured as the sprite anchor is.
//
//   window_game_driver --mode MODE [--assets DIR] [--warm-up N] [--frames N] [--pairs N]
//                      [--headless]
//
// Modes, each printing one RESULT line (see frame_meter.h):
//   playing   normal play from the game's start: random moves, mostly firing, now and then a
//             weapon switch (the soak's key script, seed 7); CPU per frame and frame periods
//   heaviest  the heaviest stretch: the boss fully lowered with every part in play and every
//             pool full, put back before each frame, so that every frame is the heaviest one
//   startup   exits right after the main window's first full present: startup_ms from the
//             launch (WINDOW_BENCH_LAUNCH) and main_ms from main's start
//   whole     a whole game of random play (seed 20, the game memory benchmark's) to its end,
//             for the peak resident size. On a counting clock: Sleep returns at once, so the
//             game's thousands of frames run back to back in seconds instead of at 14 ms each;
//             every frame is still drawn and presented to the window, and pacing holds no
//             memory. With --headless the same game on the headless platform (the runner).
//   frame     the heaviest frame with its present to the screen, and three memcpy copies of
//             the play area's bytes (3 x PlayWidth x PlayHeight x 4), timed in turn --pairs
//             times in one run after a warm-up; medians and their ratio

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "e2e/window_game.h"
#include "frame_meter.h"
#include "runner/game_runner.h"
#include "shell/frame_loop.h"
#include "soak/heavy_frame.h"
#include "soak/random_keys.h"

namespace {

constexpr uint32_t kPlaySeed = 7;
constexpr uint32_t kWholeGameSeed = 20;
constexpr int32_t kWholeGameFrames = 40000;

struct DriverOptions {
  std::string mode;
  std::string assets = WINDOW_BENCH_PROGRAM_FOLDER;
  int32_t warmUp = 45;
  int32_t frames = 300;
  int32_t pairs = 60;
  bool headless = false;
};

DriverOptions Parse(int argc, char** argv) {
  DriverOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--headless") {
      o.headless = true;
      continue;
    }
    if (i + 1 >= argc) throw std::runtime_error("missing value after " + std::string(arg));
    const std::string value = argv[++i];
    if (arg == "--mode") {
      o.mode = value;
    } else if (arg == "--assets") {
      o.assets = value.empty() || value.back() == '/' ? value : value + "/";
    } else if (arg == "--warm-up") {
      o.warmUp = std::stoi(value);
    } else if (arg == "--frames") {
      o.frames = std::stoi(value);
    } else if (arg == "--pairs") {
      o.pairs = std::stoi(value);
    } else {
      throw std::runtime_error("unknown option " + std::string(arg));
    }
  }
  return o;
}

std::string Renderer() { return "renderer=" + e2e::MainWindowRenderer(); }

// Plays with a frame meter after every present until its stretch is over.
int MeasureFrames(const DriverOptions& o, e2e::WindowGameOptions options, const char* mode,
                  const std::string* setUpError) {
  windowbench::FrameMeter meter(o.warmUp, o.frames);
  options.run.programFolder = o.assets;
  options.run.frames = meter.WarmUpFrames() + meter.MeasuredFrames();
  options.afterPresent = [&meter](game::Game&, int32_t) {
    if (meter.FramePresented()) throw e2e::StopPlay{};
  };
  e2e::WindowGame game(std::move(options));
  const runner::RunEnd end = game.Play();
  if (setUpError != nullptr && !setUpError->empty()) {
    std::fprintf(stderr, "window_game_driver: %s\n", setUpError->c_str());
    return 1;
  }
  if (!meter.Done()) {
    std::fprintf(stderr, "window_game_driver: the game ended (%s) after %d frames\n",
                 runner::RunEndName(end), game.FramesRun());
    return 1;
  }
  windowbench::PrintResult("game",
                           std::string("mode=") + mode + " " + Renderer() + " " + meter.Figures());
  return 0;
}

int Playing(const DriverOptions& o) {
  e2e::WindowGameOptions options;
  options.run.seed = kPlaySeed;
  options.run.script = soak::RandomKeyScript(kPlaySeed, o.warmUp + o.frames + 1);
  return MeasureFrames(o, std::move(options), "playing", nullptr);
}

// The heavy state made before the first frame and put back before every later one.
e2e::WindowGameOptions HeavyOptions(soak::HeavyState& state, std::string& error) {
  e2e::WindowGameOptions options;
  options.run = soak::HeavyFrameOptions();
  options.run.beforeFrame = [&state, &error](game::Game& g, int32_t frame) {
    if (frame == 0) {
      if (const std::string missing = state.SetUp(g); !missing.empty()) {
        error = "the heavy frame lacks " + missing;
        throw e2e::StopPlay{};
      }
    } else {
      state.Restore(g);
    }
  };
  return options;
}

int Heaviest(const DriverOptions& o) {
  soak::HeavyState state;
  std::string error;
  return MeasureFrames(o, HeavyOptions(state, error), "heaviest", &error);
}

int StartUp(const DriverOptions& o, double mainStart) {
  e2e::WindowGameOptions options;
  options.run.programFolder = o.assets;
  e2e::WindowGame game(std::move(options));
  if (!game.Open()) {
    std::fprintf(stderr, "window_game_driver: a start-up check ended the program\n");
    return 1;
  }
  const double shown = windowbench::NowMilliseconds();
  const double sinceLaunch = windowbench::MillisecondsSinceLaunch();
  char figures[160];
  std::snprintf(figures, sizeof figures, "mode=startup %s startup_ms=%.2f main_ms=%.2f",
                Renderer().c_str(), sinceLaunch, shown - mainStart);
  windowbench::PrintResult("game", figures);
  // Shown a moment longer, for the watch that times the picture from outside.
  SDL_Delay(300);
  return 0;
}

int WholeGame(const DriverOptions& o) {
  runner::RunOptions run;
  run.programFolder = o.assets;
  run.seed = kWholeGameSeed;
  run.frames = kWholeGameFrames;
  run.script = soak::RandomKeyScript(kWholeGameSeed, kWholeGameFrames);
  const double start = windowbench::NowMilliseconds();
  runner::RunEnd end = runner::RunEnd::Frames;
  int32_t frames = 0;
  std::string renderer = "renderer=headless";
  if (o.headless) {
    runner::GameRunner game(run);
    const runner::RunResult result = game.Run();
    end = result.end;
    frames = result.framesRun;
  } else {
    e2e::WindowGameOptions options;
    options.run = run;
    options.countingClock = true;
    e2e::WindowGame game(std::move(options));
    end = game.Play();
    frames = game.FramesRun();
    renderer = Renderer();
  }
  char figures[200];
  std::snprintf(figures, sizeof figures, "mode=whole %s end=%s frames=%d seconds=%.1f",
                renderer.c_str(), runner::RunEndName(end), frames,
                (windowbench::NowMilliseconds() - start) / 1000.0);
  windowbench::PrintResult(o.headless ? "headless" : "game", figures);
  return end == runner::RunEnd::GameOver || end == runner::RunEnd::Cleared ? 0 : 1;
}

// The play area's bytes three times, each from its own source to its own destination, so that
// no copy finds its data in the cache.
class ThreeCopies {
 public:
  explicit ThreeCopies(size_t bytes) : bytes_(bytes) {
    for (int i = 0; i < 3; ++i) {
      from_.emplace_back(bytes, static_cast<uint8_t>(0x5a + i));
      to_.emplace_back(bytes, 0);
    }
  }
  void Run() {
    for (size_t i = 0; i < 3; ++i) std::memcpy(to_[i].data(), from_[i].data(), bytes_);
  }
  uint8_t Sample() const { return to_[0][bytes_ / 2] ^ to_[1][bytes_ / 3] ^ to_[2][bytes_ / 5]; }

 private:
  size_t bytes_;
  std::vector<std::vector<uint8_t>> from_;
  std::vector<std::vector<uint8_t>> to_;
};

int FrameAgainstCopies(const DriverOptions& o) {
  soak::HeavyState state;
  std::string error;
  e2e::WindowGameOptions options = HeavyOptions(state, error);
  options.run.programFolder = o.assets;
  const int32_t warmUp = std::max(1, o.warmUp);
  options.run.frames = warmUp + 1;
  std::vector<double> frameTimes;
  std::vector<double> copyTimes;
  int32_t playWidth = 0;
  int32_t playHeight = 0;
  uint8_t sample = 0;
  options.afterPresent = [&](game::Game& g, int32_t frame) {
    if (frame + 1 < warmUp) return;
    playWidth = g.shell.PlayWidth;
    playHeight = g.shell.PlayHeight;
    ThreeCopies copies(static_cast<size_t>(playWidth) * static_cast<size_t>(playHeight) * 4);
    const auto timeFrame = [&] {
      state.Restore(g);
      const double t0 = windowbench::NowMilliseconds();
      shell::RunFrameSteps(g);
      shell::PresentFrame(g);
      frameTimes.push_back(windowbench::NowMilliseconds() - t0);
    };
    const auto timeCopies = [&] {
      const double t0 = windowbench::NowMilliseconds();
      copies.Run();
      copyTimes.push_back(windowbench::NowMilliseconds() - t0);
    };
    for (int32_t pair = 0; pair < o.pairs; ++pair) {
      // Each goes first in every other pair, so neither always finds the other's cache.
      if (pair % 2 == 0) {
        timeFrame();
        timeCopies();
      } else {
        timeCopies();
        timeFrame();
      }
    }
    sample = copies.Sample();
    throw e2e::StopPlay{};
  };
  e2e::WindowGame game(std::move(options));
  game.Play();
  if (!error.empty() || frameTimes.empty()) {
    std::fprintf(stderr, "window_game_driver: %s\n",
                 error.empty() ? "the game did not reach the heavy frame" : error.c_str());
    return 1;
  }
  const double frameMedian = windowbench::Median(frameTimes);
  const double copyMedian = windowbench::Median(copyTimes);
  char figures[320];
  std::snprintf(figures, sizeof figures,
                "mode=frame %s play_area=%dx%d pairs=%zu frame_ms=%.3f copies_ms=%.3f "
                "frame_over_copies=%.3f check=%u",
                Renderer().c_str(), playWidth, playHeight, frameTimes.size(), frameMedian,
                copyMedian, copyMedian > 0 ? frameMedian / copyMedian : 0.0, sample);
  windowbench::PrintResult("game", figures);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const double mainStart = windowbench::NowMilliseconds();
  DriverOptions o;
  try {
    o = Parse(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "window_game_driver: %s\n", e.what());
    return 2;
  }
  try {
    if (o.mode == "playing") return Playing(o);
    if (o.mode == "heaviest") return Heaviest(o);
    if (o.mode == "startup") return StartUp(o, mainStart);
    if (o.mode == "whole") return WholeGame(o);
    if (o.mode == "frame") return FrameAgainstCopies(o);
  } catch (const platform::ProgramEnded& ended) {
    std::fprintf(stderr, "window_game_driver: the program ended with %d\n", ended.exitCode);
    return 1;
  }
  std::fprintf(stderr, "window_game_driver: --mode playing|heaviest|startup|whole|frame\n");
  return 2;
}
