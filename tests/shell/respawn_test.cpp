// Loss of the ship and restart, and the emptying of every pool.

#include "shell/respawn.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/headless/headless_services.h"
#include "platform/ui/controls.h"
#include "shell/main_window.h"
#include "shell/screen_setup.h"

namespace {

// Drives the respawn step on a game that has its form and panel controls but no running program.
// Headless services stand in for the platform, and each test sets only the state it needs.
class RespawnTest : public ::testing::Test {
 protected:
  RespawnTest() : g(services) {
    shell::BuildMainForm(g);
    shell::BindPanelControls(g);
    // 1920 - 219 gives a play area of 1701 pixels, the width from which the placement test works
    // out the ship's column.
    g.shell.PlayWidth = 1920 - 219;
    g.shell.PlayHeight = 1080;
    g.shell.Lives = 3;
  }

  // The frame loop around the respawn step: the step, then the frame counter.
  void RunFrames(int n) {
    // The step sees the counter before it is advanced, so a loss at frame 500 is first handled
    // with FrameCount 500. A step that sets FrameCount itself would have one added here.
    for (int i = 0; i < n; ++i) {
      shell::UpdateRespawn(g);
      g.shell.FrameCount += 1;
    }
  }

  // Leaves the state as a hit does: ship gone and timer at zero, so the next step counts as the
  // first of the pause.
  void LoseShipAt(int32_t frame) {
    g.shell.FrameCount = frame;
    g.combat.PlayerAlive = false;
    g.shell.DeathTimer = 0;
  }

  bool IconShown(int i) const { return g.shell.LifeIcon[static_cast<size_t>(i)]->Visible(); }

  // Must stay above g, whose constructor takes it: members are built in declaration order and
  // destroyed in reverse.
  platform::HeadlessServices services;
  game::Game g;
};

TEST_F(RespawnTest, NothingHappensWhileTheShipLives) {
  g.combat.PlayerAlive = true;
  g.shell.FrameCount = 777;
  g.combat.Weapons[0].Level = 3;
  g.stage.FighterOn[5] = true;
  shell::UpdateRespawn(g);
  EXPECT_EQ(g.shell.DeathTimer, 0);
  EXPECT_EQ(g.combat.Weapons[0].Level, 3);
  EXPECT_TRUE(g.stage.FighterOn[5]);
}

// The frame at which the first step after the loss runs, and the frame from which play must
// resume. Restart points lie 2000 frames apart and stop at 10000: 3999 goes back to 2000, 9999 to
// 8000, and 25000 only to 10000.
struct RestartCase {
  int32_t firstStepFrame;
  int32_t restartFrame;
};

class RestartFrameTest : public RespawnTest, public ::testing::WithParamInterface<RestartCase> {};

// The restart frame is fixed by the first step, not when the ship returns. For 1234 it is 0 at
// once, the counter runs on to 1284 over fifty steps, and the next step sets it back to 0.
TEST_P(RestartFrameTest, ResumesAtTheStartOfTheSection) {
  const RestartCase c = GetParam();
  LoseShipAt(c.firstStepFrame);
  RunFrames(1);
  EXPECT_EQ(g.shell.RestartFrame, c.restartFrame);
  RunFrames(49);
  EXPECT_FALSE(g.combat.PlayerAlive);
  // Called directly because RunFrames would add one to the counter, and the check below needs the
  // exact restart frame.
  shell::UpdateRespawn(g);  // the 51st step
  EXPECT_TRUE(g.combat.PlayerAlive);
  EXPECT_EQ(g.shell.DeathTimer, 0);
  EXPECT_EQ(g.shell.FrameCount, c.restartFrame);
}

// A ship hit at frame 1999 is first handled at 2000, so it resumes at 2000.
INSTANTIATE_TEST_SUITE_P(Frames, RestartFrameTest,
                         ::testing::Values(RestartCase{0, 0}, RestartCase{1234, 0},
                                           RestartCase{1999, 0}, RestartCase{2000, 2000},
                                           RestartCase{3999, 2000}, RestartCase{9999, 8000},
                                           RestartCase{10000, 10000}, RestartCase{10001, 10000},
                                           RestartCase{25000, 10000}));

TEST_F(RespawnTest, FiftiethStepEmptiesTheFieldTakesAShipAndPlacesIt) {
  LoseShipAt(500);
  g.combat.PlayerX = 40;
  g.combat.PlayerY = 50;
  RunFrames(49);
  // Set after 49 steps, so these are only gone afterwards if the fiftieth step does the emptying;
  // clearing at the moment of loss would leave them.
  g.stage.DroneOn[3] = true;  // spawned during the pause
  g.stage.EnemyCount[2] = 1;
  EXPECT_EQ(g.shell.Lives, 3);
  EXPECT_EQ(g.combat.PlayerX, 40);
  RunFrames(1);
  EXPECT_EQ(g.shell.DeathTimer, 50);
  EXPECT_FALSE(g.combat.PlayerAlive);
  EXPECT_FALSE(g.stage.DroneOn[3]);
  EXPECT_EQ(g.stage.EnemyCount[2], 0);
  EXPECT_EQ(g.shell.Lives, 2);
  EXPECT_EQ(g.combat.PlayerX, 834);  // 1701 / 2 - 16 = 834.5, to even
  EXPECT_EQ(g.combat.PlayerY, 1080 - 32);
  // Two ships left light icons 1 and 2; the icons count from 1.
  EXPECT_TRUE(IconShown(1));
  EXPECT_TRUE(IconShown(2));
  EXPECT_FALSE(IconShown(3));
}

TEST_F(RespawnTest, LastShipLostHidesEveryIcon) {
  // With no ship in reserve the count goes to -1 rather than stopping at zero, and the icon update
  // has to cope with that.
  g.shell.Lives = 0;
  LoseShipAt(100);
  RunFrames(50);
  EXPECT_EQ(g.shell.Lives, -1);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FALSE(IconShown(i)) << i;
  }
}

