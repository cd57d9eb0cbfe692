/*
 * Steps the stage script by writing the frame number and calling it, then reads the enemy counts,
 * slots and boss state it leaves. Timed spawns are compared with exact frames. Chance spawns are
 * checked through the random generator: its state before and after a call tells how many draws
 * were made, and a searched seed forces the result of the first one. A full pool stops further
 * spawns, so the sweeps that must see each spawn empty the stage before each frame.
 */
#include "stage/stage_script.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <vector>

#include "stage/stage_world.h"

namespace {

using stagetest::StageWorld;

// Assigning a new StageState clears the slots, counts and boss values at once. BgScroll is saved
// and put back, so the scroll position is the one thing that survives.
void EmptyStage(game::Game& g) {
  const int32_t scroll = g.stage.BgScroll;
  g.stage = stage::StageState{};
  g.stage.BgScroll = scroll;
}

// How many draws the generator made between two of its states.
int32_t DrawsBetween(game::UniformRandom before, const game::UniformRandom& after) {
  // The earlier generator is a copy, stepped until its state equals the later one. No draw gives
  // 0, the largest count found is 15, and -1 means the later state was not reached, which then
  // fails the caller's comparison.
  for (int32_t n = 0; n < 16; ++n) {
    if (before.State() == after.State()) {
      return n;
    }
    before.Next();
  }
  return -1;
}

TEST(StageScript, EachKindComesOnlyInItsSection) {
  StageWorld w(805, 600);
  // Indexed by enemy kind. A frame is listed once per kind, even when a whole wave came in it.
  std::array<std::vector<int32_t>, 5> spawnFrames;
  // The sweep ends at 10099, one frame before the boss is set up.
  for (int32_t frame = 0; frame < 10100; ++frame) {
    EmptyStage(w.g);  // so that a full pool never hides a spawn
    w.g.shell.FrameCount = frame;
    stage::RunStageScript(w.g);
    for (size_t k = 0; k < spawnFrames.size(); ++k) {
      if (w.g.stage.EnemyCount[k] > 0) {
        spawnFrames[k].push_back(frame);
      }
    }
  }
  EXPECT_EQ(spawnFrames[stage::kFighterKind], (std::vector<int32_t>{300, 900, 1500}));
  EXPECT_EQ(spawnFrames[stage::kSnakeKind],
            (std::vector<int32_t>{4200, 4500, 4800, 5100, 5400, 5700}));
  std::vector<int32_t> turretFrames;
  for (int32_t f = 6000; f < 10000; f += 100) {
    turretFrames.push_back(f);
  }
  EXPECT_EQ(spawnFrames[stage::kTurretKind], turretFrames);
  // Drones and fallers come by chance, so only the limits of their sections are checked. The fixed
  // seed of the world makes the sweep repeatable, and the checks for an empty list must come first
  // because front and back need an element.
  ASSERT_FALSE(spawnFrames[stage::kDroneKind].empty());
  EXPECT_GE(spawnFrames[stage::kDroneKind].front(), 2000);
  EXPECT_LT(spawnFrames[stage::kDroneKind].back(), 4000);
  ASSERT_FALSE(spawnFrames[stage::kFallerKind].empty());
  EXPECT_GE(spawnFrames[stage::kFallerKind].front(), 8000);
  EXPECT_LT(spawnFrames[stage::kFallerKind].back(), 10000);
}

TEST(StageScript, BossBandSpawnsNoEnemyAndSetsUpTheBossAt10100Only) {
  StageWorld w(805, 600);
  const game::UniformRandom before = w.g.random;
  // The stage is not emptied in this loop, since the 256 written at frame 10100 has to be still
  // there at 10299.
  for (int32_t frame = 10000; frame < 10300; ++frame) {
    w.g.shell.FrameCount = frame;
    stage::RunStageScript(w.g);
    EXPECT_EQ(w.g.stage.BossState[0], frame < 10100 ? 0 : 256) << frame;
    for (int32_t k = 0; k < 5; ++k) {
      ASSERT_EQ(w.g.stage.EnemyCount[static_cast<size_t>(k)], 0) << frame;
    }
  }
  EXPECT_EQ(DrawsBetween(before, w.g.random), 0);
  // The set-up is the only boss step before the fade-in: it left the grid filled once.
  EXPECT_TRUE(w.g.stage.BossParts[0][0].Active);
  EXPECT_EQ(w.g.stage.BossState[3], 8);
}

TEST(StageScript, DroneSectionMakesOneDrawPerFrame) {
  StageWorld w(805, 600);
  int32_t placed = 0;
  for (int32_t frame = 2000; frame < 4000; ++frame) {
    EmptyStage(w.g);
    w.g.shell.FrameCount = frame;
    const game::UniformRandom before = w.g.random;
    stage::RunStageScript(w.g);
    const int32_t drones = w.g.stage.EnemyCount[stage::kDroneKind];
    placed += drones;
    // A placed drone draws once more, for its x.
    ASSERT_EQ(DrawsBetween(before, w.g.random), 1 + drones) << frame;
  }
  // Without a single drone the case of two draws would have gone untested.
  EXPECT_GT(placed, 0);
}

// One row of a chance table: when the first draw at this frame lies in the range, an enemy must be
// placed or must not.
struct ChanceCase {
  int32_t frame;
  float lo;  // the frame's one draw lies in [lo, hi)
  float hi;
  bool placed;
};

// GoogleTest finds this by its parameter type and uses it to describe the case when a test fails.
void PrintTo(const ChanceCase& c, std::ostream* os) {
  *os << "frame " << c.frame << ", draw in [" << c.lo << ", " << c.hi << ")";
}

class DroneChance : public ::testing::TestWithParam<ChanceCase> {};

TEST_P(DroneChance, StepsAt2500And3000And3500) {
  const ChanceCase c = GetParam();
  StageWorld w(805, 600);
  // Seeded just before the script runs, so that the draw compared with the chance is the first
  // one. A placed drone's second draw, for its x, is left to fall anywhere.
  w.g.random.Seed(stagetest::SeedForFirstDraw(c.lo, c.hi));
  w.g.shell.FrameCount = c.frame;
  stage::RunStageScript(w.g);
  EXPECT_EQ(w.g.stage.EnemyCount[stage::kDroneKind], c.placed ? 1 : 0);
}

// Each step is tried from both sides. A draw in [1/128, 1/96) places nothing at 2499 but a drone
// at 2500, so the chance rises there from 1/128 to 1/96; 3000 and 3500 raise it to 1/64 and 1/32
// in the same way. The last row shows that 3999 still refuses draws from 1/32 up.
INSTANTIATE_TEST_SUITE_P(Frames, DroneChance,
                         ::testing::Values(ChanceCase{2000, 0.5f / 128, 1.0f / 128, true},
                                           ChanceCase{2000, 1.0f / 128, 1.0f / 96, false},
                                           ChanceCase{2499, 1.0f / 128, 1.0f / 96, false},
                                           ChanceCase{2500, 1.0f / 128, 1.0f / 96, true},
                                           ChanceCase{2999, 1.0f / 96, 1.0f / 64, false},
                                           ChanceCase{3000, 1.0f / 96, 1.0f / 64, true},
                                           ChanceCase{3499, 1.0f / 64, 1.0f / 32, false},
                                           ChanceCase{3500, 1.0f / 64, 1.0f / 32, true},
                                           ChanceCase{3999, 1.0f / 32, 1.0f / 16, false}));

class FallerChance : public ::testing::TestWithParam<ChanceCase> {};

TEST_P(FallerChance, IsOneIn32ThroughTheSection) {
  const ChanceCase c = GetParam();
  StageWorld w(805, 600);
  w.g.random.Seed(stagetest::SeedForFirstDraw(c.lo, c.hi));
  w.g.shell.FrameCount = c.frame;  // not a turret frame, so the first draw is the faller's
  stage::RunStageScript(w.g);
  EXPECT_EQ(w.g.stage.EnemyCount[stage::kFallerKind], c.placed ? 1 : 0);
}

// The limit itself is excluded: a draw just under 1/32 places a faller, one from 1/32 up does not.
// The row at 9999 shows the same chance on the last frame of the section.
INSTANTIATE_TEST_SUITE_P(Frames, FallerChance,
                         ::testing::Values(ChanceCase{8001, 0.9f / 32, 1.0f / 32, true},
                                           ChanceCase{8001, 1.0f / 32, 1.1f / 32, false},
                                           ChanceCase{9999, 0.9f / 32, 1.0f / 32, true}));

TEST(StageScript, TurretComesBeforeTheFallerDraw) {
  StageWorld w(805, 600);
  w.g.shell.FrameCount = 8100;
  const game::UniformRandom before = w.g.random;
  // Replays the script's draws from the same state, so the expected values follow the generator
  // and not fixed numbers.
  game::UniformRandom predict = before;
  stage::RunStageScript(w.g);
  ASSERT_EQ(w.g.stage.EnemyCount[stage::kTurretKind], 1);
  // The turret's two draws place it; the third is the faller's chance.
  const float r1 = predict.Next();
  predict.Next();
  const float chance = predict.Next();
  // The usable width is 805 - 32 = 773, cut to a whole number before 18 is added: r1 = 0.5 gives
  // 386 + 18 = 404.
  EXPECT_EQ(w.g.stage.Turrets[0].X, static_cast<int32_t>(r1 * (805.0 - 32)) + 18);
  EXPECT_EQ(w.g.stage.EnemyCount[stage::kFallerKind], chance * 32.0f < 1.0f ? 1 : 0);
}

struct WaveCase {
  int32_t used;  // slots taken before the wave, every other one from slot 0, then the rest
  int32_t placed;
};

void PrintTo(const WaveCase& c, std::ostream* os) { *os << c.used << " slots in use"; }

class FighterWave : public ::testing::TestWithParam<WaveCase> {};

TEST_P(FighterWave, FillsFreeSlotsInOrderAsOneRow) {
  const WaveCase c = GetParam();
  StageWorld w(805, 600);
  stage::StageState& s = w.g.stage;
  std::vector<size_t> order;
  for (size_t i = 0; i < 48; i += 2) {
    order.push_back(i);
  }
  for (size_t i = 1; i < 48; i += 2) {
    order.push_back(i);
  }
  // With used = 30 the 24 even slots and 1, 3, 5, 7, 9 and 11 are taken, which leaves 18 free
  // slots from 13 up.
  for (int32_t n = 0; n < c.used; ++n) {
    s.FighterOn[order[static_cast<size_t>(n)]] = true;
  }
  s.EnemyCount[0] = c.used;
  for (auto& f : s.Fighters) {
    f.VX = 5.5f;  // left by earlier fighters; a wave does not write it
    f.VY = -2.0f;
    f.Aux1 = 1;
    f.Aux2 = 40;
  }
  stage::SpawnFighterWave(w.g);
  EXPECT_EQ(s.EnemyCount[0], c.used + c.placed);
  // Counts free slots and not slot numbers, so the row has no gaps where slots were taken. With
  // used = 20 the first free slots are 1 and 3, and they get x = 821 and 853.
  int32_t k = 0;
  for (size_t i = 0; i < 48; ++i) {
    const bool takenBefore =
        std::find(order.begin(), order.begin() + c.used, i) != order.begin() + c.used;
    if (takenBefore) {
      continue;
    }
    const stage::TEnemy& f = s.Fighters[i];
    if (k < c.placed) {
      ASSERT_TRUE(s.FighterOn[i]) << i;
      EXPECT_EQ(f.X, 805 + 16 + 32 * k) << i;
      EXPECT_EQ(f.Y, 180);
      EXPECT_EQ(f.HP, 7);
      EXPECT_EQ(f.Aux1, 0);
      EXPECT_EQ(f.Aux2, 0);
      EXPECT_EQ(f.VX, 5.5f);
      EXPECT_EQ(f.VY, -2.0f);
    } else {
      // A wave stops at 24: with used = 20 there are 28 free slots, and the last four must stay
      // empty.
      EXPECT_FALSE(s.FighterOn[i]) << i;
    }
    ++k;
  }
}

// A wave places 24 fighters or as many as there are free slots among the 48, so 30 in use leaves
// 18 and a full pool gets none.
INSTANTIATE_TEST_SUITE_P(Slots, FighterWave,
                         ::testing::Values(WaveCase{0, 24}, WaveCase{20, 24}, WaveCase{24, 24},
                                           WaveCase{30, 18}, WaveCase{47, 1}, WaveCase{48, 0}));

TEST(StageScript, TurretsComeOnlyOnMultiplesOf100AndAtMostSix) {
  StageWorld w(805, 600);
  int32_t last = 0;
  for (int32_t frame = 6000; frame < 8000; ++frame) {
    w.g.shell.FrameCount = frame;
    if (frame == 6700) {
      // One destroyed: its slot is free for the next turret frame.
      w.g.stage.TurretOn[2] = false;
      // Flag and count describe the same pool and are changed together.
      w.g.stage.EnemyCount[stage::kTurretKind] -= 1;
      last -= 1;
    }
    stage::RunStageScript(w.g);
    const int32_t now = w.g.stage.EnemyCount[stage::kTurretKind];
    if (frame % 100 != 0) {
      ASSERT_EQ(now, last) << frame;
    }
    ASSERT_LE(now, 6) << frame;
    last = now;
    // The six hundreds from 6000 to 6500 bring one turret each, so the pool is full here and 6600
    // can add none.
    if (frame == 6500) {
      EXPECT_EQ(now, 6);
    }
  }
  EXPECT_EQ(last, 6);
  EXPECT_TRUE(w.g.stage.TurretOn[2]);
}

}  // namespace
