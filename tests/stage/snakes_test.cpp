/*
 * Spawns snakes or lays one out by hand, runs the update a frame at a time and checks trail, hit
 * points, drawn line, score and ship. Trail entry 0 is the head; an update moves it and shifts the
 * other points back by one, so shots and pixels are measured against the shifted trail. The ship's
 * place steers the head, which is why the fixture parks it far away.
 */
#include "stage/snakes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/sound_effects.h"
#include "stage/stage_world.h"
#include "support/sound_plays.h"

namespace {

using stagetest::StageWorld;

class Snakes : public ::testing::Test {
 protected:
  Snakes() : w(805, 600) {
    // Far below the snakes of these tests; the pull toward it stays under half a pixel.
    w.g.combat.PlayerX = 100;
    w.g.combat.PlayerY = 590;
  }

  // Snake 0 lying along y = 300 from its head at x = 100, points 6 px apart, still.
  stage::TEnemy& LayOutSnake(int32_t hp) {
    stage::StageState& s = w.g.stage;
    s.SnakeOn[0] = true;
    s.EnemyCount[stage::kSnakeKind] = 1;
    stage::TEnemy& snake = s.Snakes[0];
    snake.HP = hp;
    // Aux1 is the last trail index in use, so a snake has HP + 4 points: HP 57 ends at point 60,
    // HP 1 at point 4.
    snake.Aux1 = hp + 3;
    snake.VX = 0.0f;
    snake.VY = 0.0f;
    for (int32_t j = 0; j < stage::kSnakePoints; ++j) {
      s.SnakeTrail[0][static_cast<size_t>(j)] = {100 + 6 * j, 300};
    }
    return snake;
  }

