// quillon_picturegen <bmp-dir> <embedded-dir>: draws every picture of the game.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pictures/bmp_file.h"
#include "pictures/sheets.h"

namespace {

// The draw function is stored, not called, so building a table draws nothing; each picture is made
// only when WriteAll reaches its entry.
struct Output {
  std::string_view name;
  std::function<picturegen::Image()> draw;
};

// Draws and writes the entries in order and stops at the first that fails; files written before it
// stay on disk. An empty list gives true.
bool WriteAll(const std::filesystem::path& dir, const std::vector<Output>& outputs) {
  std::error_code ec;
  // Passing ec selects the overload that reports an error through it instead of throwing.
  std::filesystem::create_directories(dir, ec);
  for (const auto& out : outputs) {
    // The image is a temporary, so its pixels are freed before the next picture is drawn.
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
    return 2;
  }
  using namespace picturegen;
  // DrawExplosionSheet takes a kind, so its entries need lambdas; the kind is the table index plus
  // one, so kBlastSheets[0] gets kind 1.
  const std::vector<Output> sheets = {
      {"BG.bmp", DrawTileSheet},
      {drawing::kBlastSheets[0].file, [] { return DrawExplosionSheet(1); }},
      {drawing::kBlastSheets[1].file, [] { return DrawExplosionSheet(2); }},
      {drawing::kBlastSheets[2].file, [] { return DrawExplosionSheet(3); }},
      {drawing::kBlastSheets[3].file, [] { return DrawExplosionSheet(4); }},
      {drawing::kBlastSheets[4].file, [] { return DrawExplosionSheet(5); }},
      {"boss.bmp", DrawBossBody},
      {"bossc.bmp", DrawBossPartTiles},
      {drawing::kBossCoreSheet.file, DrawBossCoreSheet},
      {"cloud1.bmp", DrawCloud},
      {"Cloud.bmp", DrawCloudSheet},
      {drawing::kShipSheet.file, DrawShipSheet},
      {drawing::kItemSheet.file, DrawItemSheet},
      {drawing::kFighterSheet.file, DrawFighterSheet},
      {drawing::kDroneSheet.file, DrawDroneSheet},
      {drawing::kFallerSheet.file, DrawFallerSheet},
      {drawing::kBossShotSheet.file, DrawBossShotSheet},
      {drawing::kCaptionSheet.file, DrawCaptionSheet},
  };
  const std::vector<Output> embedded = {
      {"title.bmp", DrawTitle},
      {"life.bmp", DrawLifeIcon},
      {"dialog.bmp", DrawDialog},
      {"icon.bmp", DrawWindowIcon},
  };
  // If a sheet fails, the && skips the embedded pictures altogether.
  const bool written = WriteAll(argv[1], sheets) && WriteAll(argv[2], embedded);
  // Frees Cairo's and fontconfig's caches, so that leak checks see only our own memory.
  cairo_debug_reset_static_data();
  // Comes after the Cairo reset, because Cairo's font caches can still hold fontconfig objects.
  FcFini();
  return written ? 0 : 1;
}
