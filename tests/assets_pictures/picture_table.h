#pragma once
// Every picture the build draws: where it goes, its size, its key colour and the cells the
// game cuts from it.

#include <cstdint>
#include <optional>
#include <vector>

namespace assets_pictures {

struct KeyColour {
  uint8_t r, g, b;
};

inline constexpr KeyColour kBlue{0, 0, 255};
inline constexpr KeyColour kGreen{0, 255, 0};
inline constexpr KeyColour kBlack{0, 0, 0};

struct CellLayout {
  int width;  // of one cell
  int height;
  int columns;  // cells per row
  int count;    // cells the game uses
};

struct PictureSpec {
  const char* name;
  bool embedded;  // embedded/ (carried by the program) rather than bmp/
  int width;
  int height;
  std::optional<KeyColour> key;
  std::vector<CellLayout> cells;  // empty: the whole picture is one cell
};

inline const std::vector<PictureSpec>& Pictures() {
  static const std::vector<PictureSpec> table = {
      {"Jiki.bmp", false, 96, 96, kBlue, {{32, 32, 3, 9}}},
      {"pu.bmp", false, 108, 36, kGreen, {{36, 36, 3, 3}}},
      {"text.bmp", false, 400, 160, kBlue, {{400, 80, 1, 2}}},
      {"teki0.bmp", false, 384, 256, kBlue, {{64, 64, 6, 24}}},
      {"teki2.bmp", false, 192, 128, kBlue, {{32, 32, 6, 24}}},
      {"teki3.bmp", false, 288, 64, kBlue, {{32, 32, 9, 18}}},
      {"teki4.bmp", false, 384, 64, kBlack, {{64, 64, 6, 6}}},
      {"bossi.bmp", false, 1344, 96, kBlack, {{96, 96, 14, 14}}},
      {"boss.bmp", false, 512, 512, std::nullopt, {}},
      {"bossc.bmp", false, 64, 32, std::nullopt, {{32, 32, 2, 2}}},
      {"bk1.bmp", false, 360, 36, kBlack, {{36, 36, 10, 10}}},
      {"bk2.bmp", false, 1280, 128, kBlack, {{128, 128, 10, 10}}},
      {"bk3.bmp", false, 960, 64, kBlack, {{64, 64, 15, 15}}},
      {"bk4.bmp", false, 360, 40, kBlack, {{40, 40, 9, 9}}},
      {"bk5.bmp", false, 1024, 64, kBlack, {{64, 64, 16, 16}}},
      {"BG.bmp", false, 640, 128, std::nullopt, {{32, 32, 20, 80}}},
      {"Cloud.bmp", false, 160, 640, kBlack, {}},
      {"cloud1.bmp", false, 256, 128, kBlack, {}},
      {"title.bmp", true, 480, 550, std::nullopt, {}},
      {"life.bmp", true, 32, 34, std::nullopt, {}},
      {"dialog.bmp", true, 640, 422, std::nullopt, {}},
      {"icon.bmp", true, 32, 32, std::nullopt, {}},
  };
  return table;
}

}  // namespace assets_pictures
