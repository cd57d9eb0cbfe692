#include "e2e/window_game.h"

#include <SDL.h>

#include <cstring>
#include <utility>

#include "platform/ui/desktop.h"
#include "shell/program.h"

namespace e2e {

namespace {

// The folder the runner reads by default: the build folder, where the game's bmp/ and se/ are.
std::string ProgramFolderOf(const runner::RunOptions& options) {
  if (!options.programFolder.empty()) {
    return options.programFolder;
  }
  return QUILLON_WINDOW_GAME_FOLDER;
}

// Thrown from the frame hook after the last frame asked for.
struct FramesDone {};

void PushKey(uint32_t type, SDL_Keycode key, SDL_Scancode scancode) {
  SDL_Event event{};
  event.type = type;
  // Window 0: the desktop gives it to the active form, as the key focus of a bare X server does.
  event.key.windowID = 0;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = scancode;
  SDL_PushEvent(&event);
}

}  // namespace

std::string MainWindowRenderer() {
  // Window ids count up from 1 as windows are made; the program makes only a few.
  for (uint32_t id = 1; id < 64; ++id) {
    SDL_Window* window = SDL_GetWindowFromID(id);
    const char* title = window != nullptr ? SDL_GetWindowTitle(window) : nullptr;
    if (title == nullptr || std::strcmp(title, "Quillon") != 0) {
      continue;
    }
    SDL_RendererInfo info{};
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0) {
      return "none";
    }
    return info.name;
  }
  return "none";
}

WindowGame::WindowGame(WindowGameOptions options) : options_(std::move(options)) {
  services_ = std::make_unique<ScriptedWindowServices>(ProgramFolderOf(options_.run),
                                                       options_.countingClock);
  game_ = std::make_unique<game::Game>(*services_);
}

WindowGame::~WindowGame() = default;

bool WindowGame::Open() {
  if (opened_) {
    return !openFailed_;
  }
  opened_ = true;
  try {
    shell::OpenMainWindow(*game_);
    // What the event pump does before it first waits: the pending events, then the repaint of
    // what changed.
    services_->Desktop().DoEvents();
    services_->Desktop().RepaintChanged();
  } catch (const platform::ProgramEnded&) {
    openFailed_ = true;
    return false;
  }
  game_->shell.BeforeFrame = [this] { BeforeFrame(); };
  game_->shell.AfterPresent = [this] { AfterPresent(); };
  return true;
}

runner::RunEnd WindowGame::Play() {
  if (!Open()) {
    return runner::RunEnd::StartupFailed;
  }
  PushKey(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN);
  PushKey(SDL_KEYUP, SDLK_RETURN, SDL_SCANCODE_RETURN);
  runner::RunEnd end = runner::RunEnd::Stopped;
  try {
    services_->Desktop().DoEvents();
    const shell::ShellState& sh = game_->shell;
    end = sh.Lives < 0   ? runner::RunEnd::GameOver
          : sh.IsCleared ? runner::RunEnd::Cleared
                         : runner::RunEnd::Stopped;
  } catch (const FramesDone&) {
    end = runner::RunEnd::Frames;
  } catch (const StopPlay&) {
    end = runner::RunEnd::StopWhen;
  } catch (const platform::ProgramEnded&) {
    end = runner::RunEnd::ProgramEnded;
  }
  services_->HoldKeys({});
  return end;
}

void WindowGame::BeforeFrame() {
  const runner::RunOptions& run = options_.run;
  if (frame_ >= run.frames) {
    throw FramesDone{};
  }
  game::Game& g = *game_;
  if (frame_ == 0) {
    runner::ApplyFirstFrameSetUp(g, run);
  }
  services_->HoldKeys(run.script.HeldAt(frame_));
  if (run.beforeFrame) {
    run.beforeFrame(g, frame_);
  }
  if (run.stopWhen && run.stopWhen(g)) {
    throw StopPlay{};
  }
}

void WindowGame::AfterPresent() {
  if (options_.afterPresent) {
    options_.afterPresent(*game_, frame_);
  }
  ++frame_;
}

}  // namespace e2e
