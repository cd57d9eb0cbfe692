// Writes the first score picture, bmp/tokuten.bmp, when it is missing: a picture of our own with
// an initial table (high score 0, no winners) put in by the game's own encoder. A file that is
// already there is a player's hall of fame and is never touched.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/game.h"
#include "halloffame/score_file.h"
#include "halloffame/score_layout.h"
#include "halloffame/score_picture.h"
#include "platform/null_services.h"

namespace {

// The encoder needs only the clock and the file test.
class GeneratorServices : public platform::NullServices {
 public:
  // A fixed clock: every build draws the same code table.
  uint32_t GetTickCount() override { return 20240; }
  std::string ProgramFolder() override { return "./"; }
  bool FileExists(const std::string& path) override {
    return std::filesystem::is_regular_file(path);
  }
  [[noreturn]] void EndProgram(int exitCode) override { std::exit(exitCode); }
};

uint8_t Channel(double v) {
  return static_cast<uint8_t>(std::lround(std::fmin(255.0, std::fmax(0.0, v))));
}

// A night sky over the game's dark grey, with a pale ring: the picture the table hides in.
int32_t BackgroundColour(int32_t x, int32_t y) {
  const double t = y / 239.0;
  double r = 24 + 20 * t;
  double g = 26 + 16 * t;
  double b = 58 - 18 * t;
  const double dx = x - 119.5;
  const double dy = y - 119.5;
  const double ring = std::fabs(std::sqrt(dx * dx + dy * dy) - 84.0);
  if (ring < 3.0) {
    const double glow = 1.0 - ring / 3.0;
    r += 150 * glow;
    g += 130 * glow;
    b += 60 * glow;
  }
  const uint32_t hash =
      (static_cast<uint32_t>(x) * 73856093u) ^ (static_cast<uint32_t>(y) * 19349663u);
  if (hash % 97u == 0u) {
    r = g = b = 200 + static_cast<double>(hash % 50u);
  }
  return Channel(r) | (Channel(g) << 8) | (Channel(b) << 16);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <bmp-dir>/tokuten.bmp\n", argv[0]);
    return 2;
  }
  const std::filesystem::path path = argv[1];
  if (std::filesystem::exists(path)) {
    return 0;  // a player's hall of fame
  }
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);

  GeneratorServices services;
  game::Game g(services);
  g.drawing.BmpDir = path.parent_path().string() + "/";
  auto& hof = g.hallOfFame;
  hof.GridWidth = halloffame::kScoreSide;
  hof.GridHeight = halloffame::kScoreSide;
  for (int32_t y = 0; y < halloffame::kScoreSide; ++y) {
    for (int32_t x = 0; x < halloffame::kScoreSide; ++x) {
      hof.PixelGrid(y + 1, x + 1) = halloffame::PixelCell::Of(BackgroundColour(x, y));
    }
  }
  hof.ScoreData = {"0", "", "", ""};
  const bool written = halloffame::SaveBitmapFile(g, path.string()) &&
                       halloffame::SaveScoreFile(g) && halloffame::LoadScoreFile(g);
  if (!written) {
    std::filesystem::remove(path, error);
    std::fprintf(stderr, "could not write the first score picture %s\n", path.c_str());
    return 1;
  }
  return 0;
}
