/*
 * Checks how enemy bullets, boss shots and lasers move, are drawn, hit and leave the play area,
 * and on which frames their shooters fire. Shots enter through a slot filled by hand or through
 * the Fire routines, and UpdateEnemyShots then carries them on by one frame a call. A slot's On
 * flag and EnemyShotCount change together: entry 0 counts bullets, 1 boss shots and 2 lasers.
 * Fighters, turrets and the boss core go by FrameCount, so it is set before they fire.
 */
#include "stage/enemy_shots.h"

#include <gtest/gtest.h>

#include <ostream>

#include "combat/geometry.h"
#include "drawing/sound_effects.h"
#include "drawing/sprites.h"
#include "stage/shot_spawners.h"
#include "stage/stage_world.h"
#include "support/sound_plays.h"

namespace {

using stagetest::StageWorld;

class EnemyShots : public ::testing::Test {
 protected:
  EnemyShots() : w(805, 600) { w.LoadSheets(); }

  // Takes the first free slot and raises the count along with the flag, because an update that
  // removes the bullet lowers the count again. With no slot free it does nothing.
  void AddBullet(float x, float y, float vx, float vy) {
    stage::StageState& s = w.g.stage;
    for (size_t i = 0; i < s.EnemyBulletOn.size(); ++i) {
      if (!s.EnemyBulletOn[i]) {
        s.EnemyBulletOn[i] = true;
        s.EnemyBullets[i] = {x, y, vx, vy};
        s.EnemyShotCount[0] += 1;
        return;
      }
    }
  }

