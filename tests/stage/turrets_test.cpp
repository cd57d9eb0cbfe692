/*
 * Drives SpawnTurret and UpdateTurrets by hand on a StageWorld built afresh for each test, then
 * reads the results from the game state and the back buffer. The frame count is set before each
 * call, because spawning and firing both depend on it. Shots are added before the update that is
 * to find them.
 */
#include "stage/turrets.h"

#include <gtest/gtest.h>

#include "drawing/sound_effects.h"
#include "stage/stage_world.h"
#include "support/sound_plays.h"

namespace {

using stagetest::StageWorld;

class Turrets : public ::testing::Test {
 protected:
  Turrets() : w(805, 600) {}

  // Sets the slot's flag and the live count together, so that the state agrees with itself. Only
  // X, Y and HP are written; other fields keep what they held.
  stage::TEnemy& PlaceTurret(int32_t x, int32_t y, int32_t hp) {
    w.g.stage.TurretOn[0] = true;
    w.g.stage.EnemyCount[stage::kTurretKind] = 1;
    stage::TEnemy& t = w.g.stage.Turrets[0];
    t.X = x;
    t.Y = y;
    t.HP = hp;
    return t;
  }

  StageWorld w;
};

TEST_F(Turrets, SpawnInTheUpperHalfKeepingTheOtherFields) {
  stage::StageState& s = w.g.stage;
  for (int32_t n = 0; n < 300; ++n) {
    // Emptying slot 0 and the count makes each round's turret land in slot 0 again, where the
    // checks look.
    s.TurretOn[0] = false;
    s.EnemyCount[stage::kTurretKind] = 0;
    s.Turrets[0].VX = 2.5f;
    s.Turrets[0].Aux1 = 9;
    w.g.shell.FrameCount = 100 * n;
    stage::SpawnTurret(w.g);
    ASSERT_TRUE(s.TurretOn[0]);
    const stage::TEnemy& t = s.Turrets[0];
    ASSERT_GE(t.X, 18);
    ASSERT_LE(t.X, 805 - 15);
    ASSERT_GE(t.Y, 0);
    ASSERT_LT(t.Y, 300);
    ASSERT_EQ(t.HP, 6);
    ASSERT_EQ(t.VX, 2.5f);
    ASSERT_EQ(t.Aux1, 9);
  }
}

TEST_F(Turrets, NoSpawnOffTheHundredsNorWithSixLive) {
  w.g.shell.FrameCount = 6150;
  // Taken before both calls, so the last check shows that neither refusal draws a random number:
  // 6150 is no multiple of 100, and 6200 is one but finds six live.
  const uint32_t state = w.g.random.State();
  stage::SpawnTurret(w.g);
  EXPECT_EQ(w.g.stage.EnemyCount[stage::kTurretKind], 0);
  w.g.stage.TurretOn.fill(true);
  w.g.stage.EnemyCount[stage::kTurretKind] = 6;
  w.g.shell.FrameCount = 6200;
  stage::SpawnTurret(w.g);
  EXPECT_EQ(w.g.stage.EnemyCount[stage::kTurretKind], 6);
  EXPECT_EQ(w.g.random.State(), state);
}

TEST_F(Turrets, HitShowsAPinkSquareAndLeavesPenAndBrushSelected) {
  PlaceTurret(200, 100, 6);
  w.g.shell.FrameCount = 3;
  w.FillBack(stagetest::kGround);
  stage::UpdateTurrets(w.g);
  EXPECT_EQ(w.Back(200, 100), stagetest::kGround);  // invisible while not hit

  w.AddGatlingShot(200, 100);
  w.g.shell.FrameCount = 5;
  stage::UpdateTurrets(w.g);
  EXPECT_EQ(w.g.stage.Turrets[0].HP, 5);
  // The square around (200, 100) covers 182 to 217 across and 82 to 117 down, 36 pixels each way;
  // 218 and 118 are already outside.
  EXPECT_EQ(w.Back(182, 82), stagetest::kPink);
  EXPECT_EQ(w.Back(217, 117), stagetest::kPink);
  EXPECT_EQ(w.Back(218, 100), stagetest::kGround);
  EXPECT_EQ(w.Back(200, 118), stagetest::kGround);
  EXPECT_EQ(gdi::GetCurrentObject(w.back, gdi::OBJ_PEN), w.g.shell.PenNull);
  EXPECT_EQ(gdi::GetCurrentObject(w.back, gdi::OBJ_BRUSH), w.g.shell.BrushPink);
  EXPECT_EQ(w.Plays(drawing::kSeWh), 1);
}

TEST_F(Turrets, TouchingATurretIsHarmless) {
  PlaceTurret(200, 100, 6);
  w.g.combat.PlayerX = 200;
  w.g.combat.PlayerY = 100;
  w.g.shell.FrameCount = 3;
  stage::UpdateTurrets(w.g);
  EXPECT_TRUE(w.g.combat.PlayerAlive);
}

TEST_F(Turrets, FiresOnEvenFramesOnlyAndMayFireAsItDies) {
  PlaceTurret(200, 100, 1);
  w.g.shell.FrameCount = 3;
  stage::UpdateTurrets(w.g);
  EXPECT_EQ(w.g.stage.EnemyShotCount[0], 0);
  // Frame 4 is even and the single hit point goes in this same update, so a shot count of 1 shows
  // that dying does not stop the firing.
  w.g.shell.FrameCount = 4;
  w.AddGatlingShot(200, 100);
  stage::UpdateTurrets(w.g);
  EXPECT_EQ(w.g.stage.EnemyShotCount[0], 1);
  EXPECT_FALSE(w.g.stage.TurretOn[0]);
  EXPECT_EQ(w.g.shell.Score, 100);
  EXPECT_EQ(w.g.combat.Explosions[0].Kind, 5);
  EXPECT_EQ(w.g.combat.Explosions[0].DropChance, 2);
}

}  // namespace
