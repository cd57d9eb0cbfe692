#pragma once
// A stand-in for the desktop services that only records the sound commands it is sent.

#include <string>
#include <vector>

#include "platform/null_services.h"

namespace soundtest {

class RecordingServices : public platform::NullServices {
 public:
  std::vector<std::string> commands;
  uint32_t soundResult = 0;  // what every sound command answers

  uint32_t SendSoundCommand(const std::string& command) override {
    commands.push_back(command);
    return soundResult;
  }

  int32_t ShowCursor(bool show) override { return show ? 0 : -1; }
  std::string ProgramFolder() override { return "/game/"; }
  bool FileExists(const std::string& /*path*/) override { return true; }
};

}  // namespace soundtest
