// The soak's checks themselves: a sound state passes, and each broken rule is reported.

#include "soak/invariants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "platform/headless/headless_services.h"

namespace {

// One way to spoil the sound state, with a piece of the text the resulting fault must contain.
struct BrokenRule {
  const char* name;
  std::function<void(game::Game&)> breakIt;
  const char* reported;
};

void PrintTo(const BrokenRule& rule, std::ostream* os) { *os << rule.name; }

// A state that keeps every rule: a few live objects in several pools, counted right.
void SoundState(game::Game& g) {
  // The slots chosen here matter to the rule table: it writes NaN into drone 3, enemy bullet 7 and
  // Gatling shot 5, which are noticed only because those slots are live.
  g.stage.DroneOn[3] = true;
  g.stage.EnemyCount[stage::kDroneKind] = 1;
  g.stage.EnemyBulletOn[0] = g.stage.EnemyBulletOn[7] = true;
  g.stage.EnemyShotCount[0] = 2;
  g.combat.ItemOn[2] = true;
  g.combat.ItemCount = 1;
  g.combat.GatlingOn[5] = true;
  // Above the live shots is allowed: a replaced ship empties the pools, not the counts.
  g.combat.Weapons[0].ShotCount = 3;
  g.shell.Score = 500;
  g.shell.Lives = 2;
}

class InvariantsTest : public ::testing::TestWithParam<BrokenRule> {
 protected:
  // Must stay above g_, which is built from it: members are made in the order declared and
  // destroyed in reverse.
  platform::HeadlessServices services_;
  game::Game g_{services_};
};

TEST_F(InvariantsTest, ASoundStatePasses) {
  soak::InvariantWatch watch;
  SoundState(g_);
  watch.Check(g_, 0);
  g_.shell.Score = 700;
  watch.Check(g_, 1);
  // The streamed text is evaluated only when the expectation fails, so front() is not reached on
  // an empty list.
  EXPECT_TRUE(watch.Faults().empty()) << watch.Faults().front();
  EXPECT_EQ(watch.Covered().frames, 2);
}

TEST_F(InvariantsTest, ANewGameMayStartTheScoreAgain) {
  soak::InvariantWatch watch;
  SoundState(g_);
  watch.Check(g_, 0);
  // Without this call the drop from 500 to 0 would be reported as a falling score.
  watch.NewGame();
  g_.shell.Score = 0;
  watch.Check(g_, 0);
  EXPECT_TRUE(watch.Faults().empty());
}

TEST_P(InvariantsTest, EachBrokenRuleIsReported) {
  soak::InvariantWatch watch;
  SoundState(g_);
  // A first check on the unspoiled state stores the score of 500, which the ScoreFalls case needs
  // to compare its 499 with. It also shows that a fault found later comes from the break alone.
  watch.Check(g_, 0);
  GetParam().breakIt(g_);
  watch.Check(g_, 1);
  // Exactly one, so a break must not trip a second rule by accident. It is an ASSERT because the
  // lines below read element 0.
  ASSERT_EQ(watch.Faults().size(), 1u);
  EXPECT_NE(watch.Faults()[0].find(GetParam().reported), std::string::npos) << watch.Faults()[0];
  EXPECT_NE(watch.Faults()[0].find("after frame 1"), std::string::npos);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Rules, InvariantsTest,
    ::testing::Values(
        BrokenRule{"EnemyCountAboveFlags", [](game::Game& g) { g.stage.EnemyCount[2] = 2; },
                   "EnemyCount(2) is 2 with 1"},
        BrokenRule{"EnemyFlagUncounted", [](game::Game& g) { g.stage.FallerOn[49] = true; },
                   "EnemyCount(4) is 0 with 1"},
        BrokenRule{"EnemyShotUncounted", [](game::Game& g) { g.stage.EnemyLaserOn[0] = true; },
                   "EnemyShotCount(2) is 0 with 1"},
        BrokenRule{"ItemCountBelowFlags", [](game::Game& g) { g.combat.ItemOn[7] = true; },
                   "ItemCount is 1 with 2"},
        BrokenRule{"ShotCountBelowLiveShots",
                   [](game::Game& g) {
                     // Two live shots against a count of 1: a count that is above zero but still
                     // too low must be caught.
                     g.combat.BubbleOn[0] = g.combat.BubbleOn[10] = true;
                     g.combat.Weapons[2].ShotCount = 1;
                   },
                   "ShotCount of weapon 2 is 1 below its 2"},
        BrokenRule{"NaNBullet", [](game::Game& g) { g.stage.EnemyBullets[7].Y = kNaN; },
                   "EnemyBullets slot 7"},
        BrokenRule{"NaNGatlingSpeed", [](game::Game& g) { g.combat.GatlingShots[5].VX = kNaN; },
                   "GatlingShots slot 5"},
        BrokenRule{"NaNDroneSpeed", [](game::Game& g) { g.stage.Drones[3].VY = kNaN; },
                   "Drones slot 3"},
        BrokenRule{"ScoreFalls", [](game::Game& g) { g.shell.Score = 499; },
                   "the score fell from 500 to 499"},
        BrokenRule{"TooManyShips", [](game::Game& g) { g.shell.Lives = 5; }, "Lives is 5"}),
    [](const ::testing::TestParamInfo<BrokenRule>& param) {
      // The name becomes part of the test's name, so GoogleTest needs it unique and made of
      // letters and digits.
      return std::string(param.param.name);
    });

TEST_F(InvariantsTest, AFreeSlotsLeftoversAreNotChecked) {
  soak::InvariantWatch watch;
  SoundState(g_);
  // The sound state switches on only bullets 0 and 7, so this NaN sits where the check must not
  // look. Reading it would make old values in freed slots count as faults.
  g_.stage.EnemyBullets[50].X = kNaN;  // slot 50 is free
  watch.Check(g_, 0);
  EXPECT_TRUE(watch.Faults().empty());
}

}  // namespace
