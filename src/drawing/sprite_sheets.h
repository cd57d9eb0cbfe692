#pragma once
// Each colour-keyed sprite sheet's file, size and key colour: the picture generator draws the
// sheets to these and the screen set-up loads them by them. Plain data, so that the generator
// takes it without linking the game.

#include <array>
#include <cstdint>
#include <string_view>

namespace drawing {

struct SpriteSheet {
  std::string_view file;
  int32_t width;
  int32_t height;
  uint32_t key;  // 0x00BBGGRR, as gdi::ColorRef
};

inline constexpr uint32_t kBlueKey = 0x00FF0000;
inline constexpr uint32_t kGreenKey = 0x0000FF00;
inline constexpr uint32_t kBlackKey = 0x00000000;

inline constexpr SpriteSheet kShipSheet{"Jiki.bmp", 96, 96, kBlueKey};
inline constexpr SpriteSheet kItemSheet{"pu.bmp", 108, 36, kGreenKey};
inline constexpr SpriteSheet kCaptionSheet{"text.bmp", 400, 160, kBlueKey};
inline constexpr SpriteSheet kFighterSheet{"teki0.bmp", 384, 256, kBlueKey};
inline constexpr SpriteSheet kDroneSheet{"teki2.bmp", 192, 128, kBlueKey};
inline constexpr SpriteSheet kFallerSheet{"teki3.bmp", 288, 64, kBlueKey};
inline constexpr SpriteSheet kBossShotSheet{"teki4.bmp", 384, 64, kBlackKey};
inline constexpr SpriteSheet kBossCoreSheet{"bossi.bmp", 1344, 96, kBlackKey};

// Explosion kinds 1 to 5 at index kind - 1: one row of square frames as high as the sheet.
inline constexpr std::array<SpriteSheet, 5> kBlastSheets = {{
    {"bk1.bmp", 360, 36, kBlackKey},
    {"bk2.bmp", 1280, 128, kBlackKey},
    {"bk3.bmp", 960, 64, kBlackKey},
    {"bk4.bmp", 360, 40, kBlackKey},
    {"bk5.bmp", 1024, 64, kBlackKey},
}};

}  // namespace drawing
