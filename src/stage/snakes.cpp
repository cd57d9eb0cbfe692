/*
 * Moves each snake by its head and lets the body follow through a trail of past head positions.
 * Every update shifts the trail, steers the head toward the ship, tests each point against ship
 * and weapon, then shortens and draws the line. Aux1 holds the last trail index in use and follows
 * HP, so the length shows the health. The snake's hit points are shared by all its points.
 */
#include "stage/snakes.h"

#include <array>

#include "combat/geometry.h"
#include "combat/hit_tests.h"
#include "drawing/shapes.h"
#include "game/numbers.h"
#include "stage/enemy_cycle.h"

namespace stage {
namespace {

// Must not exceed kLastPoint - 3, because HP + 3 becomes an index into the trail.
constexpr int32_t kSnakeHP = 57;
constexpr int32_t kLastPoint = kSnakePoints - 1;
constexpr float kSteer = 0.3f;
// With the ship always in the same direction, 0.99 v + 0.3 levels off at 30, which kStep turns
// into 21 px per frame.
constexpr double kDamping = 0.99;
constexpr double kStep = 0.7;
constexpr DamageRules kSnakeDamage{2, 1, 1000};

game::TPoint StartPoint(int32_t side, int32_t p, int32_t w, int32_t h) {
  // p comes from the width on every side, so the right and left edges may start off screen.
  switch (side) {
    case 0:
      return {p, 0};
    case 1:
      return {w, p};
    case 2:
      return {w - p, h};
    default:
      return {0, h - p};
  }
}

}  // namespace

void SpawnSnake(game::Game& g) {
  const int32_t w = g.shell.PlayWidth;
  // Side and place are drawn before the slot search, so a call with all slots taken still uses two
  // random numbers.
  const int32_t side = game::FloorToInt(4.0 * static_cast<double>(g.random.Next()));
  const int32_t p = game::FloorToInt(static_cast<double>(g.random.Next()) * w);
  StageState& s = g.stage;
  for (size_t i = 0; i < s.Snakes.size(); ++i) {
    if (s.SnakeOn[i]) {
      continue;
    }
    s.SnakeOn[i] = true;
    s.EnemyCount[kSnakeKind] += 1;
    TEnemy& snake = s.Snakes[i];
    // VX and VY stay as the slot's last snake left them.
    snake.HP = kSnakeHP;
    snake.Aux1 = kLastPoint;  // Len
    // All points start stacked on one spot, and the body unfolds as the head moves away.
    s.SnakeTrail[i].fill(StartPoint(side, p, w, g.shell.PlayHeight));
    return;
  }
}

void UpdateSnakes(game::Game& g) {
  StageState& s = g.stage;
  for (size_t i = 0; i < s.Snakes.size(); ++i) {
    if (!s.SnakeOn[i]) {
      continue;
    }
    TEnemy& snake = s.Snakes[i];
    auto& trail = s.SnakeTrail[i];
    int32_t& len = snake.Aux1;
    // Copied from the tail forward; the other way round the head's position would overwrite the
    // whole trail.
    for (int32_t j = len; j >= 1; --j) {
      trail[static_cast<size_t>(j)] = trail[static_cast<size_t>(j - 1)];
    }
    game::TPoint& head = trail[0];
    const game::TVelocity a =
        combat::AimVelocity(g.combat.PlayerX, g.combat.PlayerY, head.X, head.Y, kSteer);
    snake.VX =
        static_cast<float>(kDamping * static_cast<double>(snake.VX) + static_cast<double>(a.VX));
    snake.VY =
        static_cast<float>(kDamping * static_cast<double>(snake.VY) + static_cast<double>(a.VY));
    head.X = game::RoundHalfEven(head.X + kStep * static_cast<double>(snake.VX));
    head.Y = game::RoundHalfEven(head.Y + kStep * static_cast<double>(snake.VY));

    gdi::HPen pen = g.shell.PenRed5;
    bool destroyed = false;
    // Every point is a target, so one frame can cost several hit points.
    for (int32_t j = 0; j <= len; ++j) {
      const game::TPoint pt = trail[static_cast<size_t>(j)];
      combat::PlayerHitTest(g, pt.X, pt.Y, 0);
      if (!combat::PlayerWeaponHit(g, pt.X, pt.Y, 4)) {
        continue;
      }
      // The explosion is at the head, whichever point was hit.
      if (TakeHit(g, snake.HP, s.SnakeOn[i], &s.EnemyCount[kSnakeKind], head.X, head.Y,
                  kSnakeDamage) == HitOutcome::Hurt) {
        pen = g.shell.PenWhite5;
        continue;
      }
      destroyed = true;
      // HP is now 0, and another hit would take it to -1 and count as Hurt.
      break;
    }
    if (destroyed) {
      continue;
    }
    // Each hit point lost drops one point from the tail: HP 57 ends at index 60, HP 1 at index 4,
    // which is five points.
    len = snake.HP + 3;
    std::array<game::TPoint, kSnakePoints> points{};
    for (int32_t j = 0; j <= len; ++j) {
      points[static_cast<size_t>(j)] = trail[static_cast<size_t>(j)];
    }
    drawing::DrawPolyline(g, points.data(), len + 1, pen);
  }
}

}  // namespace stage
