// Start-up: the asset checks in their order, the score picture, and what a failed start leaves.

#include "shell/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>

#include "platform/ui/form.h"
#include "runner/game_runner.h"
#include "shell/shell_test_support.h"
#include "support/temp_folder.h"

namespace {

using testsupport::AssetCopy;

// An entry of removed may name a whole folder, as "se" does in the EverySound case. reported is
// the one path the message must name, however many files are gone.
struct MissingCase {
  const char* name;
  std::vector<std::string> removed;
  std::string reported;  // relative to the program folder
};

// The fixture holds no state. Each case makes its own AssetCopy in the test body, so files removed
// for one case are still there for the next.
class MissingAssetTest : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingAssetTest, FirstMissingFileInTableOrderIsReportedByFullPath) {
  const MissingCase& c = GetParam();
  // Declared before the game, so it is destroyed after it and the folder object outlives its user.
  AssetCopy assets;
  for (const std::string& file : c.removed) {
    assets.Remove(file);
  }
  // Read before the start, so that the last check can show that a failed start leaves the score
  // picture's bytes as they were.
  const std::vector<uint8_t> scoreBefore = assets.Read("bmp/tokuten.bmp");
  runner::GameRunner game(shelltest::OptionsFor(assets));

  EXPECT_FALSE(game.Start());
  const auto& boxes = game.Services().MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, assets.PathOf(c.reported) + " が見つかりません｡ ");
  EXPECT_EQ(boxes[0].caption, "Quillon");
  // Run after a failed Start must still return, and report the failure through its end and exit
  // code instead of playing frames.
  const runner::RunResult result = game.Run();
  EXPECT_EQ(result.end, runner::RunEnd::StartupFailed);
  EXPECT_EQ(result.exitCode, shell::kStartupFailedExitCode);
  EXPECT_FALSE(game.Game().shell.U1->Visible());
  // In the LastPicture case all the sound files are present, so an empty list also shows that no
  // channel is opened before the pictures have been tested.
  EXPECT_TRUE(game.Services().SoundCommands().empty());
  EXPECT_EQ(assets.Read("bmp/tokuten.bmp"), scoreBefore);
}

