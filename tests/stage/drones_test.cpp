/*
 * Runs drones through spawning, moving, standing, turning, firing and being hit, mostly with one
 * drone in slot 0. In an update a moving drone bounces and moves, then turns toward the ship and
 * may fire; firing starts a pause whose last frame draws a new heading. Aux1 holds the frames left
 * to stand and Aux2 the facing, and both outlive the drone in its slot. Chance is controlled by
 * seeding the generator so that its first draw falls in a chosen range, or by copying it to
 * foresee the next value.
 */
#include "stage/drones.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "stage/stage_world.h"

namespace {

using stagetest::StageWorld;

class Drones : public ::testing::Test {
 protected:
  Drones() : w(805, 600) { w.LoadSheets(); }

  // Fills slot 0 directly, with the flag and the count in step as a spawn would leave them. The
  // drone has 2 hit points, no pause and facing 0; the reference is to the slot itself, so it
  // shows what later updates do.
  stage::TEnemy& PlaceDrone(int32_t x, int32_t y, float vx, float vy) {
    w.g.stage.DroneOn[0] = true;
    w.g.stage.EnemyCount[stage::kDroneKind] = 1;
    stage::TEnemy& d = w.g.stage.Drones[0];
    d = {x, y, vx, vy, 2, 0, 0};
    return d;
  }

  // The next draw will not make a drone fire.
  void NoFire() { w.g.random.Seed(stagetest::SeedForFirstDraw(0.5f, 1.0f)); }

