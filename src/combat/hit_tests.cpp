/*
 * Decides whether a target circle meets one of the player's shots, and whether an enemy circle
 * meets the ship. Both tests work on the shared CombatState, where a slot's flag and its weapon's
 * ShotCount must change together, because a pool with a zero count is skipped here and in
 * UpdatePlayerShots. Marks left on beams and bubbles hold until a later update clears them.
 */
#include "combat/hit_tests.h"

#include "combat/explosions.h"
#include "combat/geometry.h"
#include "drawing/sound_effects.h"
#include "game/numbers.h"

namespace combat {

namespace {

// Half the ship's 32-pixel sprite cell.
constexpr int32_t kShipRadius = 16;

bool HitGatling(CombatState& c, int32_t x, int32_t y, int32_t r) {
  if (c.Weapons[0].ShotCount <= 0) {
    return false;
  }
  for (size_t i = 0; i < c.GatlingShots.size(); ++i) {
    if (!c.GatlingOn[i]) {
      continue;
    }
    const TGatlingShot& shot = c.GatlingShots[i];
    const int32_t bx = game::RoundHalfEven(static_cast<double>(shot.X));
    const int32_t by = game::RoundHalfEven(static_cast<double>(shot.Y));
    // Radius 0 makes the bullet a point, though it is drawn with radius 4; one exactly r away
    // misses.
    if (CircleHit(x, y, r, bx, by, 0)) {
      c.GatlingOn[i] = false;
      c.Weapons[0].ShotCount -= 1;
      return true;
    }
  }
  return false;
}

bool HitLaser(CombatState& c, int32_t x, int32_t y, int32_t r) {
  if (c.Weapons[1].ShotCount <= 0) {
    return false;
  }
  for (size_t i = 0; i < c.PlayerLasers.size(); ++i) {
    TPlayerLaser& laser = c.PlayerLasers[i];
    if (!c.PlayerLaserOn[i] || laser.HitThisFrame) {
      continue;
    }
    if (LaserHit(laser.X, laser.Top, laser.Bottom, x, y, r)) {
      // A beam is not used up by a hit; the mark only keeps it to one target per frame.
      laser.HitThisFrame = true;
      return true;
    }
  }
  return false;
}

bool HitBubble(CombatState& c, int32_t x, int32_t y, int32_t r) {
  if (c.Weapons[2].ShotCount <= 0) {
    return false;
  }
  for (size_t i = 0; i < c.Bubbles.size(); ++i) {
    TBubble& bubble = c.Bubbles[i];
    if (!c.BubbleOn[i] || bubble.HitThisFrame) {
      continue;
    }
    if (CircleHit(x, y, r, bubble.X, bubble.Y, bubble.Radius)) {
      bubble.HitThisFrame = true;
      bubble.Size -= 1;
      if (bubble.Size > 0) {
        // Keeps Radius at 4 times Size, as UpdateBubbles sets it: size 3, radius 12 becomes size
        // 2, radius 8.
        bubble.Radius -= 4;
      } else {
        c.BubbleOn[i] = false;
        c.Weapons[2].ShotCount -= 1;
      }
      return true;
    }
  }
  return false;
}

}  // namespace

bool PlayerWeaponHit(game::Game& g, int32_t x, int32_t y, int32_t r) {
  CombatState& c = g.combat;
  // Evaluation stops at the first hit, so the later pools stay untouched.
  return HitGatling(c, x, y, r) || HitLaser(c, x, y, r) || HitBubble(c, x, y, r);
}

void PlayerHitTest(game::Game& g, double x, double y, int32_t r) {
  CombatState& c = g.combat;
  if (!c.PlayerAlive) {
    return;
  }
  const int32_t xi = game::RoundHalfEven(x);
  const int32_t yi = game::RoundHalfEven(y);
  if (CircleHit(xi, yi, r, c.PlayerX, c.PlayerY, kShipRadius)) {
    SpawnExplosion(g, c.PlayerX, c.PlayerY, 2, 1000);
    drawing::PlaySeBk2(g, g.shell.FrameCount);
    // Makes the guard above reject later calls, so one death gives one explosion.
    c.PlayerAlive = false;
  }
}

}  // namespace combat
