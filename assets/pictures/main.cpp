// quillon_picturegen <bmp-dir> <embedded-dir>: draws every picture of the game.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "pictures/bmp_file.h"
#include "pictures/sheets.h"

namespace {

// Holds the drawing as a function rather than a finished image, so a picture is rendered only when
// its turn to be written comes.
struct Output {
  const char* name;
  std::function<picturegen::Image()> draw;
};

// Draws and writes the pictures in list order and stops at the first one that fails; files written
// before it stay on disk. An empty list counts as success.
bool WriteAll(const std::filesystem::path& dir, const std::vector<Output>& outputs) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (const auto& out : outputs) {
    if (!picturegen::WriteBmp24(dir / out.name, out.draw())) {
      std::fprintf(stderr, "quillon_picturegen: cannot write %s\n", (dir / out.name).c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: quillon_picturegen <bmp-dir> <embedded-dir>\n");
    // Status 2 marks wrong usage, while a picture that could not be written ends with 1.
    return 2;
  }
  using namespace picturegen;
  const std::vector<Output> sheets = {
      {"BG.bmp", DrawTileSheet},
      {"bk1.bmp", [] { return DrawExplosionSheet(1); }},
      {"bk2.bmp", [] { return DrawExplosionSheet(2); }},
      {"bk3.bmp", [] { return DrawExplosionSheet(3); }},
      {"bk4.bmp", [] { return DrawExplosionSheet(4); }},
      {"bk5.bmp", [] { return DrawExplosionSheet(5); }},
      {"boss.bmp", DrawBossBody},
      {"bossc.bmp", DrawBossPartTiles},
      {"bossi.bmp", DrawBossCoreSheet},
      {"cloud1.bmp", DrawCloud},
      {"Cloud.bmp", DrawCloudSheet},
      {"Jiki.bmp", DrawShipSheet},
      {"pu.bmp", DrawItemSheet},
      {"teki0.bmp", DrawFighterSheet},
      {"teki2.bmp", DrawDroneSheet},
      {"teki3.bmp", DrawFallerSheet},
      {"teki4.bmp", DrawBossShotSheet},
      {"text.bmp", DrawCaptionSheet},
  };
  const std::vector<Output> embedded = {
      {"title.bmp", DrawTitle},
      {"life.bmp", DrawLifeIcon},
      {"dialog.bmp", DrawDialog},
      {"icon.bmp", DrawWindowIcon},
  };
  // The && means the second folder is not even created when a sheet fails.
  const bool written = WriteAll(argv[1], sheets) && WriteAll(argv[2], embedded);
  // Frees Cairo's and fontconfig's caches, so that leak checks see only our own memory.
  cairo_debug_reset_static_data();
  // Has to follow both the last drawing and Cairo's reset, because Cairo's font caches can still
  // hold fontconfig objects.
  FcFini();
  return written ? 0 : 1;
}
