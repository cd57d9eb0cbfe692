#include "platform/ui/keyboard_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One step of a keyboard script: 'd' key down, 'u' key up, 'q' a query with its answer.
struct Step {
  char action;
  int16_t expected = 0;
};

struct PollCase {
  const char* name;
  std::vector<Step> steps;
};

constexpr int16_t kDown = static_cast<int16_t>(0x8000);
constexpr int16_t kDownAndPressed = static_cast<int16_t>(0x8001);

class KeyPolling : public testing::TestWithParam<PollCase> {};

TEST_P(KeyPolling, AnswersWithTheDesktopBits) {
  ui::KeyboardState keys;
  int index = 0;
  for (const Step& step : GetParam().steps) {
    if (step.action == 'd') keys.KeyDown(90);
    if (step.action == 'u') keys.KeyUp(90);
    if (step.action == 'q') {
      EXPECT_EQ(keys.Query(90), step.expected) << "step " << index;
    }
    ++index;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, KeyPolling,
    testing::Values(
        PollCase{"NeverPressed", {{'q', 0}, {'q', 0}}},
        // A tap shorter than a frame: gone at the poll, still seen once by the low bit.
        PollCase{"TapBetweenTwoPolls", {{'q', 0}, {'d'}, {'u'}, {'q', 1}, {'q', 0}}},
        // Held across polls: the press is reported once, the down bit every time.
        PollCase{"HeldAcrossPolls",
                 {{'d'}, {'q', kDownAndPressed}, {'q', kDown}, {'q', kDown}, {'u'}, {'q', 0}}},
        // Auto-repeat of a held key is no new press.
        PollCase{"RepeatIsNoNewPress", {{'d'}, {'q', kDownAndPressed}, {'d'}, {'q', kDown}}},
        PollCase{"TwoTapsBetweenPolls", {{'d'}, {'u'}, {'d'}, {'u'}, {'q', 1}, {'q', 0}}},
        PollCase{"PressedThenHeldAtPoll", {{'d'}, {'u'}, {'d'}, {'q', kDownAndPressed}}}),
    [](const testing::TestParamInfo<PollCase>& param) { return std::string(param.param.name); });

TEST(KeyPolling, EachKeyKeepsItsOwnPressMark) {
  ui::KeyboardState keys;
  keys.KeyDown(88);
  keys.KeyUp(88);
  keys.KeyDown(90);
  keys.KeyUp(90);
  EXPECT_EQ(keys.Query(88), 1);
  EXPECT_EQ(keys.Query(88), 0);
  EXPECT_EQ(keys.Query(90), 1);  // the query of X left Z's mark alone
}

TEST(KeyPolling, DownStateReadsBelowTheEscThreshold) {
  // The ship step treats a state below -256 as "down"; the fire step any non-zero state.
  ui::KeyboardState keys;
  keys.KeyDown(27);
  EXPECT_LT(keys.Query(27), -256);
  EXPECT_LT(keys.Query(27), -256);
}

TEST(KeyPolling, CodesOutsideTheTableReadZero) {
  ui::KeyboardState keys;
  keys.KeyDown(-1);
  keys.KeyDown(300);
  EXPECT_EQ(keys.Query(-1), 0);
  EXPECT_EQ(keys.Query(300), 0);
  EXPECT_FALSE(keys.IsDown(300));
}

}  // namespace
