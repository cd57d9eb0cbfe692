#include "combat/weapon_level.h"

#include <string>

#include "platform/ui/controls.h"

namespace combat {

namespace {
// One gauge box is 480 twips wide; level L fills L + 1 boxes.
constexpr int32_t kGaugeBoxTwips = 480;
}  // namespace

void ShowWeaponLevel(game::Game& g, int32_t w) {
  const int32_t shown = g.combat.Weapons[static_cast<size_t>(w)].Level + 1;
  // Unbound arrays (a game without its panel, as in unit tests) show nothing.
  if (ui::Label* digit = g.shell.LevelLabel[static_cast<size_t>(w)]) {
    digit->SetCaption(std::to_string(shown));
  }
  if (ui::Label* gauge = g.shell.GaugeBar[static_cast<size_t>(w)]) {
    gauge->SetWidth(static_cast<float>(shown * kGaugeBoxTwips));
  }
}

}  // namespace combat
