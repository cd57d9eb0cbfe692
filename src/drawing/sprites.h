#pragma once
// Colour-keyed sprite sheets: the masks are made once at load time, so drawing a cell costs two
// blits and no per-pixel work.

#include <cstdint>
#include <string>

#include "game/game.h"

namespace drawing {

TSpriteSet LoadSprite(game::Game& g, const std::string& fileName, int32_t w, int32_t h,
                      gdi::ColorRef keyColour);
void DrawSprite(gdi::Hdc hdc, int32_t x, int32_t y, int32_t w, int32_t h, const TSpriteSet& spr,
                int32_t sx, int32_t sy);
void DrawSpriteSilhouette(gdi::Hdc hdc, int32_t x, int32_t y, int32_t w, int32_t h,
                          const TSpriteSet& spr, int32_t sx, int32_t sy);

}  // namespace drawing
