#pragma once
// The four pictures the program carries inside itself: the title, the life icon, the name
// dialog's background and the window icon.

#include <cstddef>
#include <span>

#include "game/game.h"

namespace shell {

std::span<const unsigned char> TitleBmp();
std::span<const unsigned char> LifeBmp();
std::span<const unsigned char> DialogBmp();
std::span<const unsigned char> IconBmp();

// Decodes the four into bitmaps held by the shell state for the whole run.
void LoadEmbeddedPictures(game::Game& g);

}  // namespace shell
