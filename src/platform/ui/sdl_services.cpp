#include "platform/ui/sdl_services.h"

#include <SDL.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/sound/mixer_command_service.h"
#include "platform/ui/desktop.h"
#include "platform/ui/sdl_backend.h"

namespace platform {

namespace {

bool IsStandIn(const char* driver) {
  return driver != nullptr &&
         (SDL_strcasecmp(driver, "dummy") == 0 || SDL_strcasecmp(driver, "offscreen") == 0);
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// Why no display could be opened, in words a player can act on.
std::string NoDisplayReason(const std::string& sdlError) {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) return "DISPLAY is not set";
  std::string reason = "cannot connect to ";
  reason += IsSet("DISPLAY") ? std::string("DISPLAY=") + display
                             : std::string("WAYLAND_DISPLAY=") + wayland;
  if (!sdlError.empty()) reason += " (" + sdlError + ")";
  return reason;
}

}  // namespace

std::string SdlServices::StartVideo() {
  if (!IsSet("SDL_VIDEODRIVER")) {
    // Without a display named there is nothing to try; and where no Wayland display is named,
    // asking for one only makes its library complain on standard error.
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
      SDL_InitSubSystem(SDL_INIT_EVENTS);
      return NoDisplayReason({});
    }
    if (!IsSet("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // The main window covers the screen; losing the focus must not minimize it.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  const int started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  const std::string error = started == 0 ? std::string() : SDL_GetError();
  // SDL falls back to drawing into memory when no display answers; that is no screen to play
  // on, unless the stand-in was asked for by name (the tests ask for it).
  const bool standIn = started == 0 && IsStandIn(SDL_GetCurrentVideoDriver()) &&
                       !IsStandIn(SDL_GetHint(SDL_HINT_VIDEODRIVER));
  if (started == 0 && !standIn) return {};
  if (started == 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_InitSubSystem(SDL_INIT_EVENTS);
  return NoDisplayReason(error);
}

SdlServices::SdlServices() : noDisplay_(StartVideo()) {
  desktop_ = std::make_unique<ui::Desktop>(std::make_unique<ui::SdlBackend>(noDisplay_.empty()));
  sound_ = std::make_unique<sound::MixerCommandService>();
}

SdlServices::~SdlServices() {
  sound_.reset();
  desktop_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int16_t SdlServices::GetAsyncKeyState(int32_t virtualKey) {
  return desktop_->GetAsyncKeyState(virtualKey);
}

uint32_t SdlServices::GetTickCount() {
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start_);
  return static_cast<uint32_t>(elapsed.count());  // wraps, as a 32-bit tick count does
}

void SdlServices::Sleep(uint32_t milliseconds) {
  // Until the tick count has advanced by that much, as a timer-driven sleep does: a wait for
  // the 14th tick of a frame ends on that tick, not up to a millisecond past it.
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start_);
  std::this_thread::sleep_until(start_ + elapsed + std::chrono::milliseconds(milliseconds));
}

int32_t SdlServices::ShowCursor(bool show) { return desktop_->ShowCursor(show); }

uint32_t SdlServices::SendSoundCommand(const std::string& command) { return sound_->Send(command); }

void SdlServices::OpenUrl(const std::string& address) { SDL_OpenURL(address.c_str()); }

std::string SdlServices::ProgramFolder() {
  // Null means SDL can't tell the folder; otherwise the string is SDL's allocation and must go
  // back through SDL_free.
  char* base = SDL_GetBasePath();
  if (base == nullptr) return "./";
  std::string folder(base);
  SDL_free(base);
  // The result ends in a slash either way, so a file name can be appended directly.
  if (folder.empty() || folder.back() != '/') folder.push_back('/');
  return folder;
}

bool SdlServices::FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

ui::Desktop& SdlServices::Desktop() { return *desktop_; }

// Throws instead of calling exit, so objects on the stack between here and the handler are
// destroyed.
void SdlServices::EndProgram(int exitCode) { throw ProgramEnded{exitCode}; }

}  // namespace platform
