#include "stage/enemy_cycle.h"

#include "combat/explosions.h"
#include "combat/hit_tests.h"
#include "drawing/sound_effects.h"

namespace stage {

HitOutcome TargetTest(game::Game& g, TEnemy& enemy, bool& on, const EnemyKindRules& rules) {
  if (!combat::PlayerWeaponHit(g, enemy.X, enemy.Y, rules.targetRadius)) {
    return HitOutcome::None;
  }
  enemy.HP -= 1;
  if (enemy.HP != 0) {
    drawing::PlaySeWh(g, g.shell.FrameCount);
    return HitOutcome::Hurt;
  }
  drawing::PlaySeBk1(g, g.shell.FrameCount);
  combat::SpawnExplosion(g, enemy.X, enemy.Y, rules.explosionKind, rules.dropChance);
  on = false;
  g.stage.EnemyCount[static_cast<size_t>(rules.kind)] -= 1;
  g.shell.Score += rules.points;
  return HitOutcome::Destroyed;
}

}  // namespace stage
