#pragma once
// Small fixtures for the score picture tests: a services stub with a settable clock, a BMP
// writer for pictures of any size and depth, and a game whose bitmap folder is a temporary one.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/null_services.h"
#include "support/temp_folder.h"

namespace halloffametest {

// Only the clock and the file test are used by the score picture code.
class ClockServices : public platform::NullServices {
 public:
  uint32_t GetTickCount() override { return tick; }
  void Sleep(uint32_t ms) override { tick += ms; }
  bool FileExists(const std::string& path) override;

  uint32_t tick = 12345;
};

// A picture to write: colours 0x00BBGGRR, row-major from the top.
struct TestPicture {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;
  uint32_t& At(int32_t x, int32_t y) {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
};
TestPicture MakePicture(int32_t width, int32_t height, uint32_t seed);
// 24 or 32 bits per pixel, or 8 with a palette of the picture's own colours (at most 256).
std::vector<uint8_t> EncodeBmp(const TestPicture& picture, int32_t bitsPerPixel);
// Decodes a 24-bit bottom-up BMP as written by the game.
TestPicture DecodeBmp24(const std::vector<uint8_t>& bytes);

// A game with its own services, pointed at a temporary bitmap folder.
struct ScoreFixture {
  ScoreFixture() : g(services) { g.drawing.BmpDir = dir.Folder(); }
  std::filesystem::path ScorePicture() const { return dir.Path() / "tokuten.bmp"; }
  ClockServices services;
  testsupport::TempFolder dir{"quillon-hof-"};
  game::Game g;
};

}  // namespace halloffametest
