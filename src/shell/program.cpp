/*
 * Builds the main form, shows it, then hands control to the desktop's event loop.
 */
#include "shell/program.h"

#include "platform/ui/desktop.h"
#include "shell/main_window.h"

namespace shell {

void OpenMainWindow(game::Game& g) {
  BuildMainForm(g);
  g.shell.U1->Show();
}

void RunProgram(game::Game& g) {
  OpenMainWindow(g);
  g.platform->Desktop().Run();
}

}  // namespace shell
