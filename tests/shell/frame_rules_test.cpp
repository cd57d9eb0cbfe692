// The extra life, the high-score caption's reading and the credit page's address.

#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/sound_effects.h"
#include "platform/headless/headless_services.h"
#include "shell/credit_link.h"
#include "shell/frame_loop.h"
#include "shell/main_window.h"
#include "shell/screen_setup.h"

namespace {

// Calls the rule directly on a built form, without the frame loop, so each test sets frame number,
// score, lives and threshold itself.
class ExtraLifeTest : public ::testing::Test {
 protected:
  ExtraLifeTest() : g(services) {
    shell::BuildMainForm(g);
    shell::BindPanelControls(g);
    drawing::OpenSoundCopies(g, "SE_Add.wav", 9, 2);
    // Drops the commands issued while opening the sound, so that the count starts from zero.
    services.ClearSoundCommands();
  }

  int ExtraLifeSounds() const {
    const auto& commands = services.SoundCommands();
    return static_cast<int>(std::count_if(commands.begin(), commands.end(), [](const auto& c) {
      // Accepts either spelling of the command and any copy number after the underscore.
      return c.rfind("Play 9_", 0) == 0 || c.rfind("play 9_", 0) == 0;
    }));
  }

  // Must stay above g, which is constructed from it and destroyed before it.
  platform::HeadlessServices services;
  game::Game g;
};

struct ExtendCase {
  const char* what;
  int32_t frameCount;
  int32_t score;
  int32_t lives;
  int32_t nextBefore;
  int32_t livesAfter;
  int32_t nextAfter;
};

class ExtendTableTest : public ExtraLifeTest, public ::testing::WithParamInterface<ExtendCase> {};

TEST_P(ExtendTableTest, OneLifePerThreshold) {
  const ExtendCase c = GetParam();
  g.shell.FrameCount = c.frameCount;
  g.shell.Score = c.score;
  g.shell.Lives = c.lives;
  g.shell.NextExtendScore = c.nextBefore;
  shell::CheckExtraLife(g);
  EXPECT_EQ(g.shell.Lives, c.livesAfter);
  EXPECT_EQ(g.shell.NextExtendScore, c.nextAfter);
  // One sound for each life given, and none when nothing is given.
  EXPECT_EQ(ExtraLifeSounds(), c.livesAfter - c.lives);
  // Icons are checked only after an award. Otherwise Lives was merely written by the test, and
  // nothing had a reason to redraw them.
  if (c.livesAfter != c.lives) {
    for (int i = 1; i <= 5; ++i) {
      EXPECT_EQ(g.shell.LifeIcon[static_cast<size_t>(i)]->Visible(), i <= g.shell.Lives) << i;
    }
  }
}

// The comparison is strict and each award moves the threshold up by 15000: 12000, 27000, 42000. At
// frame 0 the threshold first returns to 12000, so a score of 12001 with an old threshold of 42000
// still earns a life and leaves 27000.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, ExtendTableTest,
    ::testing::Values(ExtendCase{"first frame resets the threshold", 0, 0, 4, 87000, 4, 12000},
                      ExtendCase{"a score equal to it gives nothing", 5, 12000, 2, 12000, 2, 12000},
                      ExtendCase{"above 12000", 5, 12001, 2, 12000, 3, 27000},
                      ExtendCase{"above 27000", 5, 27001, 3, 27000, 4, 42000},
                      ExtendCase{"new game with an old score threshold", 0, 12001, 3, 42000, 4,
                                 27000},
                      ExtendCase{"waits at four spare ships", 5, 50000, 4, 12000, 4, 12000}),
    [](const auto& testInfo) {
      std::string name = testInfo.param.what;
      // GoogleTest accepts letters, digits and underscores in a parameter name, so the spaces of
      // the description have to go.
      std::replace_if(
          name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
      return name;
    });

// One call passes one threshold at most. 30000 lies above both 12000 and 27000: the first call
// leaves 2 lives, the second 3 with the threshold at 42000, and the third gives nothing.
TEST_F(ExtraLifeTest, TwoThresholdsInOneFrameGiveTheSecondLifeInTheNext) {
  g.shell.FrameCount = 100;
  g.shell.NextExtendScore = 12000;
  g.shell.Lives = 1;
  g.shell.Score = 30000;
  shell::CheckExtraLife(g);
  EXPECT_EQ(g.shell.Lives, 2);
  g.shell.FrameCount += 1;
  shell::CheckExtraLife(g);
  EXPECT_EQ(g.shell.Lives, 3);
  EXPECT_EQ(g.shell.NextExtendScore, 42000);
  g.shell.FrameCount += 1;
  shell::CheckExtraLife(g);
  EXPECT_EQ(g.shell.Lives, 3);
}

TEST_F(ExtraLifeTest, AwardWaitsUntilAShipIsLost) {
  g.shell.FrameCount = 100;
  g.shell.NextExtendScore = 12000;
  g.shell.Lives = 4;
  g.shell.Score = 13000;
  shell::CheckExtraLife(g);
  // At four lives the threshold stays at 12000 as well, so the award is postponed and not lost.
  EXPECT_EQ(g.shell.Lives, 4);
  g.shell.Lives = 3;  // a ship lost
  shell::CheckExtraLife(g);
  EXPECT_EQ(g.shell.Lives, 4);
  EXPECT_EQ(g.shell.NextExtendScore, 27000);
}

struct CaptionCase {
  const char* caption;
  double value;
};

class ScoreCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(ScoreCaptionTest, ReadsDecimalTextAndAnythingElseAsZero) {
  // Exact comparison of doubles works here because each listed value, 1.5 included, has an exact
  // binary form.
  EXPECT_EQ(shell::ReadScoreCaption(GetParam().caption), GetParam().value);
}

// Spaces around a number and a sign are accepted, but a trailing letter spoils the whole text. The
// infinity and nan words are ones strtod would take as numbers, so they need a rejection of their
// own.
INSTANTIATE_TEST_SUITE_P(Captions, ScoreCaptionTest,
                         ::testing::Values(CaptionCase{"0", 0}, CaptionCase{"123450", 123450},
                                           CaptionCase{" 42 ", 42}, CaptionCase{"+7", 7},
                                           CaptionCase{"-3", -3}, CaptionCase{"1.5", 1.5},
                                           CaptionCase{"", 0}, CaptionCase{"   ", 0},
                                           CaptionCase{"abc", 0}, CaptionCase{"12a", 0},
                                           CaptionCase{"５", 0}, CaptionCase{"inf", 0},
                                           CaptionCase{"-infinity", 0}, CaptionCase{"nan", 0}));

TEST(CreditLink, AddressIsTheReadmeBesideTheProgramAsAFileAddress) {
  platform::HeadlessOptions options;
  options.programFolder = "/opt/quillon game/";
  platform::HeadlessServices services(options);
  game::Game g(services);
  EXPECT_EQ(shell::CreditPageAddress(g), "file:///opt/quillon%20game/README.md");
  shell::OpenCreditPage(g);
  ASSERT_EQ(services.OpenedUrls().size(), 1u);
  EXPECT_EQ(services.OpenedUrls()[0], "file:///opt/quillon%20game/README.md");
  // Bytes outside ASCII are escaped one by one in UTF-8, three for each kana. The slash stays, but
  // # must be escaped or it would begin a fragment.
  EXPECT_EQ(shell::FileAddress("/ゲーム/a#b"), "file:///%E3%82%B2%E3%83%BC%E3%83%A0/a%23b");
}

}  // namespace
