// Quillon: the real desktop services, the one Game object, and the main window until the
// program ends.

#include <cstdio>
#include <memory>
#include <string>

#include "game/game.h"
#include "platform/ui/sdl_services.h"
#include "shell/program.h"
#include "shell/startup.h"

namespace {

std::string ProgramName(const char* argv0) {
  const std::string path = argv0 != nullptr && *argv0 != '\0' ? argv0 : "quillon";
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int main(int /*argc*/, char** argv) {
  try {
    platform::SdlServices services;
    if (!services.NoDisplay().empty()) {
      // Nothing is read or written: the hall of fame stays as it was.
      const std::string name = ProgramName(argv[0]);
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
