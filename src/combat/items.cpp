#include "combat/items.h"

#include <cmath>

#include "combat/geometry.h"
#include "combat/weapon_level.h"
#include "drawing/sound_effects.h"
#include "drawing/sprites.h"
#include "game/numbers.h"

namespace combat {

namespace {

constexpr int32_t kTopLevel = 4;
constexpr int32_t kItemHalf = 18;
constexpr int32_t kItemSide = 36;
constexpr int32_t kFall = 2;
constexpr double kSwayRate = 0.025;
constexpr double kSwayWidth = 32.0;
constexpr int32_t kShipRadius = 16;
constexpr int32_t kTopLevelPoints = 300;

}  // namespace

void SpawnItem(game::Game& g, int32_t x, int32_t y) {
  CombatState& c = g.combat;
  if (c.ItemCount == kItemSlots) {
    return;
  }
  const auto& w = c.Weapons;
  if (w[0].Level + w[1].Level + w[2].Level == 3 * kTopLevel) {
    return;
  }
  for (size_t i = 0; i < c.Items.size(); ++i) {
    if (c.ItemOn[i]) {
      continue;
    }
    c.ItemOn[i] = true;
    c.ItemCount += 1;
    TItem& item = c.Items[i];
    item.X = x;
    item.BaseX = x;
    item.Y = y;
    item.T = 0.0f;
    // A weapon drawn at random; a full one passes the item on in the order Gatling, Laser,
    // Bubble, Gatling.
    const int32_t r = game::FloorToInt(static_cast<double>(g.random.Next()) * 3.0);
    for (int32_t step = 0; step < 3; ++step) {
      const int32_t k = (r + step) % 3;
      if (w[static_cast<size_t>(k)].Level < kTopLevel) {
        item.Kind = k;
        break;
      }
    }
    return;
  }
}

void UpdateItems(game::Game& g) {
  CombatState& c = g.combat;
  if (c.ItemCount == 0) {
    return;
  }
  for (size_t i = 0; i < c.Items.size(); ++i) {
    if (!c.ItemOn[i]) {
      continue;
    }
    TItem& item = c.Items[i];
    const int32_t k = item.Kind;
    item.T = item.T + 1.0f;
    item.Y += kFall;
    // Rounded down, not to even: the sway starts toward the right.
    item.X = game::FloorToInt(std::sin(static_cast<double>(item.T) * kSwayRate) * kSwayWidth +
                              item.BaseX);
    drawing::DrawSprite(g.drawing.BackBufferDC, item.X - kItemHalf, item.Y - kItemHalf, kItemSide,
                        kItemSide, g.shell.SprItem, kItemSide * item.Kind, 0);
    if (item.Y > g.shell.PlayHeight + 16) {
      c.ItemOn[i] = false;
      c.ItemCount -= 1;
    }
    // Also for an item that has just left: one touching the ship on its way out still counts.
    if (!CircleHit(item.X, item.Y, kItemHalf, c.PlayerX, c.PlayerY, kShipRadius)) {
      continue;
    }
    drawing::PlaySePu(g, g.shell.FrameCount);
    if (c.ItemOn[i]) {
      c.ItemOn[i] = false;
      c.ItemCount -= 1;
    }
    TWeapon& weapon = c.Weapons[static_cast<size_t>(k)];
    if (weapon.Level >= kTopLevel) {
      g.shell.Score += kTopLevelPoints;
    } else {
      weapon.Level += 1;
      ShowWeaponLevel(g, k);
    }
  }
}

}  // namespace combat
