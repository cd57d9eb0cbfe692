// Whole frames of the real game, played by the headless runner from key scripts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/explosions.h"
#include "drawing/sound_effects.h"
#include "platform/ui/controls.h"
#include "runner/game_runner.h"
#include "runner/key_script.h"
#include "support/sound_plays.h"

namespace {

using namespace combat;

int32_t Plays(runner::GameRunner& r, int32_t effect) {
  return testsupport::CountPlays(r.Services(), effect);
}

// Holds the options apart from the runner, so a test can add a beforeFrame callback or a start
// frame before Run builds the game. The runner is kept afterwards so that the final state and the
// sound plays can be read.
struct Replay {
  explicit Replay(const char* script, int32_t frames) {
    options.script = runner::ParseKeyScript(script);
    options.frames = frames;
    options.seed = 5;
  }
  runner::RunResult Run() {
    // The runner is stored before it starts, because callbacks reach it through this member while
    // Run is still going.
    runner = std::make_unique<runner::GameRunner>(options);
    return runner->Run();
  }
  runner::RunOptions options;
  std::unique_ptr<runner::GameRunner> runner;
};

TEST(CombatReplay, ZHeldFromFrameThreeFiresAtThreeEightSixteenTwentyFour) {
  Replay replay("3: Z\n", 30);
  std::vector<int32_t> volleys;
  int32_t heard = 0;
  replay.options.beforeFrame = [&](game::Game&, int32_t frame) {
    const int32_t now = Plays(*replay.runner, drawing::kSeGat);
    if (now != heard) {
      // The callback runs ahead of its frame, so a new play was made by the frame before: a count
      // that has risen on entering frame 4 belongs to frame 3.
      volleys.push_back(frame - 1);
      heard = now;
    }
  };
  ASSERT_EQ(replay.Run().end, runner::RunEnd::Frames);
  EXPECT_EQ(volleys, (std::vector<int32_t>{3, 8, 16, 24}));
}

TEST(CombatReplay, ShipAtSeventeenMovedLeftStandsAtEleven) {
  Replay replay("0: Left Up\n", 4);
  replay.options.beforeFrame = [](game::Game& g, int32_t frame) {
    // Placing the ship ahead of frame 0 replaces its starting position before the held keys first
    // act. The keys stay down through all 4 frames, and the position is read after the last.
    if (frame == 0) {
      g.combat.PlayerX = 17;
      g.combat.PlayerY = 17;
    }
  };
  ASSERT_EQ(replay.Run().end, runner::RunEnd::Frames);
  EXPECT_EQ(replay.runner->Game().combat.PlayerX, 11);
  EXPECT_EQ(replay.runner->Game().combat.PlayerY, 11);
}

TEST(CombatReplay, FourPressesOfX) {
  // A frame line without keys releases X. The first press is held over frames 1 to 3 and still
  // counts once, so four presses step through weapons 1, 2, 0 and 1, with one sound each. The
  // marker's top of 1500 is the row of weapon 1: 800 + 700.
  Replay replay("1: X\n4:\n5: X\n6:\n9: X\n12:\n13: X\n14:\n", 18);
  ASSERT_EQ(replay.Run().end, runner::RunEnd::Frames);
  const game::Game& g = replay.runner->Game();
  EXPECT_EQ(g.combat.CurrentWeapon, 1);
  EXPECT_EQ(g.shell.Cur->Top(), 1500.0f);
  EXPECT_EQ(Plays(*replay.runner, drawing::kSeCng), 4);
}

TEST(CombatReplay, LaserFiredAtTheTopIsRemovedUnseen) {
  // Frame 0 selects weapon 1 and frame 1 fires it, with the ship moved to the top just before. The
  // state on entering frame 2 is thus what the firing frame left behind.
  Replay replay("0: X\n1: Z\n", 3);
  bool checked = false;
  replay.options.beforeFrame = [&](game::Game& g, int32_t frame) {
    if (frame == 1) {
      g.combat.PlayerY = 16;
    }
    if (frame == 2) {
      EXPECT_EQ(g.combat.Weapons[1].ShotCount, 0);
      EXPECT_FALSE(g.combat.PlayerLaserOn[0]);
      EXPECT_EQ(g.combat.PlayerLasers[0].Bottom, 0);
      checked = true;
    }
  };
  ASSERT_EQ(replay.Run().end, runner::RunEnd::Frames);
  // Without this flag the test would pass even if the callback never reached frame 2.
  EXPECT_TRUE(checked);
  EXPECT_EQ(Plays(*replay.runner, drawing::kSeLas), 1);
}

TEST(CombatReplay, ExplosionsOfKindsFourAndFiveLast27And48Frames) {
  Replay replay("", 50);
  std::vector<int32_t> lastOn(2, -1);
  replay.options.beforeFrame = [&](game::Game& g, int32_t frame) {
    if (frame == 0) {
      // The pool is empty at frame 0, so the two explosions take slots 0 and 1, the ones watched
      // below. The huge chance value makes an item drop next to impossible.
      SpawnExplosion(g, 200, 200, 4, 1 << 30);
      SpawnExplosion(g, 300, 200, 5, 1 << 30);
      return;
    }
    for (size_t slot = 0; slot < 2; ++slot) {
      if (g.combat.ExplosionOn[slot]) {
        // The flag seen on entering a frame is the state after the one before it. The run of 50
        // frames leaves room to see the longer explosion end in frame 47.
        lastOn[slot] = frame - 1;
      }
    }
  };
  ASSERT_EQ(replay.Run().end, runner::RunEnd::Frames);
  // Still in use after frames 0 to 25 and 0 to 46: ended in frames 26 and 47.
  EXPECT_EQ(lastOn[0], 25);
  EXPECT_EQ(lastOn[1], 46);
}

TEST(CombatReplay, ItemCollectedInTheFrameItLeaves) {
  Replay replay("", 1);
  replay.options.startFrame = 5;
  replay.options.beforeFrame = [](game::Game& g, int32_t) {
    CombatState& c = g.combat;
    c.PlayerY = g.shell.PlayHeight - 11;
    c.ItemOn[0] = true;
    // The item starts 15 below the play area and 26 below the ship, so being collected and leaving
    // fall in the same frame. The last value is the weapon it raises.
    c.Items[0] = {c.PlayerX, g.shell.PlayHeight + 15, c.PlayerX, 0.0f, 2};
    c.ItemCount = 1;
  };
  ASSERT_EQ(replay.Run().end, runner::RunEnd::Frames);
  const game::Game& g = replay.runner->Game();
  // The count shows that the item was removed exactly once, and the level that it was collected
  // and not just lost. The label shows the level plus one.
  EXPECT_EQ(g.combat.ItemCount, 0);
  EXPECT_EQ(g.combat.Weapons[2].Level, 1);
  EXPECT_EQ(g.shell.LevelLabel[2]->Caption(), "2");
  EXPECT_EQ(Plays(*replay.runner, drawing::kSePu), 1);
}

TEST(CombatReplay, TwoItemsInOneFrameOneItemSound) {
  Replay replay("", 1);
  replay.options.startFrame = 5;
  replay.options.beforeFrame = [](game::Game& g, int32_t) {
    CombatState& c = g.combat;
    // The slots are apart on purpose: an update that stopped at the first free slot would miss
    // both items.
    for (size_t slot : {2u, 6u}) {
      c.ItemOn[slot] = true;
      c.Items[slot] = {c.PlayerX, c.PlayerY, c.PlayerX, 0.0f, 0};
    }
    // Slots filled by hand bypass the spawning code, so the count has to be set to match the
    // flags.
    c.ItemCount = 2;
  };
  ASSERT_EQ(replay.Run().end, runner::RunEnd::Frames);
  const game::Game& g = replay.runner->Game();
  EXPECT_EQ(g.combat.ItemCount, 0);
  EXPECT_EQ(g.combat.Weapons[0].Level, 2);
  EXPECT_EQ(g.shell.LevelLabel[0]->Caption(), "3");
  EXPECT_EQ(Plays(*replay.runner, drawing::kSePu), 1);
}

}  // namespace