  StageWorld w;
};

TEST_F(Drones, SpawnWritesPositionSpeedAndHitPointsOnly) {
  stage::StageState& s = w.g.stage;
  s.Drones[0].Aux1 = 2;  // pause and facing of the slot's previous drone
  s.Drones[0].Aux2 = 7;
  // A copy yields the same next value without moving the real generator on.
  game::UniformRandom predict = w.g.random;
  stage::SpawnDrone(w.g);
  ASSERT_TRUE(s.DroneOn[0]);
  EXPECT_EQ(s.EnemyCount[stage::kDroneKind], 1);
  const stage::TEnemy& d = s.Drones[0];
  EXPECT_EQ(d.X, static_cast<int32_t>(std::nearbyint(static_cast<double>(predict.Next()) * 805)));
  EXPECT_EQ(d.Y, -16);
  EXPECT_EQ(d.VX, 0.0f);
  EXPECT_EQ(d.VY, 4.0f);
  EXPECT_EQ(d.HP, 2);
  EXPECT_EQ(d.Aux1, 2);
  EXPECT_EQ(d.Aux2, 7);
}

// The unchanged generator state shows that a full pool is noticed before the draw for X, so a
// refused spawn does not shift later random results.
TEST_F(Drones, SpawnIntoAFullPoolDoesNothing) {
  w.g.stage.DroneOn.fill(true);
  w.g.stage.EnemyCount[stage::kDroneKind] = 50;
  const uint32_t state = w.g.random.State();
  stage::SpawnDrone(w.g);
  EXPECT_EQ(w.g.stage.EnemyCount[stage::kDroneKind], 50);
  EXPECT_EQ(w.g.random.State(), state);
}

TEST_F(Drones, FiresThenStandsThreeFramesAndTakesANewHeading) {
  stage::TEnemy& d = PlaceDrone(200, 100, 0.0f, 4.0f);
  w.g.combat.PlayerX = 500;  // on the diagonal down and to the right of (200, 104)
  w.g.combat.PlayerY = 404;
  // A draw below 1/60 makes a drone fire.
  w.g.random.Seed(stagetest::SeedForFirstDraw(0.0f, 1.0f / 60));
  stage::UpdateDrones(w.g);
  EXPECT_EQ(d.Y, 104);
  EXPECT_EQ(d.Aux1, 3);
  EXPECT_EQ(d.Aux2, 3);  // facing the diagonal toward the ship
  ASSERT_EQ(w.g.stage.EnemyShotCount[2], 1);
  EXPECT_EQ(w.g.stage.EnemyLasers[0].HeadX, 200 + 11);  // 16 px at 45 degrees
  // The drone moves before it aims, so the direction is taken from (200, 104). 45 degrees is 3
  // steps of 15, and 16 x cos 45 = 11.3 gives the 11.
  EXPECT_EQ(w.g.stage.EnemyLasers[0].HeadY, 104 + 11);

  w.g.combat.PlayerX = 200;  // the ship moves; a standing drone does not turn
  for (int32_t frame = 1; frame <= 2; ++frame) {
    const uint32_t state = w.g.random.State();
    stage::UpdateDrones(w.g);
    EXPECT_EQ(d.X, 200);
    EXPECT_EQ(d.Y, 104);
    EXPECT_EQ(d.Aux2, 3);
    // The pause runs 3, 2, 1 over these two frames; the third takes it to 0 and picks the heading,
    // still without a move.
    EXPECT_EQ(d.Aux1, 3 - frame);
    EXPECT_EQ(w.g.random.State(), state) << "no draw while standing";
  }
  game::UniformRandom predict = w.g.random;
  stage::UpdateDrones(w.g);
  EXPECT_EQ(d.Aux1, 0);
  EXPECT_EQ(d.Y, 104);
  // The test repeats the factor 6.28 and the casts to float, because the speeds are compared
  // exactly.
  const float a = static_cast<float>(6.28 * static_cast<double>(predict.Next()));
  EXPECT_EQ(d.VX, static_cast<float>(4.0 * std::cos(static_cast<double>(a))));
  EXPECT_EQ(d.VY, static_cast<float>(4.0 * std::sin(static_cast<double>(a))));
  NoFire();
  stage::UpdateDrones(w.g);
  EXPECT_EQ(d.X, static_cast<int32_t>(std::nearbyint(200.0 + static_cast<double>(d.VX))));
  EXPECT_EQ(d.Y, static_cast<int32_t>(std::nearbyint(104.0 + static_cast<double>(d.VY))));
}

struct BounceCase {
  int32_t x;
  int32_t y;
  float vx;
  float vy;
  float wantVX;
  float wantVY;
};

void PrintTo(const BounceCase& c, std::ostream* os) {
  *os << c.x << "," << c.y << " v " << c.vx << "," << c.vy;
}

class DroneBounce : public Drones, public ::testing::WithParamInterface<BounceCase> {};

// The bounce is decided on the position before the move and acts in the same frame: 15 with speed
// -3 becomes +3 and ends at 18. At 16 the speed is kept and the drone goes on to 13. The high side
// turns only past the edge, so 805 moves on and 806 turns back.
TEST_P(DroneBounce, OffTheLowBoundsAt16AndTheHighBoundsAtTheEdges) {
  const BounceCase c = GetParam();
  stage::TEnemy& d = PlaceDrone(c.x, c.y, c.vx, c.vy);
  NoFire();
  stage::UpdateDrones(w.g);
  EXPECT_EQ(d.VX, c.wantVX);
  EXPECT_EQ(d.VY, c.wantVY);
  // The speeds in the table are whole numbers, so the casts lose nothing.
  EXPECT_EQ(d.X, c.x + static_cast<int32_t>(c.wantVX));
  EXPECT_EQ(d.Y, c.y + static_cast<int32_t>(c.wantVY));
}

INSTANTIATE_TEST_SUITE_P(
    Edges, DroneBounce,
    ::testing::Values(BounceCase{15, 300, -3, 1, 3, 1}, BounceCase{16, 300, -3, 1, -3, 1},
                      BounceCase{300, 15, 1, -3, 1, 3}, BounceCase{300, 16, 1, -3, 1, -3},
                      BounceCase{806, 300, 3, 1, -3, 1}, BounceCase{805, 300, 3, 1, 3, 1},
                      BounceCase{300, 601, 1, 3, 1, -3}, BounceCase{300, 600, 1, 3, 1, 3},
                      BounceCase{10, 10, -2, -2, 2, 2}));

struct FacingCase {
  int32_t shipDX;
  int32_t shipDY;
  int32_t facing;
};

void PrintTo(const FacingCase& c, std::ostream* os) {
  *os << "ship at +" << c.shipDX << ",+" << c.shipDY;
}

class DroneFacing : public Drones, public ::testing::WithParamInterface<FacingCase> {};

// Facing 0 is down, and the steps run anticlockwise on the screen: 6 right, 12 up, 18 left. A ship
// down and to the left is at 315 degrees, step 21. With no offset at all the result is 0.
TEST_P(DroneFacing, TurnsTowardTheShipInStepsOf15Degrees) {
  const FacingCase c = GetParam();
  // Zero speed keeps the drone at (300, 300), so the offsets in the table are exact when it turns.
  stage::TEnemy& d = PlaceDrone(300, 300, 0.0f, 0.0f);
  w.g.combat.PlayerX = 300 + c.shipDX;
  w.g.combat.PlayerY = 300 + c.shipDY;
  NoFire();
  stage::UpdateDrones(w.g);
  EXPECT_EQ(d.Aux2, c.facing);
}

INSTANTIATE_TEST_SUITE_P(Directions, DroneFacing,
                         ::testing::Values(FacingCase{0, 200, 0}, FacingCase{200, 0, 6},
                                           FacingCase{0, -200, 12}, FacingCase{-200, 0, 18},
                                           FacingCase{0, 0, 0}, FacingCase{100, 100, 3},
                                           FacingCase{-100, 100, 21}));

// Spawning leaves the old pause of 2 in place, so the new drone stands for two updates. The
// heading drawn in the second replaces its fall of 4 a frame, and it may then leave in another
// direction.
TEST_F(Drones, NewDroneInAStandingSlotStandsWhereItAppears) {
  stage::StageState& s = w.g.stage;
  s.Drones[0].Aux1 = 2;  // destroyed while standing
  s.Drones[0].Aux2 = 9;
  stage::SpawnDrone(w.g);
  stage::TEnemy& d = s.Drones[0];
  const int32_t x = d.X;
  stage::UpdateDrones(w.g);
  EXPECT_EQ(d.Y, -16);
  EXPECT_EQ(d.Aux2, 9);
  stage::UpdateDrones(w.g);  // the last standing frame picks a heading
  EXPECT_EQ(d.Y, -16);
  EXPECT_EQ(d.X, x);
  EXPECT_NEAR(std::hypot(d.VX, d.VY), 4.0, 1e-5);
  EXPECT_EQ(d.Aux1, 0);
}

// At Y -16 the drone is beyond the low bound of 16, yet it keeps its downward speed: the bounce
// must not reverse a drone that is already coming in.
TEST_F(Drones, FreshSlotFallsStraightDown) {
  stage::SpawnDrone(w.g);
  stage::TEnemy& d = w.g.stage.Drones[0];
  const int32_t x = d.X;
  NoFire();
  stage::UpdateDrones(w.g);
  EXPECT_EQ(d.X, x);
  EXPECT_EQ(d.Y, -12);
}

// One hit point and one shot destroy the drone in the update in which it also fires. The laser
// must appear all the same, while the drone itself is not drawn.
TEST_F(Drones, FiresEvenWhenDestroyedInTheSameFrame) {
  stage::TEnemy& d = PlaceDrone(300, 300, 0.0f, 0.0f);
  d.HP = 1;
  w.AddGatlingShot(300, 300);
  w.g.random.Seed(stagetest::SeedForFirstDraw(0.0f, 1.0f / 60));
  w.FillBack(stagetest::kGround);
  stage::UpdateDrones(w.g);
  EXPECT_FALSE(w.g.stage.DroneOn[0]);
  EXPECT_EQ(w.g.stage.EnemyShotCount[2], 1);
  EXPECT_EQ(w.g.shell.Score, 200);
  EXPECT_EQ(w.g.combat.Explosions[0].Kind, 1);
  EXPECT_EQ(w.g.combat.Explosions[0].DropChance, 5);
  EXPECT_EQ(w.Back(300, 300), stagetest::kGround);
}

TEST_F(Drones, BodyTestUsesThePositionBeforeTheMove) {
  stage::TEnemy& d = PlaceDrone(300, 300, 0.0f, 10.0f);
  w.g.combat.PlayerX = 300;
  // The distance is 31 before the move and 310 - 269 = 41 after it.
  w.g.combat.PlayerY = 300 - 31;  // touching before the move, not after it
  NoFire();
  stage::UpdateDrones(w.g);
  EXPECT_EQ(d.Y, 310);
  EXPECT_FALSE(w.g.combat.PlayerAlive);
}

TEST_F(Drones, HitDrawsTheSilhouette) {
  PlaceDrone(300, 300, 0.0f, 0.0f);
  w.AddGatlingShot(300, 300);
  NoFire();
  w.FillBack(stagetest::kGround);
  stage::UpdateDrones(w.g);
  EXPECT_EQ(w.g.stage.Drones[0].HP, 1);
  // The black lasts for the frame of the hit; the next update, with no new shot, draws the normal
  // picture again.
  EXPECT_EQ(w.Back(300, 300), 0u);
  w.FillBack(stagetest::kGround);
  NoFire();
  stage::UpdateDrones(w.g);
  EXPECT_EQ(w.Back(300, 300), stagetest::kDroneColour);
}

}  // namespace
