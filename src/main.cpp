// Quillon: the real desktop services, the one Game object, and the main window until the
// program ends.

#include <cstdio>
#include <memory>
#include <string>

#include "game/game.h"
#include "platform/stderr_line.h"
#include "platform/ui/sdl_services.h"
#include "shell/program.h"
#include "shell/startup.h"

int main() {
  try {
    platform::SdlServices services;
    if (!services.NoDisplay().empty()) {
      // Nothing is read or written: the hall of fame stays as it was.
      const std::string name(platform::ProgramName());
      std::fprintf(stderr,
                   "%s: no display could be opened: %s.\n"
                   "%s needs a graphical desktop: start it from one, or set DISPLAY to a running "
                   "X server (for example DISPLAY=:0 %s).\n",
                   name.c_str(), services.NoDisplay().c_str(), name.c_str(), name.c_str());
      return shell::kStartupFailedExitCode;
    }
    auto game = std::make_unique<game::Game>(services);
    shell::RunProgram(*game);
  } catch (const platform::ProgramEnded& ended) {
    return ended.exitCode;
  }
  return 0;
}
