/*
 * Moves, tests and draws the three pools of enemy shots, each skipped while its counter is zero.
 * Bullets are tested and drawn before they move, boss shots and lasers after. A shot ends by
 * clearing its flag and lowering its pool's counter once, which makes the slot free for the
 * spawners. Boss shots are the one pool the player's weapon is tested against here.
 */
#include "stage/enemy_shots.h"

#include "combat/explosions.h"
#include "combat/geometry.h"
#include "combat/hit_tests.h"
#include "drawing/shapes.h"
#include "drawing/sound_effects.h"
#include "drawing/sprites.h"
#include "game/numbers.h"

namespace stage {
namespace {

// These indices into EnemyShotCount must match the plain 0, 1 and 2 that the spawners raise.
constexpr size_t kBulletCount = 0;
constexpr size_t kBossShotCount = 1;
constexpr size_t kLaserCount = 2;

// The fraction is lost on every step, so the real speed is a whole number of pixels: from 10 a
// velocity of 0.4 stays at 10, and from 0 a velocity of 3.5 goes to 4, 8, 12.
int32_t Step(int32_t position, float velocity) {
  return game::RoundHalfEven(static_cast<double>(position) + static_cast<double>(velocity));
}

}  // namespace

void UpdateEnemyShots(game::Game& g) {
  if (g.stage.EnemyShotCount[kBulletCount] >= 1) {
    UpdateEnemyBullets(g);
  }
  if (g.stage.EnemyShotCount[kBossShotCount] >= 1) {
    UpdateBossShots(g);
  }
  if (g.stage.EnemyShotCount[kLaserCount] >= 1) {
    UpdateEnemyLasers(g);
  }
}

void UpdateEnemyBullets(game::Game& g) {
  StageState& s = g.stage;
  const gdi::Hdc dc = g.drawing.BackBufferDC;
  // Selected once for the whole loop, as DrawCircle is given neither pen nor brush.
  gdi::SelectObject(dc, g.shell.PenNull);
  gdi::SelectObject(dc, g.shell.BrushGrey);
  for (size_t i = 0; i < s.EnemyBullets.size(); ++i) {
    if (!s.EnemyBulletOn[i]) {
      continue;
    }
    TEnemyBullet& b = s.EnemyBullets[i];
    combat::PlayerHitTest(g, static_cast<double>(b.X), static_cast<double>(b.Y), 0);
    // Drawn where it was before the move, so it is never drawn off the screen.
    drawing::DrawCircle(g, static_cast<double>(b.X), static_cast<double>(b.Y), 4);
    // Bullets keep float positions, so slow parts of an aimed velocity add up instead of being
    // rounded away.
    b.X += b.VX;
    b.Y += b.VY;
    if (!combat::IsOnScreen(g, static_cast<double>(b.X), static_cast<double>(b.Y))) {
      s.EnemyBulletOn[i] = false;
      s.EnemyShotCount[kBulletCount] -= 1;
    }
  }
}

void UpdateBossShots(game::Game& g) {
  StageState& s = g.stage;
  for (size_t i = 0; i < s.BossShots.size(); ++i) {
    if (!s.BossShotOn[i]) {
      continue;
    }
    TBossShot& b = s.BossShots[i];
    b.X = Step(b.X, b.VX);
    b.Y = Step(b.Y, b.VY);
    b.Age += 1;
    combat::PlayerHitTest(g, b.X, b.Y, 32);
    // The ship was tested first, so a shot destroyed in this frame can still have touched it.
    if (combat::PlayerWeaponHit(g, b.X, b.Y, 32)) {
      // Shot down: not drawn in this frame.
      s.BossShotOn[i] = false;
      s.EnemyShotCount[kBossShotCount] -= 1;
      drawing::PlaySeBk3(g, g.shell.FrameCount);
      combat::SpawnExplosion(g, b.X, b.Y, 4, 4);
      // Going on to the screen test could lower the counter a second time for the same shot.
      continue;
    }
    // Each of six cells lasts three ages: 0 to 2 give cell 0, 15 to 17 give cell 5, and 18 starts
    // over.
    const int32_t frame = game::FloorToInt((b.Age % 18) / 3.0);
    const game::TPoint src = combat::TileOrigin(frame, 6, 64);
    drawing::DrawSprite(g.drawing.BackBufferDC, b.X - 32, b.Y - 32, 64, 64, g.shell.SprEnemy[4],
                        src.X, src.Y);
    if (!combat::IsOnScreen(g, b.X, b.Y)) {
      s.BossShotOn[i] = false;
      s.EnemyShotCount[kBossShotCount] -= 1;
    }
  }
}

void UpdateEnemyLasers(game::Game& g) {
  StageState& s = g.stage;
  for (size_t i = 0; i < s.EnemyLasers.size(); ++i) {
    if (!s.EnemyLaserOn[i]) {
      continue;
    }
    TEnemyLaser& l = s.EnemyLasers[i];
    l.HeadX = Step(l.HeadX, l.VX);
    l.HeadY = Step(l.HeadY, l.VY);
    // A new laser grows from the muzzle for three frames, then travels at that length.
    if (l.Age == 3) {
      l.TailX = Step(l.TailX, l.VX);
      l.TailY = Step(l.TailY, l.VY);
    } else {
      // Ages 0, 1 and 2 move the head alone. Fired straight down at speed 10, the head ends 30 px
      // ahead of the tail, and from the fourth update both move.
      l.Age += 1;
    }
    // The ship is tested at the two ends, not along the line between them.
    combat::PlayerHitTest(g, l.HeadX, l.HeadY, 0);
    combat::PlayerHitTest(g, l.TailX, l.TailY, 0);
    drawing::DrawLine(g, l.HeadX, l.HeadY, l.TailX, l.TailY, g.shell.PenYellow3);
    // The tail decides, so a laser stays in play while its head is already outside.
    if (!combat::IsOnScreen(g, l.TailX, l.TailY)) {
      s.EnemyLaserOn[i] = false;
      s.EnemyShotCount[kLaserCount] -= 1;
    }
  }
}

}  // namespace stage
