/*
 * Connects the program's platform services to SDL2. Construction starts SDL first, then the
 * desktop with its window backend, then the sound service. The methods after that forward to one
 * of those two objects or make a few SDL or system calls. Destruction runs in the reverse order,
 * so SDL's subsystems are released last.
 */
#include "platform/ui/sdl_services.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cstdio>

#include "platform/sound/mixer_command_service.h"
#include "platform/ui/desktop.h"
#include "platform/ui/sdl_backend.h"

namespace platform {

namespace {

// Starts SDL's video; false when no display can be reached.
bool StartVideo() {
  // Otherwise SDL queues a quit event by itself when the last window closes.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // The main window covers the screen; losing the focus must not minimize it.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
  std::fprintf(stderr, "quillon: no display: %s\n", SDL_GetError());
  SDL_InitSubSystem(SDL_INIT_EVENTS);
  return false;
}

}  // namespace

SdlServices::SdlServices() {
  const bool video = StartVideo();
  desktop_ = std::make_unique<ui::Desktop>(std::make_unique<ui::SdlBackend>(video));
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

uint32_t SdlServices::GetTickCount() { return SDL_GetTicks(); }

void SdlServices::Sleep(uint32_t milliseconds) { SDL_Delay(milliseconds); }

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
