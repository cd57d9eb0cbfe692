/*
 * Follows a faller from its spawn until it drops out of the play area or gatling shots destroy it.
 * VX is no sideways speed here: it holds the exact height, from which UpdateFallers derives the
 * whole-pixel Y, and VY is the falling speed.
 */
#include "stage/fallers.h"

#include <gtest/gtest.h>

#include "drawing/sound_effects.h"
#include "stage/stage_world.h"
#include "support/sound_plays.h"

namespace {

using stagetest::StageWorld;

class Fallers : public ::testing::Test {
 protected:
  Fallers() : w(805, 1080) { w.LoadSheets(); }
  StageWorld w;
};

TEST_F(Fallers, SpawnAcrossTheWidthFromY16Above) {
  stage::StageState& s = w.g.stage;
  s.Fallers[0].Aux1 = 5;
  s.Fallers[0].Aux2 = 6;
  // A copy taken before the spawn, so its next number is the one the spawn will use; 0.5 would
  // give 393 + 18 = 411.
  game::UniformRandom predict = w.g.random;
  stage::SpawnFaller(w.g);
  const stage::TEnemy& f = s.Fallers[0];
  EXPECT_EQ(f.X, static_cast<int32_t>(static_cast<double>(predict.Next()) * (805 - 18)) + 18);
  EXPECT_EQ(f.Y, -16);
  EXPECT_EQ(f.VX, -16.0f);
  EXPECT_EQ(f.VY, 0.0f);
  EXPECT_EQ(f.HP, 12);
  EXPECT_EQ(f.Aux1, 5);
  EXPECT_EQ(f.Aux2, 6);
  EXPECT_EQ(s.EnemyCount[stage::kFallerKind], 1);
}

TEST_F(Fallers, FallFasterEachFrameWithTheHeightRoundedDown) {
  stage::SpawnFaller(w.g);
  const stage::TEnemy& f = w.g.stage.Fallers[0];
  // Exact heights -15.8, -15.4, -14.8, -14.0, -13.0: rounded down, not to the nearest.
  for (const int32_t want : {-16, -16, -15, -14, -13}) {
    stage::UpdateFallers(w.g);
    EXPECT_EQ(f.Y, want);
  }
  EXPECT_FLOAT_EQ(f.VY, 1.0f);
}

TEST_F(Fallers, LeaveBelowTheBottomWithoutPointsInTheir106thUpdate) {
  w.g.combat.PlayerAlive = false;
  stage::SpawnFaller(w.g);
  // After n updates the height is -16 + 0.1 x n x (n + 1): 1097 after 105, still within 1080 + 18
  // = 1098, and 1118.2 after 106.
  for (int32_t n = 1; n <= 105; ++n) {
    stage::UpdateFallers(w.g);
  }
  ASSERT_TRUE(w.g.stage.FallerOn[0]);
  EXPECT_LE(w.g.stage.Fallers[0].Y, 1080 + 18);
  stage::UpdateFallers(w.g);
  EXPECT_FALSE(w.g.stage.FallerOn[0]);
  EXPECT_EQ(w.g.stage.EnemyCount[stage::kFallerKind], 0);
  EXPECT_EQ(w.g.shell.Score, 0);
  EXPECT_FALSE(w.g.combat.ExplosionOn[0]);
}

TEST_F(Fallers, TwelfthHitDestroysForPoints) {
  stage::SpawnFaller(w.g);
  stage::TEnemy& f = w.g.stage.Fallers[0];
  for (int32_t hit = 1; hit <= 12; ++hit) {
    w.g.shell.FrameCount += 1;
    f.VX = 300.0f;  // hold it at y = 300
    // The update adds 0.2 to the speed before it moves the faller, so -0.2 becomes 0 and the
    // height stays at 300.
    f.VY = -0.2f;
    w.AddGatlingShot(f.X, 300);
    w.FillBack(stagetest::kGround);
    stage::UpdateFallers(w.g);
    ASSERT_EQ(f.Y, 300);
    ASSERT_EQ(w.g.stage.FallerOn[0], hit < 12) << hit;
    EXPECT_EQ(w.Back(f.X, 300), hit < 12 ? 0u : stagetest::kGround) << hit;
  }
  EXPECT_EQ(w.g.shell.Score, 150);
  EXPECT_EQ(w.g.combat.Explosions[0].Kind, 1);
  EXPECT_EQ(w.g.combat.Explosions[0].DropChance, 8);
  EXPECT_EQ(w.Plays(drawing::kSeWh), 11);
}

}  // namespace
