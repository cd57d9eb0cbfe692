// The window is kept up part by part: each present draws only what changed, straight into the
// window's image. Played through the real frame loop, that image must stay the same, pixel
// for pixel, as the whole window drawn afresh: the title, play with sprites and the panel's
// scores and levels, lost ships, the boss.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/ui/desktop.h"
#include "runner/game_runner.h"
#include "runner/key_script.h"
#include "shell/shell_test_support.h"
#include "support/temp_folder.h"

namespace {

using testsupport::AssetCopy;

struct Stretch {
  const char* name;
  std::optional<int32_t> startFrame;
  int32_t frames;
  const char* script;
  // What the stretch must have shown, so that the comparison covered it.
  bool (*reached)(const game::Game&);
  friend void PrintTo(const Stretch& s, std::ostream* os) { *os << s.name; }
};

class ScreenUpdates : public testing::TestWithParam<Stretch> {};

// Where two pictures of one size differ: the count and the bounding box, for the message.
std::string Differences(const platform::RgbImage& a, const platform::RgbImage& b) {
  if (a.width != b.width || a.height != b.height) return "sizes differ";
  int32_t count = 0;
  int32_t left = a.width, top = a.height, right = -1, bottom = -1;
  for (int32_t y = 0; y < a.height; ++y)
    for (int32_t x = 0; x < a.width; ++x)
      if (a.At(x, y) != b.At(x, y)) {
        ++count;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (count == 0) return {};
  return std::to_string(count) + " pixels differ, within (" + std::to_string(left) + ", " +
         std::to_string(top) + ") to (" + std::to_string(right) + ", " + std::to_string(bottom) +
         ")";
}

TEST_P(ScreenUpdates, KeepTheWindowAsIfDrawnWhole) {
  const Stretch& stretch = GetParam();
  AssetCopy assets;
  runner::RunOptions options = shelltest::OptionsFor(assets);
  options.seed = 11;
  options.frames = stretch.frames;
  options.startFrame = stretch.startFrame;
  options.levels = std::array<int32_t, 3>{2, 1, 0};
  options.keepWindowImages = true;
  options.script = runner::ParseKeyScript(std::string_view(stretch.script));
  runner::GameRunner* running = nullptr;
  int32_t compared = 0;
  const auto sameAsWhole = [&](const std::string& when) {
    platform::HeadlessServices& services = running->Services();
    ui::Form& u1 = *running->Game().shell.U1;
    const platform::RgbImage* shown = services.WindowImage(u1);
    ASSERT_NE(shown, nullptr) << when;
    const std::string differences = Differences(*shown, services.ComposeForm(u1));
    ASSERT_TRUE(differences.empty()) << stretch.name << ", " << when << ": " << differences;
    ++compared;
  };
  options.beforeFrame = [&](game::Game&, int32_t frame) {
    if (frame % 20 == 1) sameAsWhole("after frame " + std::to_string(frame - 1));
  };
  runner::GameRunner game(options);
  running = &game;
  ASSERT_TRUE(game.Start());
  game.Services().Desktop().RepaintChanged();  // as the idle program does before it waits
  sameAsWhole("title");
  const runner::RunResult result = game.Run();
  sameAsWhole("at the end (" + std::string(runner::RunEndName(result.end)) + ")");
  EXPECT_GT(compared, stretch.frames / 25);
  EXPECT_TRUE(stretch.reached(game.Game())) << stretch.name << " did not show what it is for";
}

INSTANTIATE_TEST_SUITE_P(
    Stretches, ScreenUpdates,
    testing::Values(Stretch{"FightersAndScores", std::nullopt, 600, "0: Z\n300: Z X\n301: Z\n",
                            [](const game::Game& g) { return g.shell.Score > 0; }},
                    Stretch{"ShipsLost", 6000, 900, "0: Up\n",
                            [](const game::Game& g) { return g.shell.Lives < 4; }},
                    Stretch{"Boss", 10000, 700, "0: Z\n300: Z Left\n",
                            [](const game::Game& g) { return g.stage.BossState[0] != 0; }}),
    [](const testing::TestParamInfo<Stretch>& param) { return std::string(param.param.name); });

}  // namespace
