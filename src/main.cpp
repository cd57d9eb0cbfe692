// Quillon: the real desktop services, the one Game object, and the main window until the
// program ends.

#include <memory>

#include "game/game.h"
#include "platform/ui/sdl_services.h"
#include "shell/program.h"

int main() {
  try {
    platform::SdlServices services;
    auto game = std::make_unique<game::Game>(services);
    shell::RunProgram(*game);
  } catch (const platform::ProgramEnded& ended) {
    return ended.exitCode;
  }
  return 0;
}
