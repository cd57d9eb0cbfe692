#pragma once
// The scrolling background strip, built from the tile map.

#include "game/game.h"

namespace stage {

// Builds the PlayWidth x 1920 strip and returns its DC.
gdi::Hdc BuildBackground(game::Game& g);
// Copies the scrolled strip into the back buffer: the first drawing of every frame.
void ScrollBackground(game::Game& g);

}  // namespace stage
