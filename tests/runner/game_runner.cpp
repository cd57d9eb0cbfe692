/*
 * Plays the game headless and records what it shows. Start opens the main window and hangs two
 * hooks on the game's frame loop; Run then taps Enter and handles events until the loop ends by
 * itself or an exception leaves it. The hook before a frame sets the keys and may stop the run,
 * and the hook after the present collects digests, pictures, dumps and screenshots. Both go by one
 * frame counter, which starts at zero and advances only after a present.
 */
#include "runner/game_runner.h"

#include "combat/weapon_level.h"
#include "platform/ui/controls.h"
#include "platform/ui/desktop.h"
#include "runner/state_dump.h"
#include "shell/program.h"

namespace runner {

namespace {

// Thrown from the frame hook to leave the frame loop after the last frame asked for, or when
// stopWhen says so. Not a std::exception, so the game's own fault handling lets it pass.
struct StopRun {
  RunEnd end;
};

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

}  // namespace

const char* RunEndName(RunEnd end) {
  switch (end) {
    case RunEnd::Frames:
      return "frames";
    case RunEnd::GameOver:
      return "game-over";
    case RunEnd::Cleared:
      return "cleared";
    case RunEnd::Stopped:
      return "stopped";
    case RunEnd::ProgramEnded:
      return "program-ended";
    case RunEnd::StartupFailed:
      return "startup-failed";
    case RunEnd::StopWhen:
      return "stop-when";
  }
  // Reached only by a value outside the cases above. Without a default case, a compiler can warn
  // about an enumerator that was left out.
  return "?";
}

// Runs in the hook before frame 0, after the Enter has started play, so these values replace what
// the game set by then. The seed is applied on each run, the rest only when asked for.
void ApplyFirstFrameSetUp(game::Game& g, const RunOptions& options) {
  g.random.Seed(options.seed);
  if (options.startFrame) {
    g.shell.FrameCount = *options.startFrame;
    g.shell.NextExtendScore = 12000;
  }
  if (options.levels) {
    for (int32_t w = 0; w < 3; ++w) {
      g.combat.Weapons[static_cast<size_t>(w)].Level = (*options.levels)[static_cast<size_t>(w)];
      combat::ShowWeaponLevel(g, w);
    }
  }
}

// Folds in a whole pixel per step, not a byte, so the result differs from a bytewise FNV-1a of the
// same data. An unreadable bitmap gives the bare offset, the same as one without pixels.
uint64_t DigestBitmap(gdi::HBitmap bitmap) {
  gdi::BitmapInfo info;
  int32_t stride = 0;
  const uint32_t* pixels = gdi::GetBitmapPixels32(bitmap, stride);
  uint64_t hash = kFnvOffset;
  if (pixels == nullptr || !gdi::GetBitmapInfo(bitmap, info)) {
    return hash;
  }
  for (int32_t y = 0; y < info.height; ++y) {
    // The stride counts pixels, not bytes, since it is added to a uint32_t pointer.
    const uint32_t* row = pixels + static_cast<ptrdiff_t>(y) * stride;
    for (int32_t x = 0; x < info.width; ++x) {
      // The top byte is masked out: 0xFF102030 and 0x00102030 give the same digest.
      hash = (hash ^ (row[x] & 0x00FFFFFFu)) * kFnvPrime;
    }
  }
  return hash;
}

// Copies the rows without any stride padding, so pixel (x, y) lands at index y * width + x. An
// unreadable bitmap gives a default image.
platform::RgbImage BitmapImage(gdi::HBitmap bitmap) {
  platform::RgbImage image;
  gdi::BitmapInfo info;
  int32_t stride = 0;
  const uint32_t* pixels = gdi::GetBitmapPixels32(bitmap, stride);
  if (pixels == nullptr || !gdi::GetBitmapInfo(bitmap, info)) {
    return image;
  }
  image.width = info.width;
  image.height = info.height;
  image.pixels.reserve(static_cast<size_t>(info.width) * static_cast<size_t>(info.height));
  for (int32_t y = 0; y < info.height; ++y) {
    const uint32_t* row = pixels + static_cast<ptrdiff_t>(y) * stride;
    for (int32_t x = 0; x < info.width; ++x) {
      image.pixels.push_back(row[x] & 0x00FFFFFFu);
    }
  }
  return image;
}

// The body reads options_, because the parameter has been moved from. The game is built on the
// services, so they come first.
GameRunner::GameRunner(RunOptions options) : options_(std::move(options)) {
  platform::HeadlessOptions headless;
  headless.screenWidth = options_.screenWidth;
  headless.screenHeight = options_.screenHeight;
  headless.dpi = options_.dpi;
  headless.programFolder = options_.programFolder;
  headless.startTick = options_.startTick;
  headless.keepWindowImages = options_.keepWindowImages;
  services_ = std::make_unique<platform::HeadlessServices>(headless);
  game_ = std::make_unique<game::Game>(*services_);
}

GameRunner::~GameRunner() = default;

bool GameRunner::Start() {
  if (started_) {
    return !startFailed_;
  }
  // Set before the attempt, so a failed start is not tried again and later calls repeat its
  // outcome.
  started_ = true;
  try {
    shell::OpenMainWindow(*game_);
  } catch (const platform::ProgramEnded& ended) {
    startFailed_ = true;
    result_.end = RunEnd::StartupFailed;
    result_.exitCode = ended.exitCode;
    return false;
  }
  game_->shell.BeforeFrame = [this] { BeforeFrame(); };
  game_->shell.AfterPresent = [this] { AfterPresent(); };
  return true;
}

RunResult GameRunner::Run() {
  if (!Start()) {
    return result_;
  }
  if (options_.titleScreenshot) {
    result_.titleScreenshot = services_->Screenshot();
  }
  // The Enter is handled inside DoEvents, and the whole frame loop runs within that one call.
  services_->TapKey(platform::kVkReturn);
  try {
    services_->Desktop().DoEvents();
    const shell::ShellState& sh = game_->shell;
    // Tested in this order, a run with Lives at -1 counts as game over even if IsCleared is set;
    // Lives at 0 does not.
    result_.end = sh.Lives < 0   ? RunEnd::GameOver
                  : sh.IsCleared ? RunEnd::Cleared
                                 : RunEnd::Stopped;
  } catch (const StopRun& stop) {
    result_.end = stop.end;
  } catch (const platform::ProgramEnded& ended) {
    result_.end = RunEnd::ProgramEnded;
    result_.exitCode = ended.exitCode;
  }
  // Whatever ended the run, keys the script still held are let go.
  for (const int32_t key : held_) {
    services_->ReleaseKey(key);
  }
  held_.clear();
  return result_;
}

void GameRunner::BeforeFrame() {
  // With frames at 3, frames 0, 1 and 2 run and the fourth call throws. With 0, not even the
  // set-up happens.
  if (frame_ >= options_.frames) {
    throw StopRun{RunEnd::Frames};
  }
  game::Game& g = *game_;
  if (frame_ == 0) {
    ApplyFirstFrameSetUp(g, options_);
  }
  const std::set<int32_t> held = options_.script.HeldAt(frame_);
  // Only changes are sent: going from {37} to {37, 90} presses 90 and leaves 37 alone, so a held
  // key is pressed once.
  for (const int32_t key : held_) {
    if (!held.contains(key)) {
      services_->ReleaseKey(key);
    }
  }
  for (const int32_t key : held) {
    if (!held_.contains(key)) {
      services_->PressKey(key);
    }
  }
  held_ = held;
  if (options_.beforeFrame) {
    // Comes after set-up and keys so that it can override them; stopWhen then sees its changes.
    options_.beforeFrame(g, frame_);
  }
  if (options_.stopWhen && options_.stopWhen(g)) {
    throw StopRun{RunEnd::StopWhen};
  }
}

void GameRunner::AfterPresent() {
  const gdi::HBitmap backBuffer = game_->shell.Picture2->Bitmap();
  if (options_.digests) {
    result_.digests.push_back(DigestBitmap(backBuffer));
  }
  if (options_.pictureFrames.contains(frame_)) {
    result_.pictures.emplace_back(frame_, BitmapImage(backBuffer));
  }
  if (options_.dumpFrames.contains(frame_)) {
    result_.dumps.emplace_back(frame_, DumpState(*game_));
  }
  if (options_.screenshotFrames.contains(frame_)) {
    result_.screenshots.emplace_back(frame_, services_->Screenshot());
  }
  // Advanced last, so the records above carry the number of the frame just shown. framesRun is
  // updated here each time because an exception may end the run.
  ++frame_;
  result_.framesRun = frame_;
}

}  // namespace runner
