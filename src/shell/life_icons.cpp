/*
 * Matches life icons 1 to 5 to Lives, skipping null slots; 3 lives show icons 1 to 3.
 */
#include "shell/life_icons.h"

#include <cstdint>

#include "platform/ui/controls.h"

namespace shell {

void ShowLifeIcons(game::Game& g) {
  for (int32_t i = 1; i <= 5; ++i) {
    if (ui::Image* icon = g.shell.LifeIcon[static_cast<size_t>(i)]) {
      icon->SetVisible(i <= g.shell.Lives);
    }
  }
}

}  // namespace shell
