#pragma once
// A run-time failure inside a game. The frame loop and the Enter sequence catch it (and any
// other std::exception), say what it was on standard error and go on as the game's rules say;
// the end of the program is not one of these and passes.

#include <stdexcept>

namespace shell {

struct GameFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace shell
