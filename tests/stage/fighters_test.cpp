/*
 * Steps fighters one frame at a time in a StageWorld and checks place, pixel, hits, score and
 * sounds after the calls. A fighter comes from a spawned wave or is written straight into slot 0,
 * and the tests keep a reference to that slot, so they see what the update wrote. Aux1 tells the
 * entry run (0) from the circling (1) and Aux2 counts steps on the circle, so writing the two puts
 * a fighter at a chosen phase.
 */
#include "stage/fighters.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/sound_effects.h"
#include "drawing/sprites.h"
#include "stage/stage_script.h"
#include "stage/stage_world.h"
#include "support/sound_plays.h"

namespace {

using stagetest::StageWorld;

class Fighters : public ::testing::Test {
 protected:
  Fighters() : w(805, 600) { w.LoadSheets(); }

  // Sets the slot flag and the live count together, as a spawn would leave them. HP starts at 7;
  // both Aux fields at 0 mean the entry run.
  stage::TEnemy& PlaceFighter(int32_t x, int32_t y) {
    w.g.stage.FighterOn[0] = true;
    w.g.stage.EnemyCount[stage::kFighterKind] = 1;
    stage::TEnemy& f = w.g.stage.Fighters[0];
    f = {x, y, 0.0f, 0.0f, 7, 0, 0};
    return f;
  }

