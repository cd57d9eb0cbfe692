#pragma once
// The real desktop services (the real window, its present, sound and clock) with the keys a
// script holds in place of the keyboard's, so that a game in a real window plays exactly as
// the headless runner plays it. For runs that must not wait out the pacing, a clock that only
// counts: its Sleep returns at once and moves the count on.

#include <cstdint>
#include <set>
#include <string>

#include "platform/services.h"
#include "platform/ui/keyboard_state.h"
#include "platform/ui/sdl_services.h"

namespace e2e {

class ScriptedWindowServices : public platform::Services {
 public:
  // programFolder holds bmp/ and se/ and ends with '/'.
  ScriptedWindowServices(std::string programFolder, bool countingClock);

  // From now on exactly these keys are down for polling; a key that goes down is also marked
  // pressed until its next poll, as a real key is.
  void HoldKeys(const std::set<int32_t>& keys);
  const std::set<int32_t>& HeldKeys() const { return held_; }

  int16_t GetAsyncKeyState(int32_t virtualKey) override { return keys_.Query(virtualKey); }
  uint32_t GetTickCount() override;
  void Sleep(uint32_t milliseconds) override;
  int32_t ShowCursor(bool show) override { return real_.ShowCursor(show); }
  uint32_t SendSoundCommand(const std::string& command) override {
    return real_.SendSoundCommand(command);
  }
  void OpenUrl(const std::string& address) override { real_.OpenUrl(address); }
  std::string ProgramFolder() override { return programFolder_; }
  bool FileExists(const std::string& path) override { return real_.FileExists(path); }
  ui::Desktop& Desktop() override { return real_.Desktop(); }
  [[noreturn]] void EndProgram(int exitCode) override { real_.EndProgram(exitCode); }

 private:
  platform::SdlServices real_;
  ui::KeyboardState keys_;
  std::set<int32_t> held_;
  std::string programFolder_;
  bool countingClock_;
  uint32_t tick_ = 0;
};

}  // namespace e2e
