#include "combat/geometry.h"
#include "combat/weapons.h"
#include "drawing/shapes.h"
#include "platform/gdi/gdi.h"

namespace combat {

namespace {

constexpr int32_t kNose = 16;
constexpr int32_t kBulletRadius = 4;
constexpr int32_t kLaserStep = 16;
constexpr int32_t kBubbleRise = 12;
constexpr int32_t kBubbleGrowth = 4;

}  // namespace

void UpdatePlayerShots(game::Game& g) {
  const auto& weapons = g.combat.Weapons;
  if (weapons[0].ShotCount > 0) {
    UpdateGatlingShots(g);
  }
  if (weapons[1].ShotCount > 0) {
    UpdatePlayerLasers(g);
  }
  if (weapons[2].ShotCount > 0) {
    UpdateBubbles(g);
  }
}

void UpdateGatlingShots(game::Game& g) {
  CombatState& c = g.combat;
  gdi::SelectObject(g.drawing.BackBufferDC, g.shell.PenNull);
  gdi::SelectObject(g.drawing.BackBufferDC, g.shell.BrushLightYellow);
  for (size_t i = 0; i < c.GatlingShots.size(); ++i) {
    if (!c.GatlingOn[i]) {
      continue;
    }
    TGatlingShot& shot = c.GatlingShots[i];
    // The test is on the position before the move, so a bullet is drawn once just outside.
    if (IsOnScreen(g, shot.X, shot.Y)) {
      shot.X += shot.VX;
      shot.Y += shot.VY;
      drawing::DrawCircle(g, shot.X, shot.Y, kBulletRadius);
    } else {
      c.GatlingOn[i] = false;
      c.Weapons[0].ShotCount -= 1;
    }
  }
}

void UpdatePlayerLasers(game::Game& g) {
  CombatState& c = g.combat;
  const int32_t maxLength = kLaserStep * c.Weapons[1].Level + 32;
  for (size_t i = 0; i < c.PlayerLasers.size(); ++i) {
    if (!c.PlayerLaserOn[i]) {
      continue;
    }
    TPlayerLaser& laser = c.PlayerLasers[i];
    laser.Top -= kLaserStep;
    if (laser.Bottom <= 0) {
      c.PlayerLaserOn[i] = false;
      c.Weapons[1].ShotCount -= 1;
      continue;
    }
    laser.HitThisFrame = false;
    // The tail waits until the beam is longer than its level allows, then follows the tip.
    if (laser.Bottom - laser.Top > maxLength) {
      laser.Bottom -= kLaserStep;
    }
    drawing::DrawLine(g, laser.X, laser.Top, laser.X, laser.Bottom, g.shell.PenCyan5);
  }
}

void UpdateBubbles(game::Game& g) {
  CombatState& c = g.combat;
  const int32_t maxSize = 2 * c.Weapons[2].Level + 3;
  gdi::SelectObject(g.drawing.BackBufferDC, g.shell.PenNull);
  gdi::SelectObject(g.drawing.BackBufferDC, g.shell.BrushWhite);
  for (size_t i = 0; i < c.Bubbles.size(); ++i) {
    if (!c.BubbleOn[i]) {
      continue;
    }
    TBubble& bubble = c.Bubbles[i];
    if (bubble.Growing) {
      // It rests on the ship's nose and follows the ship while it grows.
      bubble.Size += 1;
      bubble.Radius = kBubbleGrowth * bubble.Size;
      bubble.X = c.PlayerX;
      bubble.Y = c.PlayerY - kNose - bubble.Radius;
      if (bubble.Size >= maxSize) {
        bubble.Growing = false;
      }
    }
    // Tested anew: a bubble that has just reached full size already takes this step.
    if (!bubble.Growing) {
      if (bubble.HitThisFrame) {
        // It stands still in a frame in which it hit something.
        bubble.HitThisFrame = false;
      } else {
        bubble.Y -= kBubbleRise;
      }
      if (bubble.Y < -bubble.Radius) {
        c.BubbleOn[i] = false;
        c.Weapons[2].ShotCount -= 1;
      }
    }
    drawing::DrawCircle(g, bubble.X, bubble.Y, bubble.Radius);
  }
}

}  // namespace combat
