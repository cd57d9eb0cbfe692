#pragma once
// The real game in a real window, played as the headless runner plays it: the same seed, key
// script, start frame and weapon levels, applied at the same points of the frame loop, with
// frames counted from 0 at the game's first frame. The window, its present and the pacing are
// the real ones (unless the options ask for the counting clock).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "e2e/scripted_window_services.h"
#include "game/game.h"
#include "runner/game_runner.h"

namespace e2e {

struct WindowGameOptions {
  // Taken from these: the seed, key script, frames, start frame, levels, program folder (empty:
  // the build folder), beforeFrame and stopWhen. What the runner records is not taken here.
  runner::RunOptions run;
  // Sleep returns at once and only moves the clock on: frames run back to back.
  bool countingClock = false;
  // Called right after each frame's present, with the frame's number.
  std::function<void(game::Game&, int32_t frame)> afterPresent;
};

// Thrown by a hook to end the play before the next frame.
struct StopPlay {};

// The SDL renderer the main window draws with ("software", "opengl" ...), or "none" when it
// has none (it draws straight to the window's surface) or no main window is shown.
std::string MainWindowRenderer();

class WindowGame {
 public:
  explicit WindowGame(WindowGameOptions options);
  ~WindowGame();
  WindowGame(const WindowGame&) = delete;
  WindowGame& operator=(const WindowGame&) = delete;

  // Start-up and the main window shown, then the events that are pending and the repaint the
  // pump does before it waits: the title screen as the player first sees it. False when a
  // start-up check ended the program.
  bool Open();
  // Enter on the main window (through the display's own event queue), then frames until the
  // options' last one, the game's end or a hook's StopPlay. Opens first if not yet done.
  runner::RunEnd Play();

  int32_t FramesRun() const { return frame_; }
  game::Game& Game() { return *game_; }
  ScriptedWindowServices& Services() { return *services_; }

 private:
  void BeforeFrame();
  void AfterPresent();

  WindowGameOptions options_;
  std::unique_ptr<ScriptedWindowServices> services_;
  std::unique_ptr<game::Game> game_;
  bool opened_ = false;
  bool openFailed_ = false;
  int32_t frame_ = 0;
};

}  // namespace e2e
