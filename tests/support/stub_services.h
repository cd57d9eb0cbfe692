#pragma once
// Services for routines that reach few of them or none: no keys, a stopped clock, silence, no
// files, no browser and no forms. A test overrides what its routines do use. Header only, so
// that programs without the test framework (the fuzzer) take it too.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/services.h"

namespace testsupport {

class StubServices : public platform::Services {
 public:
  int16_t GetAsyncKeyState(int32_t) override { return 0; }
  uint32_t GetTickCount() override { return 0; }
  void Sleep(uint32_t) override {}
  int32_t ShowCursor(bool) override { return 0; }
  uint32_t SendSoundCommand(const std::string&) override { return 0; }
  void OpenUrl(const std::string&) override {}
  std::string ProgramFolder() override { return "/"; }
  bool FileExists(const std::string&) override { return false; }
  // Reaching the forms is a fault in a test that uses these services.
  ui::Desktop& Desktop() override { std::abort(); }
  [[noreturn]] void EndProgram(int exitCode) override { throw platform::ProgramEnded{exitCode}; }
};

}  // namespace testsupport
