/*
 * Runs the pause between losing the ship and getting it back. While PlayerAlive is false, each
 * UpdateRespawn call moves DeathTimer on by one: the first call fixes where play resumes, step 50
 * empties the field and takes a life, and step 51 revives the ship and rewinds FrameCount. The two
 * clearing functions reset the combat and stage state together, so that no object outlives its
 * active flag.
 */
#include "shell/respawn.h"

#include "combat/weapon_level.h"
#include "game/numbers.h"
#include "shell/life_icons.h"
#include "stage/stage_script.h"

namespace shell {

namespace {
// The respawn step that empties the field and takes a spare ship; the next one brings the ship
// back.
constexpr int32_t kClearStep = 50;

template <class Array>
void Zero(Array& a) {
  a.fill({});
}
}  // namespace

void ClearActiveFlags(game::Game& g) {
  combat::CombatState& c = g.combat;
  stage::StageState& s = g.stage;
  Zero(c.BubbleOn);
  Zero(c.PlayerLaserOn);
  Zero(c.GatlingOn);
  Zero(c.ItemOn);
  Zero(c.ExplosionOn);
  Zero(s.FallerOn);
  Zero(s.TurretOn);
  Zero(s.DroneOn);
  Zero(s.SnakeOn);
  Zero(s.FighterOn);
  Zero(s.BossShotOn);
  Zero(s.EnemyLaserOn);
  Zero(s.EnemyBulletOn);
}

void ClearObjectTables(game::Game& g) {
  combat::CombatState& c = g.combat;
  stage::StageState& s = g.stage;
  Zero(c.Items);
  Zero(c.Explosions);
  Zero(c.Bubbles);
  Zero(c.PlayerLasers);
  Zero(c.GatlingShots);
  for (auto& column : s.BossParts) {
    Zero(column);
  }
  Zero(s.Fallers);
  Zero(s.Turrets);
  Zero(s.Drones);
  Zero(s.Snakes);
  Zero(s.Fighters);
  Zero(s.BossShots);
  Zero(s.EnemyLasers);
  for (auto& trail : s.SnakeTrail) {
    Zero(trail);
  }
  Zero(s.EnemyBullets);
  // Core hits and rows gone return to zero here; SetUpBoss does not reset them.
  Zero(s.BossState);
  Zero(s.EnemyShotCount);
  Zero(s.EnemyCount);
  c.ItemCount = 0;
  s.BossDefeated = false;
}

void PlaceShipAtStart(game::Game& g) {
  // A play width of 801 gives 384.5, which rounds to the even 384.
  g.combat.PlayerX = game::RoundHalfEven(static_cast<double>(g.shell.PlayWidth) / 2.0 - 16.0);
  g.combat.PlayerY = g.shell.PlayHeight - 32;
}

void UpdateRespawn(game::Game& g) {
  ShellState& sh = g.shell;
  combat::CombatState& c = g.combat;
  if (c.PlayerAlive) {
    return;
  }
  if (sh.DeathTimer == 0) {
    // Integer division falls back to the start of the section: were a section 1000 frames long,
    // frame 2750 would restart at 2000. Beyond kBossBand the restart is kBossBand itself.
    sh.RestartFrame = sh.FrameCount > stage::kBossBand
                          ? stage::kBossBand
                          : sh.FrameCount / stage::kSectionLength * stage::kSectionLength;
    c.Weapons[static_cast<size_t>(c.CurrentWeapon)].Level = 0;
    combat::ShowWeaponLevel(g, c.CurrentWeapon);
  }
  sh.DeathTimer += 1;
  if (sh.DeathTimer == kClearStep) {
    ClearActiveFlags(g);
    ClearObjectTables(g);
    PlaceShipAtStart(g);
    sh.Lives -= 1;
    ShowLifeIcons(g);
  }
  if (sh.DeathTimer <= kClearStep) {
    return;
  }
  c.PlayerAlive = true;
  sh.DeathTimer = 0;
  sh.FrameCount = sh.RestartFrame;
}

}  // namespace shell
