#pragma once
// The game's state as one line of JSON: counters, score, lives, weapons, the ship and every
// live object of every pool (with its slot). Floats are written so they read back exactly.

#include <string>

#include "game/game.h"

namespace runner {

std::string DumpState(const game::Game& g);

}  // namespace runner