TEST_F(RespawnTest, OnlyTheWeaponInUseAtTheFirstStepLosesItsLevel) {
  for (auto& w : g.combat.Weapons) {
    w.Level = 4;
  }
  g.combat.CurrentWeapon = 1;
  LoseShipAt(100);
  RunFrames(1);
  EXPECT_EQ(g.combat.Weapons[0].Level, 4);
  EXPECT_EQ(g.combat.Weapons[1].Level, 0);
  EXPECT_EQ(g.combat.Weapons[2].Level, 4);
  // The label shows the level plus one, so level 0 reads "1", and the bar shrinks to 480 twips,
  // one fifth of its full 2400.
  EXPECT_EQ(g.shell.LevelLabel[1]->Caption(), "1");
  EXPECT_EQ(g.shell.GaugeBar[1]->Width(), 480.0f);
  // The remaining fifty steps include the one that brings the ship back. Weapon 2 keeps level 4,
  // so the loss falls on the weapon held at the first step and is not repeated later.
  g.combat.CurrentWeapon = 2;  // switched during the pause
  RunFrames(50);
  EXPECT_EQ(g.combat.Weapons[2].Level, 4);
  EXPECT_TRUE(g.combat.PlayerAlive);
}

// Every byte of the pools set, so that a field the clearing misses shows.
template <class T>
void Scribble(T& value) {
  // Turns a 32-bit integer into 0x5A5A5A5A, which is never zero. It writes raw bytes, so it suits
  // only plain records and arrays; the On flags are filled with true instead.
  std::memset(static_cast<void*>(&value), 0x5A, sizeof value);
}

// Field by field (padding bytes may keep anything): every field zero or false.
template <class... F>
bool Zeros(const F&... fields) {
  // Compares each field with the zero value of its own type and stops at the first that differs.
  return ((fields == F{}) && ...);
}
bool Empty(int32_t v) { return v == 0; }
bool Empty(bool v) { return !v; }
// The record overloads from here on name their fields by hand. A field added to a record must be
// added to its overload too, or the clearing test will not notice when it is left uncleared.
bool Empty(const game::TPoint& r) { return Zeros(r.X, r.Y); }
bool Empty(const combat::TGatlingShot& r) { return Zeros(r.X, r.Y, r.VX, r.VY); }
bool Empty(const combat::TPlayerLaser& r) { return Zeros(r.X, r.Top, r.Bottom, r.HitThisFrame); }
bool Empty(const combat::TBubble& r) {
  return Zeros(r.X, r.Y, r.Size, r.Radius, r.Growing, r.HitThisFrame);
}
bool Empty(const combat::TExplosion& r) {
  return Zeros(r.Kind, r.X, r.Y, r.HalfSize, r.Tick, r.LastFrame, r.DropChance);
}
bool Empty(const combat::TItem& r) { return Zeros(r.X, r.Y, r.BaseX, r.T, r.Kind); }
bool Empty(const stage::TEnemy& r) { return Zeros(r.X, r.Y, r.VX, r.VY, r.HP, r.Aux1, r.Aux2); }
bool Empty(const stage::TEnemyBullet& r) { return Zeros(r.X, r.Y, r.VX, r.VY); }
bool Empty(const stage::TBossShot& r) { return Zeros(r.X, r.Y, r.VX, r.VY, r.Age); }
bool Empty(const stage::TEnemyLaser& r) {
  return Zeros(r.HeadX, r.HeadY, r.TailX, r.TailY, r.VX, r.VY, r.Age);
}
bool Empty(const stage::TBossPart& r) { return Zeros(r.X, r.Y, r.Blink, r.Active, r.HP); }
template <class T, size_t N>
bool Empty(const std::array<T, N>& a) {
  // Calls itself for arrays within arrays, down to the records or numbers. The record overloads
  // must stay above this template: their types belong to other namespaces, so lookup at
  // instantiation would not find overloads declared below it.
  for (const T& each : a) {
    if (!Empty(each)) {
      return false;
    }
  }
  return true;
}