  StageWorld w;
};

TEST_F(Fighters, FlyInAndJumpOntoTheCircleBelowTheMiddle) {
  stage::SpawnFighterWave(w.g);
  const stage::TEnemy& first = w.g.stage.Fighters[0];
  ASSERT_EQ(first.X, 805 + 16);
  stage::UpdateFighters(w.g);
  EXPECT_EQ(first.X, 805 + 4);
  EXPECT_EQ(first.Y, 180);
  // 821 - 12 n: the last entry position above W / 2 = 402.5 is 413, then 401 starts circling.
  for (int32_t n = 2; n <= 35; ++n) {
    stage::UpdateFighters(w.g);
  }
  EXPECT_EQ(first.X, 401);
  EXPECT_EQ(first.Aux1, 0);
  // 401 is no longer above 402.5, so this 36th update switches to circling and jumps from Y 180 to
  // the circle's lowest point, 180 + 122 = 302.
  stage::UpdateFighters(w.g);
  EXPECT_EQ(first.Aux1, 1);
  EXPECT_EQ(first.X, 402);  // 402.5 rounded half to even
  EXPECT_EQ(first.Y, 302);
  EXPECT_EQ(first.Aux2, 1);
  // The circle round (402.5, 180), radius 122, passing left, top and right.
  int32_t minX = first.X;
  int32_t maxX = first.X;
  int32_t minY = first.Y;
  // At the 0.0984 rad a step that the pilot also uses, 64 steps make 6.30 rad, just over a full
  // turn, so all the extremes are passed.
  for (int32_t n = 0; n < 64; ++n) {
    stage::UpdateFighters(w.g);
    const double r = std::hypot(first.X - 402.5, first.Y - 180.0);
    // X and Y are whole pixels, which can shift the radius by about 0.7, so 1.0 is enough.
    ASSERT_NEAR(r, 122.0, 1.0);
    minX = std::min(minX, first.X);
    maxX = std::max(maxX, first.X);
    minY = std::min(minY, first.Y);
  }
  EXPECT_NEAR(minX, 402.5 - 122, 1.0);
  EXPECT_NEAR(maxX, 402.5 + 122, 1.0);
  EXPECT_NEAR(minY, 180 - 122, 1.0);
}

TEST_F(Fighters, BeyondTheRightEdgeIsNeitherTestedNorDrawn) {
  w.FillBack(stagetest::kGround);
  // The first step lands at 821, right on the ship, which must survive; the second lands at 809,
  // near enough to hit it and to draw into column 804.
  stage::TEnemy& f = PlaceFighter(805 + 28, 180);
  w.g.combat.PlayerX = 805 + 16;
  w.g.combat.PlayerY = 180;
  stage::UpdateFighters(w.g);
  EXPECT_EQ(f.X, 805 + 16);
  EXPECT_TRUE(w.g.combat.PlayerAlive);
  EXPECT_EQ(w.Back(804, 180), stagetest::kGround);
  stage::UpdateFighters(w.g);
  EXPECT_EQ(f.X, 805 + 4);
  EXPECT_FALSE(w.g.combat.PlayerAlive);
  EXPECT_EQ(w.Back(804, 180), stagetest::kFighterColour);
}

TEST_F(Fighters, HitShowsTheSilhouetteAndHoldsFire) {
  w.g.shell.FrameCount = 150;  // a firing frame
  w.FillBack(stagetest::kGround);
  stage::TEnemy& f = PlaceFighter(300, 180);
  f.Aux1 = 1;  // circling stays put at Angle 0: (402, 302)
  stage::UpdateFighters(w.g);
  EXPECT_EQ(w.Back(402, 302), stagetest::kFighterColour);
  EXPECT_EQ(w.g.stage.EnemyShotCount[0], 1);

  w.g.shell.FrameCount = 151;
  // The update places the fighter from Aux2 and then raises it. Without this reset it would be
  // drawn one step on, about 12 px away from the shots.
  f.Aux2 = 0;
  w.FillBack(stagetest::kGround);
  w.AddGatlingShot(402, 302);
  w.AddGatlingShot(402, 302);
  stage::UpdateFighters(w.g);
  EXPECT_EQ(f.HP, 6);
  EXPECT_EQ(w.g.combat.Weapons[0].ShotCount, 1);  // one hit per frame at most
  EXPECT_EQ(w.Back(402, 302), 0u);                // the black silhouette
  EXPECT_EQ(w.g.stage.EnemyShotCount[0], 1);      // no new bullet
  EXPECT_EQ(w.Plays(drawing::kSeWh), 1);
}

TEST_F(Fighters, SeventhHitDestroysAndScores) {
  w.g.shell.FrameCount = 20;
  stage::TEnemy& f = PlaceFighter(300, 180);
  f.Aux1 = 1;
  for (int32_t hit = 1; hit <= 7; ++hit) {
    w.g.shell.FrameCount += 1;
    f.Aux2 = 0;
    // Repainted on each pass, so that the pixel read after the loop shows the last frame alone.
    w.FillBack(stagetest::kGround);
    w.AddGatlingShot(402, 302);
    stage::UpdateFighters(w.g);
    ASSERT_EQ(w.g.stage.FighterOn[0], hit < 7) << hit;
  }
  EXPECT_EQ(w.g.stage.EnemyCount[stage::kFighterKind], 0);
  EXPECT_EQ(w.g.shell.Score, 100);
  EXPECT_EQ(w.Back(402, 302), stagetest::kGround);  // not drawn in its last frame
  EXPECT_EQ(w.Plays(drawing::kSeBk1), 1);
  ASSERT_TRUE(w.g.combat.ExplosionOn[0]);
  EXPECT_EQ(w.g.combat.Explosions[0].Kind, 3);
  EXPECT_EQ(w.g.combat.Explosions[0].DropChance, 8);
  EXPECT_EQ(w.g.combat.Explosions[0].X, 402);
  EXPECT_EQ(w.g.combat.Explosions[0].Y, 302);
}

TEST_F(Fighters, CellFollowsTheAngle) {
  // Cells of 64 px, six to a row: a sheet with one colour per cell shows which one is drawn.
  std::vector<gdi::ColorRef> pixels(384 * 256);
  for (int32_t y = 0; y < 256; ++y) {
    for (int32_t x = 0; x < 384; ++x) {
      const int32_t cell = (y / 64) * 6 + x / 64;
      pixels[static_cast<size_t>(y * 384 + x)] =
          gdi::Rgb(static_cast<uint8_t>(10 * cell + 5), 9, 9);
    }
  }
  w.WriteBmp("cells.bmp", 384, 256, pixels);
  // The key has blue 255 while the cells have blue 9, so no cell turns transparent.
  w.g.shell.SprEnemy[0] = drawing::LoadSprite(w.g, "cells.bmp", 384, 256, gdi::Rgb(0, 0, 255));
  stage::TEnemy& f = PlaceFighter(300, 180);
  f.Aux1 = 1;
  // Angle after the update: 1 -> cell 0; 3 -> 1 (3 / 2.66); 64 -> 0 (24 mod 24).
  constexpr std::pair<int32_t, int32_t> kAngleCells[] = {{0, 0}, {2, 1}, {15, 6}, {63, 0}, {66, 1}};
  // A start of 15 gives 16 / 2.66 = 6.01, cell 6; 66 gives 67 / 2.66 = 25.2, and 25 mod 24 is cell
  // 1.
  for (const auto& [angleBefore, cell] : kAngleCells) {
    f.Aux2 = angleBefore;
    w.FillBack(stagetest::kGround);
    stage::UpdateFighters(w.g);
    EXPECT_EQ(w.Back(f.X, f.Y), gdi::Rgb(static_cast<uint8_t>(10 * cell + 5), 9, 9))
        << "angle " << angleBefore + 1;
  }
}

}  // namespace
