// Long games of random play from fixed seeds, over every section and the boss, checked after
// every frame. By default each case plays a short, bounded part; QUILLON_SOAK=full plays the
// whole soak (213,000 frames in all).

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "runner/game_runner.h"
#include "soak/heavy_frame.h"
#include "soak/invariants.h"
#include "soak/random_keys.h"
#include "stage/boss.h"

namespace {

// How the boss stands before the first frame: as the stage leaves it, set up and fully lowered
// (its core can be hit at once), or lowered and just defeated (its rows go, then the clear).
enum class BossStart { AsTheStageHasIt, Lowered, Defeated };
enum class Reach { Section, BossFight, BossDestroyed };

struct SoakCase {
  const char* name;
  int32_t screenWidth;
  int32_t screenHeight;
  std::optional<int32_t> startFrame;
  std::array<int32_t, 3> levels;
  BossStart boss;
  // Frames to play in all, over as many games (seeds) as it takes.
  int32_t quickFrames;
  int32_t fullFrames;
  uint32_t firstSeed;
  // The section (0 to 4, 5 for the boss band) the case must reach, and the boss's part.
  int32_t section;
  Reach reach;
};

void PrintTo(const SoakCase& c, std::ostream* os) { *os << c.name; }

bool FullSoak() {
  const char* mode = std::getenv("QUILLON_SOAK");
  return mode != nullptr && std::string(mode) == "full";
}

constexpr int32_t kCoreHitsToDefeat = 121;

class SoakTest : public ::testing::TestWithParam<SoakCase> {};

TEST_P(SoakTest, EveryFrameKeepsThePoolsAndScoreSound) {
  const SoakCase& c = GetParam();
  const int32_t budget = FullSoak() ? c.fullFrames : c.quickFrames;
  soak::InvariantWatch watch;
  int32_t played = 0;
  int32_t games = 0;
  int32_t clears = 0;
  for (uint32_t seed = c.firstSeed; played < budget; ++seed) {
    runner::RunOptions options;
    options.screenWidth = c.screenWidth;
    options.screenHeight = c.screenHeight;
    options.seed = seed;
    options.frames = budget - played;
    options.script = soak::RandomKeyScript(seed, options.frames);
    options.startFrame = c.startFrame;
    options.levels = c.levels;
    options.beforeFrame = [&watch, &c](game::Game& g, int32_t frame) {
      if (frame == 0) {
        if (c.boss != BossStart::AsTheStageHasIt) {
          soak::LowerBossAtOnce(g);
        }
        if (c.boss == BossStart::Defeated) {
          g.stage.BossState[stage::kBossCoreHits] = kCoreHitsToDefeat;
          g.stage.BossDefeated = true;
        }
        return;
      }
      watch.Check(g, frame - 1);
    };
    watch.NewGame();
    runner::GameRunner game(options);
    const runner::RunResult result = game.Run();
    ASSERT_NE(result.end, runner::RunEnd::StartupFailed)
        << (game.Services().MessageBoxes().empty() ? std::string()
                                                   : game.Services().MessageBoxes().front().text);
    ASSERT_NE(result.end, runner::RunEnd::ProgramEnded);
    ASSERT_NE(result.end, runner::RunEnd::Stopped)
        << "a failure stopped the frame loop, seed " << seed;
    ASSERT_GT(result.framesRun, 0);
    watch.Check(game.Game(), result.framesRun - 1);
    played += result.framesRun;
    ++games;
    clears += result.end == runner::RunEnd::Cleared ? 1 : 0;
    ASSERT_TRUE(watch.Faults().empty()) << "seed " << seed << ", " << watch.Faults().front();
  }
  const soak::Coverage& seen = watch.Covered();
  std::cout << c.name << ": " << played << " frames in " << games << " games, " << seen.shipsLost
            << " ships lost, " << clears << " clears; sections";
  for (const int32_t n : seen.sectionFrames) {
    std::cout << ' ' << n;
  }
  std::cout << "; boss fight " << seen.bossFightFrames << ", lowered " << seen.bossLoweredFrames
            << ", destroyed " << seen.bossDestroyedFrames << "; weapons used 0x" << std::hex
            << seen.weaponsUsed << std::dec << '\n';
  EXPECT_GT(seen.sectionFrames[c.section], 0);
  // A boss that comes by the stage's own path needs over 500 frames without a lost ship, which
  // the short part cannot promise.
  if (c.reach == Reach::BossFight && (FullSoak() || c.boss != BossStart::AsTheStageHasIt)) {
    EXPECT_GT(seen.bossFightFrames, 0);
  }
  if (c.reach == Reach::BossDestroyed) {
    EXPECT_GT(seen.bossDestroyedFrames, 0);
    EXPECT_GT(clears, 0);
  }
}

// Each case starts where its part of the game begins, with weapon levels a player would have
// there; screen sizes vary so that the play area does too.
const SoakCase kCases[] = {
    {"Fighters",
     1920,
     1080,
     std::nullopt,
     {0, 0, 0},
     BossStart::AsTheStageHasIt,
     1000,
     30000,
     1,
     0,
     Reach::Section},
    {"Drones",
     1024,
     768,
     2000,
     {1, 1, 0},
     BossStart::AsTheStageHasIt,
     1000,
     30000,
     101,
     1,
     Reach::Section},
    {"Snakes",
     1280,
     720,
     4000,
     {2, 1, 1},
     BossStart::AsTheStageHasIt,
     1000,
     30000,
     201,
     2,
     Reach::Section},
    {"Turrets",
     1024,
     768,
     6000,
     {2, 2, 2},
     BossStart::AsTheStageHasIt,
     1000,
     30000,
     301,
     3,
     Reach::Section},
    {"FallersAndTurrets",
     1280,
     1024,
     8000,
     {3, 3, 3},
     BossStart::AsTheStageHasIt,
     1000,
     30000,
     401,
     4,
     Reach::Section},
    {"BossArrives",
     1024,
     768,
     10000,
     {4, 4, 4},
     BossStart::AsTheStageHasIt,
     1000,
     30000,
     501,
     5,
     Reach::BossFight},
    {"BossLowered",
     1920,
     1080,
     13100,
     {4, 4, 4},
     BossStart::Lowered,
     1000,
     30000,
     601,
     5,
     Reach::BossFight},
    {"BossDestroyed",
     1280,
     720,
     13100,
     {4, 4, 4},
     BossStart::Defeated,
     600,
     12000,
     701,
     5,
     Reach::BossDestroyed},
};

INSTANTIATE_TEST_SUITE_P(Sections, SoakTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SoakCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
