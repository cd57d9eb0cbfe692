/*
 * Fills free shot slots for the enemies and the boss. Each shooter passes its own gates, finds a
 * slot, sets its flag, raises the pool's entry in EnemyShotCount and writes the start and
 * velocity. The update step reads the same flags and counters, so a shot with a flag but no count
 * could stay frozen. Aimed shots take their velocity from the ship's position at the moment of
 * firing and do not follow it later.
 */
#include "stage/shot_spawners.h"

#include <cmath>

#include "combat/geometry.h"
#include "game/numbers.h"

namespace stage {
namespace {

constexpr float kBulletSpeed = 3.0f;
constexpr float kBossShotSpeed = 5.0f;
constexpr double kLaserSpeed = 10.0;
constexpr double kMuzzle = 16.0;

// The lowest free slot of a pool, or -1.
template <size_t N>
int32_t FreeSlot(const std::array<bool, N>& on) {
  for (size_t i = 0; i < N; ++i) {
    if (!on[i]) {
      return static_cast<int32_t>(i);
    }
  }
  return -1;
}

// A bullet starting at (x, y), aimed from the integer point (aimX, aimY), into a free slot.
void AddAimedBullet(game::Game& g, size_t slot, float x, float y, int32_t aimX, int32_t aimY) {
  // The slot must be free: writing over a live bullet would raise the counter without adding a
  // shot.
  StageState& s = g.stage;
  s.EnemyBulletOn[slot] = true;
  s.EnemyShotCount[0] += 1;
  const game::TVelocity v =
      combat::AimVelocity(g.combat.PlayerX, g.combat.PlayerY, aimX, aimY, kBulletSpeed);
  s.EnemyBullets[slot] = {x, y, v.VX, v.VY};
}

// An enemy's integer centre, held as the bullet's float start.
void FireAimedFrom(game::Game& g, const TEnemy& e) {
  const int32_t slot = FreeSlot(g.stage.EnemyBulletOn);
  if (slot < 0) {
    return;
  }
  AddAimedBullet(g, static_cast<size_t>(slot), static_cast<float>(e.X), static_cast<float>(e.Y),
                 e.X, e.Y);
}

}  // namespace

void FireFromFighter(game::Game& g, int32_t idx) {
  // Frames 100 to 199 of each 200 pass. There is no other gate, so every call in that window adds
  // a bullet until the pool is full.
  if (g.shell.FrameCount % 200 < 100) {
    return;
  }
  FireAimedFrom(g, g.stage.Fighters[static_cast<size_t>(idx)]);
}

void FireFromTurret(game::Game& g, int32_t idx) {
  // Frames 0 to 40 pass. UpdateTurrets calls on even frames only, which leaves 21 chances in each
  // 200.
  if (g.shell.FrameCount % 200 > 40) {
    return;
  }
  const TEnemy& t = g.stage.Turrets[static_cast<size_t>(idx)];
  // Checked against the ship with 80 around the turret and 16 around the ship, so a close ship is
  // not fired at.
  if (combat::CircleHit(t.X, t.Y, 80, g.combat.PlayerX, g.combat.PlayerY, 16)) {
    return;
  }
  FireAimedFrom(g, t);
}

void FireLaserFromDrone(game::Game& g, int32_t idx, int32_t dir) {
  StageState& s = g.stage;
  const int32_t slot = FreeSlot(s.EnemyLaserOn);
  if (slot < 0) {
    return;
  }
  const size_t i = static_cast<size_t>(slot);
  s.EnemyLaserOn[i] = true;
  s.EnemyShotCount[2] += 1;
  const TEnemy& d = s.Drones[static_cast<size_t>(idx)];
  // The angle is measured from straight down toward the right, with the constant 6.28.
  const float a = static_cast<float>(dir / 24.0 * 6.28);
  // Sine goes to X and cosine to Y because the angle starts at straight down: dir 6 gives 1.57, so
  // the head starts 16 px to the right and VX is about 10.
  const float sinA = static_cast<float>(std::sin(static_cast<double>(a)));
  const float cosA = static_cast<float>(std::cos(static_cast<double>(a)));
  TEnemyLaser& l = s.EnemyLasers[i];
  l.HeadX = game::RoundHalfEven(d.X + kMuzzle * static_cast<double>(sinA));
  l.HeadY = game::RoundHalfEven(d.Y + kMuzzle * static_cast<double>(cosA));
  // The laser starts with no length; UpdateEnemyLasers stretches it while Age is below 3.
  l.TailX = l.HeadX;
  l.TailY = l.HeadY;
  l.VX = static_cast<float>(kLaserSpeed * static_cast<double>(sinA));
  l.VY = static_cast<float>(kLaserSpeed * static_cast<double>(cosA));
  l.Age = 0;
}

void FireFromBossCore(game::Game& g) {
  const int32_t frame = g.shell.FrameCount;
  // Both conditions must hold: frames 10608 and 10699 are multiples of 13 at 8 and 99 in their 200
  // and fire, while 10712 is at 112 and does not.
  if (frame % 13 != 0 || frame % 200 > 100) {
    return;
  }
  StageState& s = g.stage;
  const int32_t slot = FreeSlot(s.BossShotOn);
  if (slot < 0) {
    return;
  }
  const size_t i = static_cast<size_t>(slot);
  s.BossShotOn[i] = true;
  s.EnemyShotCount[1] += 1;
  TBossShot& b = s.BossShots[i];
  b.X = game::RoundHalfEven(g.shell.PlayWidth / 2.0);
  b.Y = 64;
  const game::TVelocity v =
      combat::AimVelocity(g.combat.PlayerX, g.combat.PlayerY, b.X, b.Y, kBossShotSpeed);
  b.VX = v.VX;
  b.VY = v.VY;
  // The slot still holds the age of its last shot, so the animation has to be set back.
  b.Age = 0;
}

void FireFromBossPart(game::Game& g, int32_t col, int32_t row) {
  const int32_t slot = FreeSlot(g.stage.EnemyBulletOn);
  // A full pool takes no draw.
  if (slot < 0) {
    return;
  }
  // A product of exactly 1 still fires here, whereas ChanceOneIn wants it below 1.
  if (g.random.Next() * 2000.0f > 1.0f) {
    return;
  }
  const TBossPart& part = g.stage.BossParts[static_cast<size_t>(col)][static_cast<size_t>(row)];
  const int32_t h = g.stage.BossState[0];
  // Half the width is kept exact: the start ends in .5 on an odd play area.
  const float x = static_cast<float>(g.shell.PlayWidth / 2.0 + part.X - 256);
  const float y = static_cast<float>(part.Y - h);
  // The aim starts from a whole pixel: at width 641 a part with X 0 fires from 64.5 but aims from
  // 64, the even neighbour.
  AddAimedBullet(g, static_cast<size_t>(slot), x, y, game::RoundHalfEven(static_cast<double>(x)),
                 part.Y - h);
}

}  // namespace stage