  StageWorld w;
};

TEST_F(Snakes, StartOnAnEdgeWithPTakenFromTheWidth) {
  std::array<int32_t, 4> sides{};
  bool belowTheBottom = false;
  bool aboveTheTop = false;
  for (int32_t n = 0; n < 400; ++n) {
    // Freed before each spawn, so that the snake lands in slot 0 and the pool does not fill up.
    w.g.stage.SnakeOn[0] = false;
    w.g.stage.EnemyCount[stage::kSnakeKind] = 0;
    stage::SpawnSnake(w.g);
    const auto& trail = w.g.stage.SnakeTrail[0];
    const game::TPoint p = trail[0];
    // A new snake is folded up on its starting place and stretches out as the head moves off.
    for (const game::TPoint& q : trail) {
      ASSERT_EQ(q.X, p.X);
      ASSERT_EQ(q.Y, p.Y);
    }
    if (p.Y == 0 && p.X >= 0 && p.X < 805) {
      sides[0]++;
    } else if (p.X == 805) {
      sides[1]++;
      // The place along a side runs up to the width, 805, but the sides are 600 high, so a start
      // can lie past the corner, here and above the top on the left.
      belowTheBottom |= p.Y > 600;
    } else if (p.Y == 600) {
      sides[2]++;
    } else {
      ASSERT_EQ(p.X, 0);
      sides[3]++;
      aboveTheTop |= p.Y < 0;
    }
  }
  for (const int32_t n : sides) {
    EXPECT_GT(n, 0);
  }
  EXPECT_TRUE(belowTheBottom);
  EXPECT_TRUE(aboveTheTop);
}

TEST_F(Snakes, SpawnWritesHitPointsLengthAndTrailButKeepsTheVelocity) {
  stage::StageState& s = w.g.stage;
  s.Snakes[1].VX = 12.0f;  // the last snake of slot 1 was moving
  s.Snakes[1].VY = -3.0f;
  // Slot 0 is taken, which sends the spawn to slot 1 with its old velocity.
  s.SnakeOn[0] = true;
  s.EnemyCount[stage::kSnakeKind] = 1;
  stage::SpawnSnake(w.g);
  ASSERT_TRUE(s.SnakeOn[1]);
  EXPECT_EQ(s.Snakes[1].HP, 57);
  EXPECT_EQ(s.Snakes[1].Aux1, 60);
  EXPECT_EQ(s.Snakes[1].VX, 12.0f);
  EXPECT_EQ(s.Snakes[1].VY, -3.0f);
  EXPECT_EQ(s.EnemyCount[stage::kSnakeKind], 2);
}

TEST_F(Snakes, SpawnDrawsTwiceEvenIntoAFullPool) {
  w.g.stage.SnakeOn.fill(true);
  w.g.stage.EnemyCount[stage::kSnakeKind] = 4;
  // A copy of the generator, run two draws ahead. Equal states show that the spawn drew exactly
  // twice; another number of draws would shift the random values that follow.
  game::UniformRandom predict = w.g.random;
  predict.Next();
  predict.Next();
  stage::SpawnSnake(w.g);
  EXPECT_EQ(w.g.random.State(), predict.State());
  EXPECT_EQ(w.g.stage.EnemyCount[stage::kSnakeKind], 4);
}

TEST_F(Snakes, FreshSnakeStartsStillAndSpeedsUpTowardTheShip) {
  stage::SpawnSnake(w.g);
  const stage::TEnemy& snake = w.g.stage.Snakes[0];
  ASSERT_EQ(snake.VX, 0.0f);
  ASSERT_EQ(snake.VY, 0.0f);
  float speed = 0.0f;
  for (int32_t n = 0; n < 5; ++n) {
    stage::UpdateSnakes(w.g);
    const float now = std::hypot(snake.VX, snake.VY);
    EXPECT_GT(now, speed);
    EXPECT_LE(now - speed, 0.3f * 1.5f);  // about 0.3 per frame, the aim's rounding allowed
    speed = now;
  }
}

TEST_F(Snakes, TrailFollowsTheHead) {
  LayOutSnake(57);
  w.g.stage.Snakes[0].VX = 10.0f;
  stage::UpdateSnakes(w.g);
  const auto& trail = w.g.stage.SnakeTrail[0];
  EXPECT_EQ(trail[1].X, 100);  // where the head was
  EXPECT_EQ(trail[2].X, 106);
  EXPECT_EQ(trail[60].X, 100 + 6 * 59);
  // 0.99 * 10 plus the pull, times 0.7.
  EXPECT_EQ(trail[0].X, 107);
}

TEST_F(Snakes, ThreeHitsInOneFrameCostThreePointsAndOneWhiteLine) {
  stage::TEnemy& snake = LayOutSnake(57);
  w.g.shell.FrameCount = 7;
  w.FillBack(stagetest::kGround);
  // After the shift point j lies at x = 100 + 6 (j - 1): points 3, 6 and 11.
  w.AddGatlingShot(112, 300);
  w.AddGatlingShot(130, 300);
  w.AddGatlingShot(160, 300);
  stage::UpdateSnakes(w.g);
  EXPECT_EQ(snake.HP, 54);
  EXPECT_EQ(snake.Aux1, 57);
  EXPECT_EQ(w.Plays(drawing::kSeWh), 1);
  // All three shots are used up, unlike with a fighter, which takes one hit a frame.
  EXPECT_EQ(w.g.combat.Weapons[0].ShotCount, 0);
  // White through points 0 to 57, the last at x = 436; point 58 at 442 is not drawn.
  EXPECT_EQ(w.Back(115, 300), stagetest::kWhite);
  EXPECT_EQ(w.Back(436, 300), stagetest::kWhite);
  // Point 57 is at 100 + 6 x 56 = 436, and the 5 px pen reaches only a little beyond it.
  EXPECT_EQ(w.Back(441, 300), stagetest::kGround);
}

TEST_F(Snakes, UnhitSnakeIsRedThroughHpPlusFourPoints) {
  LayOutSnake(1);
  w.FillBack(stagetest::kGround);
  stage::UpdateSnakes(w.g);
  // Points 0 to 4: x 100 to 118.
  EXPECT_EQ(w.Back(110, 300), stagetest::kRed);
  EXPECT_EQ(w.Back(118, 300), stagetest::kRed);
  EXPECT_EQ(w.Back(123, 300), stagetest::kGround);
}

TEST_F(Snakes, LastHitExplodesAtTheHeadWhateverPointWasHit) {
  stage::TEnemy& snake = LayOutSnake(1);
  // The speed carries the head to 107, away from the hit at 118, so the explosion's place tells
  // the two apart.
  snake.VX = 10.0f;
  w.FillBack(stagetest::kGround);
  w.AddGatlingShot(118, 300);  // point 4, the tail
  stage::UpdateSnakes(w.g);
  EXPECT_FALSE(w.g.stage.SnakeOn[0]);
  EXPECT_EQ(w.g.stage.EnemyCount[stage::kSnakeKind], 0);
  EXPECT_EQ(w.g.shell.Score, 1000);
  ASSERT_TRUE(w.g.combat.ExplosionOn[0]);
  EXPECT_EQ(w.g.combat.Explosions[0].X, 107);
  EXPECT_EQ(w.g.combat.Explosions[0].Y, 300);
  EXPECT_EQ(w.g.combat.Explosions[0].Kind, 2);
  EXPECT_EQ(w.g.combat.Explosions[0].DropChance, 1);
  EXPECT_EQ(w.Back(110, 300), stagetest::kGround);  // nothing drawn
  EXPECT_EQ(w.Plays(drawing::kSeBk1), 1);
}

TEST_F(Snakes, TouchingAnyPointDestroysTheShip) {
  LayOutSnake(57);
  // Level with a point in the middle of the body and 15 px below it, far from the head.
  w.g.combat.PlayerX = 100 + 6 * 40;
  w.g.combat.PlayerY = 300 + 15;
  stage::UpdateSnakes(w.g);
  EXPECT_FALSE(w.g.combat.PlayerAlive);
}

}  // namespace
