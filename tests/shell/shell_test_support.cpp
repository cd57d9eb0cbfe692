/*
 * Points runs and score reading at a test's own copy of the program folders, and supplies failing
 * sound services and bitmaps made in memory.
 */
#include "shell/shell_test_support.h"

#include <stdexcept>

#include "game/game.h"
#include "halloffame/score_file.h"
#include "platform/bmp/bmp_bytes.h"

namespace shelltest {

runner::RunOptions OptionsFor(const testsupport::AssetCopy& assets) {
  runner::RunOptions options;
  options.programFolder = assets.Folder();
  return options;
}

std::string SavedHighScore(const testsupport::AssetCopy& assets) {
  platform::HeadlessOptions options;
  options.programFolder = assets.Folder();
  // Fresh services and a fresh game make sure the score comes from the file and not from the
  // memory of the game under test.
  platform::HeadlessServices services(options);
  game::Game reader(services);
  reader.drawing.BmpDir = assets.Folder() + "bmp/";
  return halloffame::LoadScoreFile(reader) ? reader.hallOfFame.ScoreData[0] : "(unreadable)";
}

uint32_t BreakingServices::SendSoundCommand(const std::string& command) {
  // Matches the whole command; any other goes on to the headless services.
  if (command == breakOn) {
    throw std::runtime_error("the sound service broke");
  }
  return HeadlessServices::SendSoundCommand(command);
}

std::vector<uint8_t> SolidBmp(int32_t width, int32_t height, uint32_t colour) {
  bmpbytes::BmpFormat format;
  format.width = width;
  format.height = height;
  return bmpbytes::EncodeBmp(format, [colour](int32_t, int32_t) { return colour; });
}

}  // namespace shelltest
