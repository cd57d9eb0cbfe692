#pragma once
// What the shell tests share beyond the common support: a run on a copy of the program's
// folders, the high score that copy's score picture holds, sound services that break, and
// score pictures of a chosen size.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/headless_services.h"
#include "runner/game_runner.h"
#include "support/temp_folder.h"

namespace shelltest {

// A run of the program unpacked in the copy; the rest as the runner's defaults.
runner::RunOptions OptionsFor(const testsupport::AssetCopy& assets);

// The high score in the copy's score picture, as a new start of the program reads it;
// "(unreadable)" when it cannot.
std::string SavedHighScore(const testsupport::AssetCopy& assets);

// Sound services that throw on one command, as no real service does.
class BreakingServices : public platform::HeadlessServices {
 public:
  using HeadlessServices::HeadlessServices;
  uint32_t SendSoundCommand(const std::string& command) override;
  std::string breakOn;
};

// A 24-bit BMP of the given size, all one colour.
std::vector<uint8_t> SolidBmp(int32_t width, int32_t height, uint32_t colour);

}  // namespace shelltest