// The removal lists run against the table order on purpose. SeveralPictures removes text, cloud1
// and boss, yet boss is expected, because it comes first in the table; LastSoundBeforePictures
// pairs the last sound with the first picture to pin down the border between the two groups.
INSTANTIATE_TEST_SUITE_P(
    Files, MissingAssetTest,
    ::testing::Values(
        MissingCase{"FirstSound", {"se/SE_Add.wav"}, "se/SE_Add.wav"},
        MissingCase{"LastSoundBeforePictures", {"bmp/BG.bmp", "se/SE_Wh.wav"}, "se/SE_Wh.wav"},
        MissingCase{
            "SeveralPictures", {"bmp/text.bmp", "bmp/cloud1.bmp", "bmp/boss.bmp"}, "bmp/boss.bmp"},
        MissingCase{"CloudSheetTested", {"bmp/cloud1.bmp"}, "bmp/cloud1.bmp"},
        MissingCase{"LastPicture", {"bmp/text.bmp"}, "bmp/text.bmp"},
        MissingCase{"EverySound", {"se"}, "se/SE_Add.wav"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The files start-up cannot do without, in the order it tests them.
constexpr const char* kRequiredFiles[] = {
    "se/SE_Add.wav",  "se/SE_Bab.wav", "se/SE_Bk1.wav", "se/SE_Bk2.wav", "se/SE_Bk3.wav",
    "se/SE_Cng.wav",  "se/SE_Gat.wav", "se/SE_Las.wav", "se/SE_Pu.wav",  "se/SE_Start.wav",
    "se/SE_Wh.wav",   "bmp/BG.bmp",    "bmp/bk1.bmp",   "bmp/bk2.bmp",   "bmp/bk3.bmp",
    "bmp/bk4.bmp",    "bmp/bk5.bmp",   "bmp/boss.bmp",  "bmp/bossc.bmp", "bmp/bossi.bmp",
    "bmp/cloud1.bmp", "bmp/Jiki.bmp",  "bmp/pu.bmp",    "bmp/teki0.bmp", "bmp/teki2.bmp",
    "bmp/teki3.bmp",  "bmp/teki4.bmp", "bmp/text.bmp",
};

// The removals add up in a single folder, while every pass starts a fresh game on it. With 28
// entries, the first pass lacks only bmp/text.bmp, and the last lacks all 28 and must report
// se/SE_Add.wav.
TEST(Startup, TestsEachRequiredFileBeforeAllThatFollowIt) {
  AssetCopy assets;
  const runner::RunOptions options = shelltest::OptionsFor(assets);
  // Taken away from the last one on: each start must stop at the file just taken, so that each
  // file is tested, in its folder, and before every file after it.
  for (size_t i = std::size(kRequiredFiles); i-- > 0;) {
    // The loop condition compares i before lowering it, so the body sees 27 down to 0 and the
    // unsigned index is never used after wrapping.
    assets.Remove(kRequiredFiles[i]);
    runner::GameRunner game(options);
    EXPECT_FALSE(game.Start()) << kRequiredFiles[i];
    const auto& boxes = game.Services().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u) << kRequiredFiles[i];
    EXPECT_EQ(boxes[0].text, assets.PathOf(kRequiredFiles[i]) + " が見つかりません｡ ");
  }
}

// The counterpart of the test above: that one shows each listed file is needed, this one that the
// list is complete. A new required file must be added to kRequiredFiles, or this start fails.
TEST(Startup, NeedsNoFileBeyondTheRequiredOnesAndTheScorePicture) {
  AssetCopy assets;
  std::set<std::string> kept(std::begin(kRequiredFiles), std::end(kRequiredFiles));
  kept.insert("bmp/tokuten.bmp");
  // Among others the cloud sheet, which the screen set-up loads but start-up does not test.
  ASSERT_TRUE(std::filesystem::exists(assets.PathOf("bmp/Cloud.bmp")));
  for (const char* sub : {"bmp", "se"}) {
    for (const auto& entry : std::filesystem::directory_iterator(assets.PathOf(sub))) {
      // Joined with a forward slash by hand, so that it matches the spelling in kRequiredFiles
      // whatever separator the platform's paths use. The comparison is exact, upper and lower case
      // included.
      const std::string relative = std::string(sub) + "/" + entry.path().filename().string();
      if (!kept.contains(relative)) {
        assets.Remove(relative);
      }
    }
  }
  runner::GameRunner game(shelltest::OptionsFor(assets));
  EXPECT_TRUE(game.Start());
  EXPECT_TRUE(game.Services().MessageBoxes().empty());
}

// Empty contents stand for a missing file, so a file of zero length cannot be expressed as a case
// here.
struct ScorePictureCase {
  const char* name;
  std::vector<uint8_t> contents;  // empty: the file is removed
};

class RejectedScorePictureTest : public ::testing::TestWithParam<ScorePictureCase> {};

// A missing picture and an unusable one share one message, which names both possibilities. The
// path is joined without a separator, so Folder() has to end in one.
TEST_P(RejectedScorePictureTest, GetsTheTwoLineMessage) {
  AssetCopy assets;
  if (GetParam().contents.empty()) {
    assets.Remove("bmp/tokuten.bmp");
  } else {
    assets.Write("bmp/tokuten.bmp", GetParam().contents);
  }
  runner::GameRunner game(shelltest::OptionsFor(assets));
  EXPECT_FALSE(game.Start());
  const auto& boxes = game.Services().MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, assets.Folder() +
                               "bmp/tokuten.bmp が見つかりません｡ \r\n"
                               "もしくは、この画像ファイルは壊れております。");
  EXPECT_EQ(boxes[0].caption, "Quillon");
  EXPECT_FALSE(game.Game().shell.U1->Visible());
  // All the sound files are in place here, so the empty list shows that opening channels also
  // waits for the score picture to be accepted.
  EXPECT_TRUE(game.Services().SoundCommands().empty());
}

// WrongSize is a proper bitmap of 240 by 320, where 240 by 240 gets past this check in the next
// test. NotAPicture is nine bytes of plain text.
INSTANTIATE_TEST_SUITE_P(
    Pictures, RejectedScorePictureTest,
    ::testing::Values(ScorePictureCase{"Missing", {}},
                      ScorePictureCase{"WrongSize", shelltest::SolidBmp(240, 320, 0x123456)},
                      ScorePictureCase{"NotAPicture",
                                       {'n', 'o', 't', ' ', 'a', ' ', 'b', 'm', 'p'}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// This failure lies beyond the size check and has its own message, without a path, so it is not a
// case of the suite above.
TEST(Startup, AScorePictureWithoutATableStopsWithTheReadFailure) {
  AssetCopy assets;
  // The right size, but no score table in its pixels.
  assets.Write("bmp/tokuten.bmp", shelltest::SolidBmp(240, 240, 0x00FFFFFF));
  runner::GameRunner game(shelltest::OptionsFor(assets));
  EXPECT_FALSE(game.Start());
  const auto& boxes = game.Services().MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "得点データの読込に失敗しました。");
  EXPECT_FALSE(game.Game().shell.U1->Visible());
}

TEST(Startup, CompleteFoldersOpenTwentyNineChannelsAndShowTheWindow) {
  AssetCopy assets;
  runner::GameRunner game(shelltest::OptionsFor(assets));
  ASSERT_TRUE(game.Start());
  EXPECT_TRUE(game.Services().MessageBoxes().empty());
  EXPECT_TRUE(game.Game().shell.U1->Visible());
  // rfind with position 0 can match only at the start of the string, so this counts the commands
  // that begin with "Open ". The 29 expected are more than the eleven sound files start-up tests.
  const auto& commands = game.Services().SoundCommands();
  const auto opens = std::count_if(commands.begin(), commands.end(),
                                   [](const std::string& c) { return c.rfind("Open ", 0) == 0; });
  EXPECT_EQ(opens, 29);
  EXPECT_EQ(game.Game().drawing.BmpDir, assets.Folder() + "bmp/");
  EXPECT_EQ(game.Game().sound.SeDir, assets.Folder() + "se/");
  // Samples of what a full start creates: drawing handles, controls and the explosion table, each
  // of which would still be null or zero if its set-up had been skipped.
  EXPECT_NE(game.Game().shell.PenCyan5, gdi::kNullHandle);
  EXPECT_NE(game.Game().shell.BrushPink, gdi::kNullHandle);
  EXPECT_NE(game.Game().shell.LevelLabel[2], nullptr);
  EXPECT_NE(game.Game().shell.LifeIcon[5], nullptr);
  EXPECT_NE(game.Game().combat.ExplosionType[1].HalfSize, 0);
}

}  // namespace
