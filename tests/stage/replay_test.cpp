// Whole games through the real frame loop on the headless platform, with a scripted player.

#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/controls.h"
#include "runner/game_runner.h"
#include "stage/boss.h"
#include "stage/pilot.h"

namespace {

// A small screen keeps the frames cheap; the play area is 581 x 600, wide enough for the boss.
constexpr int32_t kScreenWidth = 800;
constexpr int32_t kScreenHeight = 600;

struct Flight {
  runner::RunResult result;
  int32_t highestFrame = 0;
  // The sections (FrameCount / 2000) in which each enemy kind was placed.
  std::array<std::set<int32_t>, 5> sectionsOfKind;
  // The keys the pilot held, as a script that plays the same game again.
  runner::KeyScript keys;
  int32_t shipsLost = 0;
  bool cleared = false;
  // The back buffer as the game left it.
  platform::RgbImage lastPicture;
};

// Runs one game with the pilot at the controls; watch sees the state before each frame.
Flight Fly(runner::RunOptions options, stagetest::Pilot pilot,
           const std::function<void(const game::Game&, int32_t)>& watch = nullptr,
           int32_t stopAtFrameCount = 0) {
  Flight flight;
  runner::GameRunner* running = nullptr;
  std::set<int32_t> held;
  bool wasAlive = true;
  std::array<int32_t, 5> counts{};
  options.digests = true;
  options.beforeFrame = [&](game::Game& g, int32_t frame) {
    const std::set<int32_t> keys = pilot.Keys(g);
    for (const int32_t key : held) {
      if (!keys.contains(key)) {
        running->Services().ReleaseKey(key);
      }
    }
    for (const int32_t key : keys) {
      if (!held.contains(key)) {
        running->Services().PressKey(key);
      }
    }
    if (keys != held || frame == 0) {
      flight.keys.changes[frame] = keys;
    }
    held = keys;
    flight.highestFrame = std::max(flight.highestFrame, g.shell.FrameCount);
    for (size_t k = 0; k < counts.size(); ++k) {
      // Seen before the frame's steps: a rise came from the previous frame's spawns.
      if (g.stage.EnemyCount[k] > counts[k]) {
        flight.sectionsOfKind[k].insert((g.shell.FrameCount - 1) / 2000);
      }
      counts[k] = g.stage.EnemyCount[k];
    }
    if (wasAlive && !g.combat.PlayerAlive) {
      flight.shipsLost += 1;
    }
    wasAlive = g.combat.PlayerAlive;
    if (watch) {
      watch(g, frame);
    }
  };
  if (stopAtFrameCount > 0) {
    options.stopWhen = [stopAtFrameCount](const game::Game& g) {
      return g.shell.FrameCount >= stopAtFrameCount;
    };
  }
  runner::GameRunner game(options);
  running = &game;
  flight.result = game.Run();
  flight.cleared = game.Game().shell.IsCleared;
  flight.lastPicture = runner::BitmapImage(game.Game().shell.Picture2->Bitmap());
  return flight;
}

runner::RunOptions SmallScreen(uint32_t seed, int32_t frames) {
  runner::RunOptions options;
  options.screenWidth = kScreenWidth;
  options.screenHeight = kScreenHeight;
  options.seed = seed;
  options.frames = frames;
  return options;
}

TEST(Replay, NewGameFliesThroughTheFiveSectionsIntoTheBossBand) {
  const runner::RunOptions options = SmallScreen(20261221, 30000);
  // A new game as a player starts it; the run stops once the boss band is reached.
  const Flight flight = Fly(options, stagetest::Pilot{}, nullptr, 10001);
  ASSERT_EQ(flight.result.end, runner::RunEnd::StopWhen) << runner::RunEndName(flight.result.end);
  EXPECT_GE(flight.highestFrame, 10000) << "ships lost: " << flight.shipsLost;
  EXPECT_EQ(flight.result.digests.size(), static_cast<size_t>(flight.result.framesRun));
  // Each kind comes only in its own sections; turrets come in the fallers' section too.
  EXPECT_EQ(flight.sectionsOfKind[stage::kFighterKind], (std::set<int32_t>{0}));
  EXPECT_EQ(flight.sectionsOfKind[stage::kDroneKind], (std::set<int32_t>{1}));
  EXPECT_EQ(flight.sectionsOfKind[stage::kSnakeKind], (std::set<int32_t>{2}));
  EXPECT_EQ(flight.sectionsOfKind[stage::kTurretKind], (std::set<int32_t>{3, 4}));
  EXPECT_EQ(flight.sectionsOfKind[stage::kFallerKind], (std::set<int32_t>{4}));
}

TEST(Replay, FromTheBossBandToTheClear) {
  runner::RunOptions options = SmallScreen(777, 8000);
  options.startFrame = 10000;
  options.levels = std::array<int32_t, 3>{4, 4, 4};
  stagetest::Pilot pilot;
  pilot.weapon = 1;  // the laser's beams pass the parts and reach the core
  int32_t setUps = 0;
  int32_t defeatedAt = -1;
  const Flight flight = Fly(options, pilot, [&](const game::Game& g, int32_t) {
    setUps += g.shell.FrameCount == 10101 ? 1 : 0;
    if (defeatedAt < 0 && g.stage.BossDefeated) {
      defeatedAt = g.shell.FrameCount;
    }
  });
  ASSERT_EQ(flight.result.end, runner::RunEnd::Cleared) << "ships lost: " << flight.shipsLost;
  EXPECT_TRUE(flight.cleared);
  EXPECT_EQ(setUps, 1 + flight.shipsLost);
  // The core opens only when the boss is fully down, from 534 x 24 on.
  EXPECT_GE(defeatedAt, 534 * 24);
  EXPECT_EQ(flight.result.digests.size(), static_cast<size_t>(flight.result.framesRun));
  // The black screen with the clear caption, 400 x 80 at (581 / 2 - 200, 600 / 2 - 80).
  const platform::RgbImage& last = flight.lastPicture;
  ASSERT_GE(last.width, 581);
  int32_t lit = 0;
  for (int32_t y = 0; y < 600; ++y) {
    for (int32_t x = 0; x < 581; ++x) {
      const bool inCaption = x >= 90 && x < 490 && y >= 220 && y < 300;
      if (!inCaption) {
        ASSERT_EQ(last.At(x, y), 0u) << x << "," << y;
      } else {
        lit += last.At(x, y) != 0 ? 1 : 0;
      }
    }
  }
  EXPECT_GT(lit, 400 * 80 / 20);

  // The pilot's keys, played back as a key script from the same seed, give the same frames.
  runner::RunOptions replay = options;
  replay.script = flight.keys;
  replay.digests = true;
  runner::GameRunner game(replay);
  const runner::RunResult again = game.Run();
  EXPECT_EQ(again.end, runner::RunEnd::Cleared);
  EXPECT_EQ(again.digests, flight.result.digests);
}

TEST(Replay, AShipLostInTheBossBandBringsTheBossBackFromItsSetUp) {
  runner::RunOptions options = SmallScreen(5, 900);
  options.startFrame = 10000;
  // Straight up into the boss: the first fight frame puts its parts on the ship.
  options.script = runner::ParseKeyScript("0: Up Z\n");
  std::vector<std::pair<int32_t, std::array<int32_t, 4>>> seen;
  int32_t lostAt = -1;
  int32_t resumedAt = -1;
  options.beforeFrame = [&](game::Game& g, int32_t) {
    if (lostAt < 0 && !g.combat.PlayerAlive) {
      lostAt = g.shell.FrameCount;
    }
    if (lostAt >= 0 && resumedAt < 0 && g.combat.PlayerAlive) {
      resumedAt = g.shell.FrameCount;
    }
    seen.emplace_back(g.shell.FrameCount, g.stage.BossState);
  };
  runner::GameRunner game(options);
  const runner::RunResult result = game.Run();
  ASSERT_EQ(result.end, runner::RunEnd::Frames);
  EXPECT_EQ(lostAt, 10526);  // hit in the first fight frame, seen before the next
  // Back at the start of the boss band, with the boss emptied...
  EXPECT_EQ(resumedAt, 10001);
  // ... and set up again at 10100 with full hit points and no core hits.
  bool setUpAgain = false;
  for (size_t i = 1; i < seen.size(); ++i) {
    if (seen[i - 1].first == 10100 && i > 600) {
      setUpAgain = true;
      EXPECT_EQ(seen[i].second, (std::array<int32_t, 4>{256, 0, 0, 8}));
    }
  }
  EXPECT_TRUE(setUpAgain);
  EXPECT_EQ(game.Game().stage.BossParts[0][0].HP, 32);
}

}  // namespace
