#pragma once
// The credit label's page: the game's own README, shipped beside the program.

#include <string>
#include <string_view>

#include "game/game.h"

namespace shell {

// The one setting of the game: the page the credit label opens, relative to the program's
// folder.
inline constexpr std::string_view kCreditPageFile = "README.md";

// CreditPageAddress: the page as a file address.
std::string CreditPageAddress(game::Game& g);
// Percent-encodes a path for a file address (unreserved characters and '/' stay).
std::string FileAddress(std::string_view path);
// The Click event of Label11.
void OpenCreditPage(game::Game& g);

}  // namespace shell
