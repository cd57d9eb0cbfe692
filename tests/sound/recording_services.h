#pragma once
// A stand-in for the desktop services that only records the sound commands it is sent.

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/services.h"

namespace soundtest {

class RecordingServices : public platform::Services {
 public:
  std::vector<std::string> commands;
  uint32_t soundResult = 0;  // what every sound command answers

  uint32_t SendSoundCommand(const std::string& command) override {
    commands.push_back(command);
    return soundResult;
  }

  int16_t GetAsyncKeyState(int32_t /*virtualKey*/) override { return 0; }
  uint32_t GetTickCount() override { return 0; }
  void Sleep(uint32_t /*milliseconds*/) override {}
  int32_t ShowCursor(bool show) override { return show ? 0 : -1; }
  void OpenUrl(const std::string& /*address*/) override {}
  std::string ProgramFolder() override { return "/game/"; }
  bool FileExists(const std::string& /*path*/) override { return true; }
  // The sound routines never reach the forms.
  ui::Desktop& Desktop() override { std::abort(); }
  [[noreturn]] void EndProgram(int exitCode) override { throw platform::ProgramEnded{exitCode}; }
};

}  // namespace soundtest
