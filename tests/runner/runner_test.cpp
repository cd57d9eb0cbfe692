// The headless runner: its key scripts, and the same output from the same inputs.

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/services.h"
#include "platform/ui/controls.h"
#include "runner/game_runner.h"
#include "runner/key_script.h"

namespace {

// One script covers the format: comment and blank lines are skipped, letter case is ignored, and
// blanks, commas and plus signs all separate keys. Frames 2 and 3, and 9 and 10, sit on either
// side of a change; the empty list at 12 holds for good.
TEST(KeyScript, HoldsEachLinesKeysUntilTheNextLine) {
  const runner::KeyScript script = runner::ParseKeyScript(
      "# a comment\n"
      "3: Left z\n"
      "\n"
      "10: RIGHT, Up+X   # trailing comment\n"
      "12:\n");
  EXPECT_TRUE(script.HeldAt(0).empty());
  EXPECT_TRUE(script.HeldAt(2).empty());
  EXPECT_EQ(script.HeldAt(3), (std::set<int32_t>{platform::kVkLeft, platform::kVkZ}));
  EXPECT_EQ(script.HeldAt(9), (std::set<int32_t>{platform::kVkLeft, platform::kVkZ}));
  EXPECT_EQ(script.HeldAt(10),
            (std::set<int32_t>{platform::kVkRight, platform::kVkUp, platform::kVkX}));
  EXPECT_TRUE(script.HeldAt(12).empty());
  EXPECT_TRUE(script.HeldAt(1000).empty());
}

class BadScriptTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BadScriptTest, IsRefusedWithItsLine) {
  EXPECT_THROW(runner::ParseKeyScript(GetParam()), std::runtime_error);
}

// In order: no colon, a frame that is no number, a negative frame, an unknown key, the same frame
// twice, and frames running backwards.
INSTANTIATE_TEST_SUITE_P(Lines, BadScriptTest,
                         ::testing::Values("Left", "x: Left", "-1: Left", "5: Jump",
                                           "5: Left\n5: Right", "7: Z\n3: X"));

// Each runner copies the options and builds its own services and game, so nothing carries over
// from the first run to the second.
TEST(Runner, SameInputsGiveTheSameOutputs) {
  runner::RunOptions options;
  options.frames = 120;
  options.seed = 77;
  options.digests = true;
  // The first frame, the last one before the keys change at 60, and the last of the 120.
  options.dumpFrames = {0, 59, 119};
  options.script = runner::ParseKeyScript("0: Z\n30: Left Z\n60: X\n61: Right Up Z\n");
  runner::GameRunner first(options);
  const runner::RunResult a = first.Run();
  runner::GameRunner second(options);
  const runner::RunResult b = second.Run();
  // The end and the sizes are checked before the comparisons, since two runs that recorded nothing
  // would also be equal.
  ASSERT_EQ(a.end, runner::RunEnd::Frames);
  ASSERT_EQ(a.digests.size(), 120u);
  EXPECT_EQ(a.digests, b.digests);
  ASSERT_EQ(a.dumps.size(), 3u);
  EXPECT_EQ(a.dumps, b.dumps);
  // The ship moved and the frames differ from one another.
  EXPECT_NE(a.digests.front(), a.digests.back());
  // Index 0 is frame 0 and index 2 is frame 119, the ends of the dumped range.
  EXPECT_NE(a.dumps[0].second, a.dumps[2].second);
}

// The run ends where stopWhen first says so, before that frame's steps, under its own reason.
TEST(Runner, StopWhenEndsTheRunBeforeTheFrameItNames) {
  runner::RunOptions options;
  options.frames = 100;
  options.digests = true;
  int32_t asked = 0;
  // Called once per frame from the hook before it. The lambda captures the counter by reference,
  // so the counter has to outlive the run.
  options.stopWhen = [&](const game::Game& g) {
    ++asked;
    return g.shell.FrameCount >= 10;
  };
  runner::GameRunner game(options);
  const runner::RunResult result = game.Run();
  EXPECT_EQ(result.end, runner::RunEnd::StopWhen) << runner::RunEndName(result.end);
  EXPECT_EQ(result.framesRun, 10);
  EXPECT_EQ(result.digests.size(), 10u);
  // A new game's first frame is frame 0: asked at 0 to 10, frames 0 to 9 played.
  EXPECT_EQ(asked, 11);
  // The stop came before frame 10's steps, so the count still stands at 10.
  EXPECT_EQ(game.Game().shell.FrameCount, 10);
}

// With frames = 1 only frame 0 plays, and the next call of the hook ends the run. The dump is
// therefore the state right after the set-up and a single frame.
TEST(Runner, StartsAtAChosenFrameWithChosenLevels) {
  runner::RunOptions options;
  options.frames = 1;
  options.startFrame = 4000;
  options.levels = std::array<int32_t, 3>{4, 2, 1};
  options.dumpFrames = {0};
  runner::GameRunner game(options);
  const runner::RunResult result = game.Run();
  ASSERT_EQ(result.dumps.size(), 1u);
  const std::string& json = result.dumps[0].second;
  // The dump is taken right after presenting and still shows 4000, so the frame count hasn't
  // advanced at that point.
  EXPECT_NE(json.find("\"FrameCount\":4000"), std::string::npos) << json.substr(0, 200);
  EXPECT_NE(json.find("\"Weapons\":[{\"Level\":4,"), std::string::npos) << json.substr(0, 400);
  // The labels show the level plus one: level 4 reads "5" and level 2 reads "3".
  EXPECT_EQ(game.Game().shell.LevelLabel[0]->Caption(), "5");
  EXPECT_EQ(game.Game().shell.LevelLabel[1]->Caption(), "3");
}

}  // namespace
