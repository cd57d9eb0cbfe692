#include "combat/ship.h"

#include "combat/geometry.h"
#include "drawing/sound_effects.h"
#include "drawing/sprites.h"
#include "game/close_main_window.h"
#include "platform/ui/controls.h"
#include "platform/virtual_keys.h"

namespace combat {

namespace {

constexpr int32_t kMargin = 16;
constexpr int32_t kStep = 6;
constexpr int32_t kCell = 32;
// GetAsyncKeyState below this is the Esc key held down, not just pressed earlier.
constexpr int16_t kEscDownBelow = -256;
// The cursor box's rows on the side panel, in twips.
constexpr int32_t kCurFirstTop = 800;
constexpr int32_t kCurRowHeight = 700;

bool KeyDown(game::Game& g, int32_t key) { return g.platform->GetAsyncKeyState(key) < 0; }

}  // namespace

void UpdatePlayerShip(game::Game& g) {
  CombatState& c = g.combat;
  if (!c.PlayerAlive) {
    return;
  }
  if (g.platform->GetAsyncKeyState(platform::kVkEscape) < kEscDownBelow) {
    // Closing the main window runs the shutdown, which ends the program.
    game::CloseMainWindow(g);
  }

  // Each key is queried every frame; its bound is tested on the position the earlier tests of
  // this frame left, before the step.
  int32_t cell = 4;
  if (KeyDown(g, platform::kVkLeft) && c.PlayerX > kMargin) {
    c.PlayerX -= kStep;
    cell -= 1;
  }
  if (KeyDown(g, platform::kVkUp) && c.PlayerY > kMargin) {
    c.PlayerY -= kStep;
    cell -= 3;
  }
  if (KeyDown(g, platform::kVkRight) && c.PlayerX < g.shell.PlayWidth - kMargin) {
    c.PlayerX += kStep;
    cell += 1;
  }
  if (KeyDown(g, platform::kVkDown) && g.shell.PlayHeight - c.PlayerY > kMargin) {
    c.PlayerY += kStep;
    cell += 3;
  }

  const game::TPoint src = TileOrigin(cell, 3, kCell);
  drawing::DrawSprite(g.drawing.BackBufferDC, c.PlayerX - kCell / 2, c.PlayerY - kCell / 2, kCell,
                      kCell, g.shell.SprPlayer, src.X, src.Y);
}

void CheckWeaponSwitch(game::Game& g) {
  CombatState& c = g.combat;
  if (!KeyDown(g, platform::kVkX)) {
    c.WeaponKeyHeld = false;
    return;
  }
  if (c.WeaponKeyHeld) {
    return;
  }
  c.WeaponKeyHeld = true;
  drawing::PlaySeCng(g);
  c.CurrentWeapon = (c.CurrentWeapon + 1) % 3;
  // Without its panel (a bare game in tests) there is no box to move.
  if (g.shell.Cur != nullptr) {
    g.shell.Cur->SetTop(static_cast<float>(c.CurrentWeapon * kCurRowHeight + kCurFirstTop));
  }
}

}  // namespace combat
