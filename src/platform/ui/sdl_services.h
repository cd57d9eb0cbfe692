#pragma once
// The real desktop services on SDL2: windows and events, key polling, the clock, the cursor,
// the sound command service, files, the browser and the end of the program.

#include <chrono>
#include <memory>
#include <string>

#include "platform/services.h"

namespace sound {
class MixerCommandService;
}

namespace ui {
class Desktop;
}

namespace platform {

class SdlServices : public Services {
 public:
  // Starts SDL's video and events and the text renderer. Without a display (no X server) the
  // services still work; forms then cannot be shown and message boxes go to standard error.
  SdlServices();
  // Why no display could be opened ("DISPLAY is not set" ...); empty when one was. SDL's
  // stand-in drivers count as a display only when SDL_VIDEODRIVER names them.
  const std::string& NoDisplay() const { return noDisplay_; }
  ~SdlServices() override;

  int16_t GetAsyncKeyState(int32_t virtualKey) override;
  uint32_t GetTickCount() override;
  void Sleep(uint32_t milliseconds) override;
  int32_t ShowCursor(bool show) override;
  uint32_t SendSoundCommand(const std::string& command) override;
  void OpenUrl(const std::string& address) override;
  std::string ProgramFolder() override;
  bool FileExists(const std::string& path) override;
  ui::Desktop& Desktop() override;
  [[noreturn]] void EndProgram(int exitCode) override;

 private:
  static std::string StartVideo();
  // The tick count's zero.
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::string noDisplay_;
  std::unique_ptr<ui::Desktop> desktop_;
  std::unique_ptr<sound::MixerCommandService> sound_;
};

}  // namespace platform
