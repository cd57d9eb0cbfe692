/*
 * Runs the drones as a two-state cycle on the pause counter Aux1: nonzero stands, zero roams.
 * Roaming turns the drone back at the edges, moves it, faces it to the ship and on a rare draw
 * sets the pause and fires; standing runs the pause out and picks the next heading. The ship is
 * tested at the position before the move, the player's shots at the position after it. DroneOn and
 * EnemyCount change together, because UpdateEnemies skips the drones when the count is zero.
 */
#include "stage/drones.h"

#include <cmath>

#include "combat/geometry.h"
#include "combat/hit_tests.h"
#include "game/numbers.h"
#include "stage/enemy_cycle.h"
#include "stage/shot_spawners.h"

namespace stage {
namespace {

constexpr EnemyKindRules kDroneRules{kDroneKind, 16, {1, 5, 200}};
constexpr double kHeadingSpeed = 4.0;
constexpr int32_t kStandFrames = 3;
constexpr int32_t kCell = 32;

// A standing drone counts its pause down and picks a random heading in its last frame.
void Stand(game::Game& g, TEnemy& d) {
  int32_t& pause = d.Aux1;
  // A pause of 3 lasts three updates, at 3, 2 and 1; the heading is set in the third, and the
  // fourth roams with it.
  if (pause == 1) {
    const float a = static_cast<float>(6.28 * static_cast<double>(g.random.Next()));
    d.VX = static_cast<float>(kHeadingSpeed * std::cos(static_cast<double>(a)));
    d.VY = static_cast<float>(kHeadingSpeed * std::sin(static_cast<double>(a)));
  }
  pause -= 1;
}

void Roam(game::Game& g, TEnemy& d, int32_t slot) {
  const int32_t w = g.shell.PlayWidth;
  const int32_t h = g.shell.PlayHeight;
  // The low bounds keep the sprite inside; the high bounds are the edges themselves.
  if (d.X < 16) {
    // The sign is forced rather than flipped, so a drone still outside on the next frame is not
    // turned back out.
    d.VX = std::fabs(d.VX);
  }
  if (d.Y < 16) {
    d.VY = std::fabs(d.VY);
  }
  if (d.X > w) {
    d.VX = -std::fabs(d.VX);
  }
  if (d.Y > h) {
    d.VY = -std::fabs(d.VY);
  }
  d.X = game::RoundHalfEven(static_cast<double>(d.X) + static_cast<double>(d.VX));
  d.Y = game::RoundHalfEven(static_cast<double>(d.Y) + static_cast<double>(d.VY));
  const game::TVelocity toShip =
      combat::AimVelocity(g.combat.PlayerX, g.combat.PlayerY, d.X, d.Y, 1.0f);
  int32_t& facing = d.Aux2;
  facing = combat::DirectionIndex(toShip.VY, toShip.VX);
  if (g.random.Next() * 60.0f < 1.0f) {
    // The drone stops even when the laser pool is full and no shot comes.
    d.Aux1 = kStandFrames;
    FireLaserFromDrone(g, slot, facing);
  }
}

}  // namespace

// Takes the lowest free slot. With every slot taken it does nothing and draws no random number.
void SpawnDrone(game::Game& g) {
  StageState& s = g.stage;
  for (size_t i = 0; i < s.Drones.size(); ++i) {
    if (s.DroneOn[i]) {
      continue;
    }
    s.DroneOn[i] = true;
    s.EnemyCount[kDroneKind] += 1;
    TEnemy& d = s.Drones[i];
    // Pause and Facing stay as the slot's last drone left them.
    d.X = game::RoundHalfEven(static_cast<double>(g.random.Next()) * g.shell.PlayWidth);
    d.Y = -16;
    d.VX = 0.0f;
    // A slot whose last drone died during a pause first stands out what was left of it, and the
    // random heading then replaces this drop.
    d.VY = 4.0f;
    d.HP = 2;
    return;
  }
}

void UpdateDrones(game::Game& g) {
  StageState& s = g.stage;
  for (size_t i = 0; i < s.Drones.size(); ++i) {
    if (!s.DroneOn[i]) {
      continue;
    }
    TEnemy& d = s.Drones[i];
    combat::PlayerHitTest(g, d.X, d.Y, 16);
    if (d.Aux1 != 0) {
      Stand(g, d);
    } else {
      Roam(g, d, static_cast<int32_t>(i));
    }
    const game::TPoint src = combat::TileOrigin(d.Aux2, 6, kCell);
    DrawEnemyCell(g, d, TargetTest(g, d, s.DroneOn[i], kDroneRules), kCell, g.shell.SprEnemy[2],
                  src);
  }
}

}  // namespace stage
