#pragma once
// The scrolling background strip, built from the tile map: PlayWidth x 1920, copied one pixel
// further down every frame and wrapping, so the flight goes up the map.

#include "game/game.h"

namespace stage {

constexpr int32_t kStripHeight = 1920;

// Builds the PlayWidth x 1920 strip and returns its DC.
gdi::Hdc BuildBackground(game::Game& g);
// Copies the scrolled strip into the back buffer: the first drawing of every frame.
void ScrollBackground(game::Game& g);

}  // namespace stage
