/*
 * Flies each fighter left until it reaches the middle, then keeps it on a circle whose position
 * comes from an update counter in Aux2. Aux1 records the change from flying to circling. Beyond
 * the right edge a fighter only moves; in play it is tested, drawn and, if not hit in that frame,
 * allowed to fire.
 */
#include "stage/fighters.h"

#include <cmath>

#include "combat/geometry.h"
#include "combat/hit_tests.h"
#include "game/numbers.h"
#include "stage/enemy_cycle.h"
#include "stage/shot_spawners.h"

namespace stage {
namespace {

constexpr EnemyKindRules kFighterRules{kFighterKind, 24, {3, 8, 100}};
constexpr int32_t kFlySpeed = 12;
constexpr double kCircleCentreY = 180.0;
constexpr double kCircleRadius = 122.0;
constexpr double kRadiansPerUpdate = 0.0984;
// 24 cells take 63.84 updates and a full turn about 63.85, so the picture keeps step with the
// circle.
constexpr double kUpdatesPerCell = 2.66;
constexpr int32_t kCell = 64;

void Move(game::Game& g, TEnemy& f) {
  const double half = g.shell.PlayWidth / 2.0;
  int32_t& circling = f.Aux1;
  int32_t& angle = f.Aux2;
  if (f.X <= half) {
    // Set once and not cleared here, so the right half of the circle does not send the fighter
    // back to straight flight.
    circling = 1;
  }
  if (circling == 0) {
    f.X -= kFlySpeed;
    return;
  }
  // Angle 0 is the circle's lowest point, (half, 302); as the angle grows the fighter goes up the
  // left side first.
  const double t = kRadiansPerUpdate * angle;
  f.X = game::RoundHalfEven(half - kCircleRadius * std::sin(t));
  f.Y = game::RoundHalfEven(kCircleCentreY + kCircleRadius * std::cos(t));
  angle += 1;
}

}  // namespace

void UpdateFighters(game::Game& g) {
  StageState& s = g.stage;
  for (size_t i = 0; i < s.Fighters.size(); ++i) {
    if (!s.FighterOn[i]) {
      continue;
    }
    TEnemy& f = s.Fighters[i];
    Move(g, f);
    // Still beyond the right edge: not yet in play.
    if (f.X >= g.shell.PlayWidth + 16) {
      continue;
    }
    combat::PlayerHitTest(g, f.X, f.Y, 32);
    const int32_t cell = game::FloorToInt(f.Aux2 / kUpdatesPerCell) % 24;
    const game::TPoint src = combat::TileOrigin(cell, 6, kCell);
    const HitOutcome outcome = TargetTest(g, f, s.FighterOn[i], kFighterRules);
    DrawEnemyCell(g, f, outcome, kCell, g.shell.SprEnemy[0], src);
    if (outcome == HitOutcome::None) {
      FireFromFighter(g, static_cast<int32_t>(i));
    }
  }
}

}  // namespace stage