  StageWorld w;
};

TEST_F(EnemyShots, BulletIsDrawnWhereItWasBeforeTheMove) {
  AddBullet(100.5f, 51.5f, 10.0f, 0.0f);
  w.FillBack(stagetest::kGround);
  stage::UpdateEnemyShots(w.g);
  EXPECT_EQ(w.g.stage.EnemyBullets[0].X, 110.5f);
  // A disc of radius 4 round (100, 52): 100.5 and 51.5 rounded half to even.
  EXPECT_EQ(w.Back(100, 52), stagetest::kGrey);
  EXPECT_EQ(w.Back(97, 52), stagetest::kGrey);
  // The disc ends at x 104, so ground at the new centre, 110, shows that the moved position is not
  // drawn in this update.
  EXPECT_EQ(w.Back(110, 52), stagetest::kGround);
}

struct EdgeCase {
  float x;
  float y;
  float vx;
  float vy;
  bool stays;
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
  *os << c.x << "," << c.y << " v " << c.vx << "," << c.vy;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one EnemyShots already has.
class BulletEdge : public EnemyShots, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(BulletEdge, StaysWhileOnTheInclusiveBounds) {
  const EdgeCase c = GetParam();
  AddBullet(c.x, c.y, c.vx, c.vy);
  stage::UpdateEnemyShots(w.g);
  EXPECT_EQ(w.g.stage.EnemyBulletOn[0], c.stays);
  EXPECT_EQ(w.g.stage.EnemyShotCount[0], c.stays ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Bounds, BulletEdge,
                         ::testing::Values(EdgeCase{804.0f, 10.0f, 1.0f, 0.0f, true},
                                           EdgeCase{804.0f, 10.0f, 1.5f, 0.0f, false},
                                           EdgeCase{10.0f, 599.0f, 0.0f, 1.0f, true},
                                           EdgeCase{10.0f, 599.0f, 0.0f, 1.5f, false},
                                           EdgeCase{1.0f, 10.0f, -1.0f, 0.0f, true},
                                           EdgeCase{1.0f, 10.0f, -1.5f, 0.0f, false},
                                           EdgeCase{10.0f, 0.5f, 0.0f, -1.0f, false}));

TEST_F(EnemyShots, BulletDestroysTheShipAndFliesOn) {
  w.g.combat.PlayerX = 300;
  w.g.combat.PlayerY = 300;
  AddBullet(300.0f, 285.0f, 0.0f, 3.0f);
  stage::UpdateEnemyShots(w.g);
  EXPECT_FALSE(w.g.combat.PlayerAlive);
  EXPECT_TRUE(w.g.stage.EnemyBulletOn[0]);
  EXPECT_EQ(w.g.stage.EnemyBullets[0].Y, 288.0f);
}

// The muzzle's offset from the drone's centre and the head's movement per update for one
// direction. In the four cases used, 6 steps of dir make a quarter turn: 0 is down, 6 right, 12 up
// and 18 left.
struct LaserCase {
  int32_t dir;
  int32_t muzzleDX;
  int32_t muzzleDY;
  int32_t stepX;
  int32_t stepY;
};

void PrintTo(const LaserCase& c, std::ostream* os) { *os << "direction " << c.dir; }

class LaserDirection : public EnemyShots, public ::testing::WithParamInterface<LaserCase> {};

TEST_P(LaserDirection, GrowsThreeStepsThenTravels) {
  const LaserCase c = GetParam();
  stage::StageState& s = w.g.stage;
  s.Drones[4] = {300, 300, 0.0f, 0.0f, 2, 0, 0};
  stage::FireLaserFromDrone(w.g, 4, c.dir);
  ASSERT_EQ(s.EnemyShotCount[2], 1);
  const stage::TEnemyLaser& l = s.EnemyLasers[0];
  const int32_t mx = 300 + c.muzzleDX;
  const int32_t my = 300 + c.muzzleDY;
  EXPECT_EQ(l.HeadX, mx);
  EXPECT_EQ(l.HeadY, my);
  for (int32_t n = 1; n <= 5; ++n) {
    stage::UpdateEnemyShots(w.g);
    EXPECT_EQ(l.HeadX, mx + n * c.stepX) << n;
    EXPECT_EQ(l.HeadY, my + n * c.stepY) << n;
    // The head moves from the first update on, while the tail waits for three. After five updates
    // they are 50 and 20 px from the muzzle, so the laser keeps the 30 px it reached at Age 3,
    // where Age stops.
    const int32_t tailSteps = std::max(0, n - 3);
    EXPECT_EQ(l.TailX, mx + tailSteps * c.stepX) << n;
    EXPECT_EQ(l.TailY, my + tailSteps * c.stepY) << n;
    EXPECT_EQ(l.Age, std::min(n, 3));
  }
}

// The small second component of a step (under half a pixel) is lost to the rounding.
INSTANTIATE_TEST_SUITE_P(Directions, LaserDirection,
                         ::testing::Values(LaserCase{0, 0, 16, 0, 10}, LaserCase{6, 16, 0, 10, 0},
                                           LaserCase{12, 0, -16, 0, -10},
                                           LaserCase{18, -16, 0, -10, 0}));

TEST_F(EnemyShots, LaserEndsOnlyWhenItsTailLeaves) {
  stage::StageState& s = w.g.stage;
  s.Drones[0] = {300, 560, 0.0f, 0.0f, 2, 0, 0};
  stage::FireLaserFromDrone(w.g, 0, 0);  // down, muzzle at y = 576
  int32_t updates = 0;
  // The limit of 20 ends the loop even if the laser never leaves, so the test fails on the count
  // instead of hanging.
  while (s.EnemyLaserOn[0] && updates < 20) {
    stage::UpdateEnemyShots(w.g);
    ++updates;
  }
  // The head is off the screen (606) after the 3rd update; the tail starts moving in the 4th
  // and is off in the 6th.
  EXPECT_EQ(updates, 6);
  EXPECT_EQ(s.EnemyShotCount[2], 0);
}

TEST_F(EnemyShots, LaserIsAYellowLineAndHitsAtItsEndsOnly) {
  stage::StageState& s = w.g.stage;
  s.EnemyLaserOn[0] = true;
  s.EnemyShotCount[2] = 1;
  // Age 3 makes the laser fully grown, so both ends move: the head goes from 200 to 210 and then
  // 220 in the two updates.
  s.EnemyLasers[0] = {200, 300, 140, 300, 10.0f, 0.0f, 3};
  w.g.combat.PlayerX = 180;  // under the middle of the segment, 20 px from each end
  w.g.combat.PlayerY = 300;
  w.FillBack(stagetest::kGround);
  stage::UpdateEnemyShots(w.g);
  EXPECT_TRUE(w.g.combat.PlayerAlive);
  EXPECT_EQ(w.Back(180, 300), stagetest::kYellow);
  w.g.combat.PlayerX = 225;
  stage::UpdateEnemyShots(w.g);  // head now at 220
  EXPECT_FALSE(w.g.combat.PlayerAlive);
}

TEST_F(EnemyShots, BossShotAnimatesFromSheetFrame0) {
  // One colour per 64 px frame of the boss-shot sheet.
  std::vector<gdi::ColorRef> pixels(384 * 64);
  for (int32_t y = 0; y < 64; ++y) {
    for (int32_t x = 0; x < 384; ++x) {
      pixels[static_cast<size_t>(y * 384 + x)] =
          gdi::Rgb(static_cast<uint8_t>(20 + 30 * (x / 64)), 5, 5);
    }
  }
  w.WriteBmp("shots.bmp", 384, 64, pixels);
  w.g.shell.SprEnemy[4] = drawing::LoadSprite(w.g, "shots.bmp", 384, 64, 0);
  w.g.shell.FrameCount = 0;
  stage::FireFromBossCore(w.g);
  ASSERT_EQ(w.g.stage.EnemyShotCount[1], 1);
  stage::TBossShot& b = w.g.stage.BossShots[0];
  EXPECT_EQ(b.X, 402);  // 402.5 rounded half to even
  EXPECT_EQ(b.Y, 64);
  EXPECT_EQ(b.Age, 0);
  for (int32_t age = 1; age <= 20; ++age) {
    // The speed is cleared before an update so that the shot stays centred on the pixel read
    // below.
    b.VX = 0.0f;
    b.VY = 0.0f;
    w.FillBack(stagetest::kGround);
    stage::UpdateEnemyShots(w.g);
    // A sheet frame lasts three updates and a round 18: ages 1 and 2 show frame 0, age 3 shows
    // frame 1, age 17 frame 5, and age 18 is back at frame 0.
    const int32_t frame = (age % 18) / 3;
    EXPECT_EQ(w.Back(402, 64), gdi::Rgb(static_cast<uint8_t>(20 + 30 * frame), 5, 5)) << age;
  }
}

TEST_F(EnemyShots, BossShotCanBeShotDown) {
  w.g.shell.FrameCount = 13;
  stage::FireFromBossCore(w.g);
  stage::TBossShot& b = w.g.stage.BossShots[0];
  b.VX = 0.0f;
  b.VY = 5.0f;
  // This is 31 px from where the boss shot will be after its move, 64 + 5 = 69, but 36 px from
  // where it is now. The explosion at y 69 shows that the move comes before the hit test.
  w.AddGatlingShot(402, 69 + 31);
  w.FillBack(stagetest::kGround);
  stage::UpdateEnemyShots(w.g);
  EXPECT_FALSE(w.g.stage.BossShotOn[0]);
  EXPECT_EQ(w.g.stage.EnemyShotCount[1], 0);
  EXPECT_EQ(w.Back(402, 69), stagetest::kGround);
  EXPECT_EQ(w.g.combat.Explosions[0].Kind, 4);
  EXPECT_EQ(w.g.combat.Explosions[0].DropChance, 4);
  EXPECT_EQ(w.g.combat.Explosions[0].Y, 69);
  EXPECT_EQ(w.Plays(drawing::kSeBk3), 1);
}

TEST_F(EnemyShots, BossShotLeavesAfterAMoveOffTheScreen) {
  w.g.shell.FrameCount = 26;
  stage::FireFromBossCore(w.g);
  stage::TBossShot& b = w.g.stage.BossShots[0];
  b.VX = 0.0f;
  b.VY = -40.0f;
  stage::UpdateEnemyShots(w.g);  // y 24
  EXPECT_TRUE(w.g.stage.BossShotOn[0]);
  stage::UpdateEnemyShots(w.g);  // y -16: drawn, then removed
  EXPECT_FALSE(w.g.stage.BossShotOn[0]);
}

struct GateCase {
  int32_t frame;
  bool fires;
};

void PrintTo(const GateCase& c, std::ostream* os) { *os << "frame " << c.frame; }

class FighterGate : public EnemyShots, public ::testing::WithParamInterface<GateCase> {};

TEST_P(FighterGate, FiresInTheSecondHalfOfEvery200Frames) {
  w.g.shell.FrameCount = GetParam().frame;
  w.g.stage.Fighters[3] = {300, 180, 0.0f, 0.0f, 7, 0, 0};
  stage::FireFromFighter(w.g, 3);
  ASSERT_EQ(w.g.stage.EnemyShotCount[0], GetParam().fires ? 1 : 0);
  if (GetParam().fires) {
    const stage::TEnemyBullet& b = w.g.stage.EnemyBullets[0];
    EXPECT_EQ(b.X, 300.0f);
    EXPECT_EQ(b.Y, 180.0f);
    // Toward the ship at (402, 568), three steps of a rounded distance.
    const game::TVelocity v = combat::AimVelocity(402, 568, 300, 180, 3.0f);
    EXPECT_EQ(b.VX, v.VX);
    EXPECT_EQ(b.VY, v.VY);
  }
}

// The frame modulo 200 decides, and 100 to 199 fires: 4300 leaves 100 and fires, 200 leaves 0 and
// does not.
INSTANTIATE_TEST_SUITE_P(Frames, FighterGate,
                         ::testing::Values(GateCase{99, false}, GateCase{100, true},
                                           GateCase{199, true}, GateCase{200, false},
                                           GateCase{4300, true}));

class CoreGate : public EnemyShots, public ::testing::WithParamInterface<GateCase> {};

TEST_P(CoreGate, EveryThirteenthFrameInTheFirstHalfOf200) {
  w.g.shell.FrameCount = GetParam().frame;
  stage::FireFromBossCore(w.g);
  EXPECT_EQ(w.g.stage.EnemyShotCount[1], GetParam().fires ? 1 : 0);
}

// Two conditions have to hold: a multiple of 13, and a remainder below 100 modulo 200. 104 is 8 x
// 13 but fails the second, 12806 leaves 6 but is no multiple of 13, and 403 = 31 x 13 leaves 3 and
// fires.
INSTANTIATE_TEST_SUITE_P(Frames, CoreGate,
                         ::testing::Values(GateCase{0, true}, GateCase{13, true},
                                           GateCase{91, true}, GateCase{100, false},
                                           GateCase{104, false}, GateCase{390, false},
                                           GateCase{403, true}, GateCase{12805, true},
                                           GateCase{12806, false}, GateCase{13013, true}));

struct TurretGateCase {
  int32_t frame;
  int32_t shipDistance;  // straight below the turret
  bool fires;
};

void PrintTo(const TurretGateCase& c, std::ostream* os) {
  *os << "frame " << c.frame << ", ship " << c.shipDistance << " px below";
}

class TurretGate : public EnemyShots, public ::testing::WithParamInterface<TurretGateCase> {};

TEST_P(TurretGate, EarlyInEvery200FramesAndNotWithTheShipNear) {
  const TurretGateCase c = GetParam();
  w.g.shell.FrameCount = c.frame;
  w.g.stage.Turrets[1] = {300, 100, 0.0f, 0.0f, 6, 0, 0};
  w.g.combat.PlayerX = 300;
  w.g.combat.PlayerY = 100 + c.shipDistance;
  stage::FireFromTurret(w.g, 1);
  EXPECT_EQ(w.g.stage.EnemyShotCount[0], c.fires ? 1 : 0);
}

// Remainders 0 to 40 modulo 200 fire, so 240 does and 41 does not. At 96 px the ship is far enough
// away, at 95 it is too near.
INSTANTIATE_TEST_SUITE_P(
    Frames, TurretGate,
    ::testing::Values(TurretGateCase{0, 300, true}, TurretGateCase{40, 300, true},
                      TurretGateCase{41, 300, false}, TurretGateCase{240, 300, true},
                      TurretGateCase{20, 95, false}, TurretGateCase{20, 96, true}));

TEST_F(EnemyShots, BossPartDrawsOnlyWhenABulletSlotIsFree) {
  stage::StageState& s = w.g.stage;
  s.BossParts[0][0] = {16, 496, false, true, 32};
  s.BossState[0] = 256;
  s.EnemyBulletOn.fill(true);
  s.EnemyShotCount[0] = 100;
  // The generator's state must be the same afterwards: a draw made for a part that cannot fire
  // would shift the numbers that later draws get.
  const uint32_t state = w.g.random.State();
  stage::FireFromBossPart(w.g, 0, 0);
  EXPECT_EQ(w.g.random.State(), state);
  EXPECT_EQ(s.EnemyShotCount[0], 100);
}

TEST_F(EnemyShots, BossPartFiresWithAChanceOf1In2000FromItsPlaceOnScreen) {
  stage::StageState& s = w.g.stage;
  s.BossParts[3][2] = {3 * 32 + 16, 496 - 64, false, true, 32};
  s.BossState[0] = 256;
  // The two seeds ask for a first draw on either side of 1 / 2000. The gap from 1 / 2001 to 1 /
  // 1999 keeps float rounding at the limit out of the result.
  w.g.random.Seed(stagetest::SeedForFirstDraw(1.0f / 1999, 1.0f));
  stage::FireFromBossPart(w.g, 3, 2);
  EXPECT_EQ(s.EnemyShotCount[0], 0);
  w.g.random.Seed(stagetest::SeedForFirstDraw(0.0f, 1.0f / 2001));
  stage::FireFromBossPart(w.g, 3, 2);
  ASSERT_EQ(s.EnemyShotCount[0], 1);
  // 805 / 2 + 112 - 256 = 258.5, kept; the aim starts from 258.
  EXPECT_EQ(s.EnemyBullets[0].X, 258.5f);
  // Row 2 is centred at 496 - 64 = 432 in the picture, and the 256 hidden px bring it to 176 on
  // screen, which is also the y the aim starts from.
  EXPECT_EQ(s.EnemyBullets[0].Y, 432.0f - 256);
  const game::TVelocity v = combat::AimVelocity(402, 568, 258, 176, 3.0f);
  EXPECT_EQ(s.EnemyBullets[0].VX, v.VX);
  EXPECT_EQ(s.EnemyBullets[0].VY, v.VY);
}

}  // namespace
