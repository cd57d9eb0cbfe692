#include "combat/weapons.h"

#include "drawing/sound_effects.h"
#include "platform/virtual_keys.h"

namespace combat {

namespace {

constexpr int32_t kFirePeriod = 8;
constexpr int32_t kNose = 16;

// Steps 1 to 3 of the fire rule, shared by the three weapons: true when the weapon may place
// its shot now. The lock is cleared at the start of each 8-frame period.
bool MayFire(game::Game& g, bool& lock) {
  if (g.shell.FrameCount % kFirePeriod == 0) {
    lock = false;
  }
  // Any nonzero state fires: held now, or pressed since the previous query.
  if (g.platform->GetAsyncKeyState(platform::kVkZ) == 0) {
    return false;
  }
  return !lock;
}

template <size_t N>
int FirstFree(const std::array<bool, N>& on) {
  for (size_t i = 0; i < N; ++i) {
    if (!on[i]) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace

void FireWeapon(game::Game& g) {
  switch (g.combat.CurrentWeapon) {
    case 0:
      FireGatling(g);
      break;
    case 1:
      FirePlayerLaser(g);
      break;
    case 2:
      FireBubble(g);
      break;
    default:
      break;
  }
}

void FireGatling(game::Game& g) {
  CombatState& c = g.combat;
  if (!MayFire(g, c.GatlingLock)) {
    return;
  }
  // One bullet per free slot, lowest first, until the volley is complete or the slots run out.
  int32_t n = 0;
  for (size_t slot = 0; slot < c.GatlingOn.size(); ++slot) {
    if (c.GatlingOn[slot]) {
      continue;
    }
    c.GatlingOn[slot] = true;
    c.GatlingLock = true;
    if (AddGatlingShot(g, static_cast<int32_t>(slot), n)) {
      return;
    }
    n += 1;
  }
}

bool AddGatlingShot(game::Game& g, int32_t slot, int32_t n) {
  CombatState& c = g.combat;
  c.Weapons[0].ShotCount += 1;
  TGatlingShot& shot = c.GatlingShots[static_cast<size_t>(slot)];
  shot.X = static_cast<float>(c.PlayerX);
  shot.Y = static_cast<float>(c.PlayerY - kNose);
  const game::TVelocity& row = kGatlingFan[static_cast<size_t>(n)];
  shot.VX = row.VX;
  shot.VY = row.VY;
  if (n == 0) {
    drawing::PlaySeGat(g);
  }
  return n == 2 * c.Weapons[0].Level + 2;
}

void FirePlayerLaser(game::Game& g) {
  CombatState& c = g.combat;
  if (!MayFire(g, c.LaserLock)) {
    return;
  }
  const int slot = FirstFree(c.PlayerLaserOn);
  if (slot < 0) {
    return;
  }
  drawing::PlaySeLas(g);
  c.Weapons[1].ShotCount += 1;
  c.PlayerLaserOn[static_cast<size_t>(slot)] = true;
  c.LaserLock = true;
  // HitThisFrame keeps what the slot's last beam left; the first update clears it.
  TPlayerLaser& laser = c.PlayerLasers[static_cast<size_t>(slot)];
  laser.X = c.PlayerX;
  laser.Top = c.PlayerY - kNose;
  laser.Bottom = laser.Top;
}

void FireBubble(game::Game& g) {
  CombatState& c = g.combat;
  if (!MayFire(g, c.BubbleLock)) {
    return;
  }
  const int slot = FirstFree(c.BubbleOn);
  if (slot < 0) {
    return;
  }
  drawing::PlaySeBab(g);
  c.Weapons[2].ShotCount += 1;
  c.BubbleOn[static_cast<size_t>(slot)] = true;
  c.BubbleLock = true;
  // Position and radius come with the first update; HitThisFrame keeps the slot's old value.
  TBubble& bubble = c.Bubbles[static_cast<size_t>(slot)];
  bubble.Growing = true;
  bubble.Size = 0;
}

}  // namespace combat