bool AllZero(const auto& a) { return Empty(a); }

TEST_F(RespawnTest, ClearingEmptiesEveryPoolAndLeavesWeaponsAndTemplates) {
  combat::CombatState& c = g.combat;
  stage::StageState& s = g.stage;
  Scribble(c.GatlingShots), Scribble(c.PlayerLasers), Scribble(c.Bubbles);
  Scribble(c.Explosions), Scribble(c.Items);
  Scribble(s.Fighters), Scribble(s.Snakes), Scribble(s.SnakeTrail), Scribble(s.Drones);
  Scribble(s.Turrets), Scribble(s.Fallers), Scribble(s.EnemyBullets), Scribble(s.BossShots);
  Scribble(s.EnemyLasers), Scribble(s.BossParts), Scribble(s.BossState);
  Scribble(s.EnemyCount), Scribble(s.EnemyShotCount);
  c.GatlingOn.fill(true), c.PlayerLaserOn.fill(true), c.BubbleOn.fill(true);
  c.ExplosionOn.fill(true), c.ItemOn.fill(true);
  s.FighterOn.fill(true), s.SnakeOn.fill(true), s.DroneOn.fill(true), s.TurretOn.fill(true);
  s.FallerOn.fill(true), s.EnemyBulletOn.fill(true), s.BossShotOn.fill(true);
  s.EnemyLaserOn.fill(true);
  c.ItemCount = 5;
  s.BossDefeated = true;
  // Weapons, explosion templates and the background scroll get distinct non-zero values, because
  // the clearing must leave them as they are.
  c.Weapons[0] = {3, 7};
  c.ExplosionType[2].HalfSize = 20;
  s.BgScroll = 99;

  // The checks come after both calls, so they prove the joint result and not which of the two
  // clears what.
  shell::ClearActiveFlags(g);
  shell::ClearObjectTables(g);

  EXPECT_TRUE(AllZero(c.GatlingShots) && AllZero(c.PlayerLasers) && AllZero(c.Bubbles));
  EXPECT_TRUE(AllZero(c.Explosions) && AllZero(c.Items));
  EXPECT_TRUE(AllZero(s.Fighters) && AllZero(s.Snakes) && AllZero(s.SnakeTrail));
  EXPECT_TRUE(AllZero(s.Drones) && AllZero(s.Turrets) && AllZero(s.Fallers));
  EXPECT_TRUE(AllZero(s.EnemyBullets) && AllZero(s.BossShots) && AllZero(s.EnemyLasers));
  EXPECT_TRUE(AllZero(s.BossParts) && AllZero(s.BossState));
  EXPECT_TRUE(AllZero(s.EnemyCount) && AllZero(s.EnemyShotCount));
  EXPECT_TRUE(AllZero(c.GatlingOn) && AllZero(c.PlayerLaserOn) && AllZero(c.BubbleOn));
  EXPECT_TRUE(AllZero(c.ExplosionOn) && AllZero(c.ItemOn));
  EXPECT_TRUE(AllZero(s.FighterOn) && AllZero(s.SnakeOn) && AllZero(s.DroneOn));
  EXPECT_TRUE(AllZero(s.TurretOn) && AllZero(s.FallerOn) && AllZero(s.EnemyBulletOn));
  EXPECT_TRUE(AllZero(s.BossShotOn) && AllZero(s.EnemyLaserOn));
  EXPECT_EQ(c.ItemCount, 0);
  EXPECT_FALSE(s.BossDefeated);
  EXPECT_EQ(c.Weapons[0].Level, 3);
  EXPECT_EQ(c.Weapons[0].ShotCount, 7);
  EXPECT_EQ(c.ExplosionType[2].HalfSize, 20);
  EXPECT_EQ(s.BgScroll, 99);
}

}  // namespace
