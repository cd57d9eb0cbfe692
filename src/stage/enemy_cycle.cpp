/*
 * Turns a weapon hit into its effects and into the look of the enemy for that frame. TargetTest
 * passes the enemy's hit points, flag and kind counter to TakeHit by reference or pointer, and the
 * outcome it returns tells DrawEnemyCell how to draw.
 */
#include "stage/enemy_cycle.h"

#include "combat/explosions.h"
#include "combat/hit_tests.h"
#include "drawing/sound_effects.h"
#include "drawing/sprites.h"

namespace stage {

HitOutcome TakeHit(game::Game& g, int32_t& hp, bool& on, int32_t* liveCount, int32_t x, int32_t y,
                   const DamageRules& rules) {
  hp -= 1;
  // Only exactly zero destroys, so hp must be at least 1 on entry; from 0 it would go to -1 and
  // count as Hurt.
  if (hp != 0) {
    drawing::PlaySeWh(g, g.shell.FrameCount);
    return HitOutcome::Hurt;
  }
  drawing::PlaySeBk1(g, g.shell.FrameCount);
  combat::SpawnExplosion(g, x, y, rules.explosionKind, rules.dropChance);
  on = false;
  // A target without a live counter passes null. With one, flag and counter have to drop together.
  if (liveCount != nullptr) {
    *liveCount -= 1;
  }
  g.shell.Score += rules.points;
  return HitOutcome::Destroyed;
}

HitOutcome TargetTest(game::Game& g, TEnemy& enemy, bool& on, const EnemyKindRules& rules) {
  if (!combat::PlayerWeaponHit(g, enemy.X, enemy.Y, rules.targetRadius)) {
    return HitOutcome::None;
  }
  return TakeHit(g, enemy.HP, on, &g.stage.EnemyCount[static_cast<size_t>(rules.kind)], enemy.X,
                 enemy.Y, rules.damage);
}

void DrawEnemyCell(game::Game& g, const TEnemy& enemy, HitOutcome outcome, int32_t cellSize,
                   const drawing::TSpriteSet& sheet, game::TPoint src) {
  const gdi::Hdc dc = g.drawing.BackBufferDC;
  // X and Y are the centre: a 32 px cell at X 100 starts at 84.
  const int32_t left = enemy.X - cellSize / 2;
  const int32_t top = enemy.Y - cellSize / 2;
  switch (outcome) {
    case HitOutcome::None:
      drawing::DrawSprite(dc, left, top, cellSize, cellSize, sheet, src.X, src.Y);
      break;
    case HitOutcome::Hurt:
      drawing::DrawSpriteSilhouette(dc, left, top, cellSize, cellSize, sheet, src.X, src.Y);
      break;
    case HitOutcome::Destroyed:
      break;
  }
}

}  // namespace stage
