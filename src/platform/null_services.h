#pragma once
// Services for programs and tests whose routines reach few of them or none: no keys, a stopped
// clock, silence, no files, no browser and no forms. Override what a routine does use.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/services.h"

namespace platform {

class NullServices : public Services {
 public:
  int16_t GetAsyncKeyState(int32_t) override { return 0; }
  uint32_t GetTickCount() override { return 0; }
  void Sleep(uint32_t) override {}
  int32_t ShowCursor(bool) override { return 0; }
  uint32_t SendSoundCommand(const std::string&) override { return 0; }
  void OpenUrl(const std::string&) override {}
  std::string ProgramFolder() override { return "/"; }
  bool FileExists(const std::string&) override { return false; }
  // Reaching the forms is a fault in a program that uses these services.
  ui::Desktop& Desktop() override { std::abort(); }
  [[noreturn]] void EndProgram(int exitCode) override { throw ProgramEnded{exitCode}; }
};

}  // namespace platform
