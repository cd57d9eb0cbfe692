#pragma once
// The headless runner: the real game on the headless platform, played from a key script through
// the real frame loop on a fake clock (so no pacing waits), watched frame by frame. The same
// options give the same output, bit for bit.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/headless/headless_services.h"
#include "runner/key_script.h"

namespace runner {

struct RunOptions {
  int32_t screenWidth = 1920;
  int32_t screenHeight = 1080;
  int32_t dpi = 96;
  // The generator is seeded with this when the game starts, in place of the clock.
  uint32_t seed = 1;
  // The folder holding bmp/ and se/, ending with '/'; empty: the headless default (the build
  // folder).
  std::string programFolder;
  KeyScript script;
  // Frames of the game to run at most; the run also ends with the game or the program.
  int32_t frames = 600;
  // Test set-up, applied before the first frame: FrameCount and the three weapon levels.
  std::optional<int32_t> startFrame;
  std::optional<std::array<int32_t, 3>> levels;
  // What to record: a digest of every frame's back buffer, the back buffer of chosen frames,
  // the game state after chosen frames.
  bool digests = false;
  std::set<int32_t> pictureFrames;
  std::set<int32_t> dumpFrames;
  // The whole screen as the player sees it: before the game starts, and after chosen frames.
  bool titleScreenshot = false;
  std::set<int32_t> screenshotFrames;
  // The fake clock's first reading.
  uint32_t startTick = 0;
  // Every present draws its parts into a kept window image (HeadlessServices::WindowImage).
  bool keepWindowImages = false;
  // For tests: called before each frame's steps, after the keys of that frame are set.
  std::function<void(game::Game&, int32_t frame)> beforeFrame;
  // For tests: asked after beforeFrame; true ends the run there, before that frame's steps.
  std::function<bool(const game::Game&)> stopWhen;
};

// Stopped: the frame loop ended without a game over or a clear. StopWhen: stopWhen said so.
enum class RunEnd { Frames, GameOver, Cleared, Stopped, ProgramEnded, StartupFailed, StopWhen };

struct RunResult {
  RunEnd end = RunEnd::Frames;
  int32_t framesRun = 0;
  int exitCode = 0;
  // Frame i's digest at index i.
  std::vector<uint64_t> digests;
  // (frame, picture) and (frame, JSON) in frame order.
  std::vector<std::pair<int32_t, platform::RgbImage>> pictures;
  std::vector<std::pair<int32_t, std::string>> dumps;
  platform::RgbImage titleScreenshot;
  std::vector<std::pair<int32_t, platform::RgbImage>> screenshots;
};

const char* RunEndName(RunEnd end);
// The test set-up the options ask for, applied before the first frame's steps: the seed,
// FrameCount and the three weapon levels. Every platform a run plays on applies it this way.
void ApplyFirstFrameSetUp(game::Game& g, const RunOptions& options);
// FNV-1a (64 bits) over a bitmap's pixels, row by row, one 24-bit colour value at a time.
uint64_t DigestBitmap(gdi::HBitmap bitmap);
platform::RgbImage BitmapImage(gdi::HBitmap bitmap);

// One game: the program starts (start-up, window, screen set-up), Enter starts the game, and
// the frames run as the options say.
class GameRunner {
 public:
  explicit GameRunner(RunOptions options);
  ~GameRunner();

  // Starts the program; false when a start-up check ended it (see Services().MessageBoxes()).
  bool Start();
  // Presses Enter and runs the game; Start first if not yet done.
  RunResult Run();

  game::Game& Game() { return *game_; }
  platform::HeadlessServices& Services() { return *services_; }

 private:
  void BeforeFrame();
  void AfterPresent();

  RunOptions options_;
  std::unique_ptr<platform::HeadlessServices> services_;
  std::unique_ptr<game::Game> game_;
  RunResult result_;
  bool started_ = false;
  bool startFailed_ = false;
  int32_t frame_ = 0;
  std::set<int32_t> held_;
};

}  // namespace runner
