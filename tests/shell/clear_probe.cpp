// The real game in its real window, with one test set-up: the first two games are cleared
// after a few frames, as if the boss had just been destroyed, so that a test reaches the name
// dialog in seconds; later games play on. Everything else is the program as the player runs it:
// start-up from the program's folder, keys from the display, the shutdown that writes the score
// picture.
//
//   clear_probe                 runs the game (from a copy beside its bmp/ and se/ folders)
//   clear_probe --table FOLDER  prints the score table kept in FOLDER/bmp/tokuten.bmp, a line
//                               per field, as the game reads it; status 1 when it reads none

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "game/game.h"
#include "halloffame/score_file.h"
#include "halloffame/score_picture.h"
#include "platform/headless/headless_services.h"
#include "platform/ui/sdl_services.h"
#include "shell/program.h"

namespace {

constexpr int32_t kClearAtFrame = 40;
constexpr int kClearedGames = 2;

int PrintTable(const std::string& folder) {
  platform::HeadlessOptions options;
  options.programFolder = folder.back() == '/' ? folder : folder + "/";
  platform::HeadlessServices services(options);
  auto g = std::make_unique<game::Game>(services);
  g->drawing.BmpDir = options.programFolder + "bmp/";
  if (!halloffame::ReadScoreBitmap(*g) || !halloffame::LoadScoreFile(*g)) return 1;
  for (const std::string& field : g->hallOfFame.ScoreData) std::printf("%s\n", field.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--table") == 0) return PrintTable(argv[2]);
  try {
    platform::SdlServices services;
    if (!services.NoDisplay().empty()) {
      std::fprintf(stderr, "clear_probe: no display: %s\n", services.NoDisplay().c_str());
      return 77;
    }
    auto g = std::make_unique<game::Game>(services);
    int games = 0;
    g->shell.BeforeFrame = [&g, &games] {
      if (g->shell.FrameCount == 0) ++games;
      if (g->shell.FrameCount == kClearAtFrame && games <= kClearedGames) g->shell.IsCleared = true;
    };
    shell::RunProgram(*g);
  } catch (const platform::ProgramEnded& ended) {
    return ended.exitCode;
  }
  return 0;
}
