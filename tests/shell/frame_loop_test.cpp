// The frame loop through the headless runner: Enter during a game, pacing, both endings, the
// high score, a failure inside a game, and Esc.

#include "shell/frame_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/numbers.h"
#include "platform/headless/headless_services.h"
#include "platform/stderr_line.h"
#include "platform/ui/desktop.h"
#include "runner/game_runner.h"
#include "shell/program.h"
#include "shell/shell_test_support.h"
#include "support/temp_folder.h"

namespace {

using testsupport::AssetCopy;

// The frame count is an upper limit. Tests that expect an ending ask for far more frames than they
// need, so a missed ending shows up as RunEnd::Frames.
runner::RunOptions Options(const AssetCopy& assets, int32_t frames) {
  runner::RunOptions options = shelltest::OptionsFor(assets);
  options.frames = frames;
  return options;
}

// rfind with position 0 can match only at the start of the string, which makes it a "begins with"
// test.
int CountCommands(const platform::HeadlessServices& services, const std::string& prefix) {
  const auto& commands = services.SoundCommands();
  return static_cast<int>(std::count_if(commands.begin(), commands.end(),
                                        [&](const auto& c) { return c.rfind(prefix, 0) == 0; }));
}

// What the screen picture must show: `base` with the caption band of text.bmp drawn colour-keyed
// (blue is transparent) centred as the endings place it.
platform::RgbImage WithCaption(platform::RgbImage base, const std::string& bmpDir, int32_t band,
                               int32_t playWidth, int32_t playHeight) {
  const gdi::HBitmap text = gdi::LoadImageFromFile(bmpDir + "text.bmp");
  // The pixels are copied out first, so the bitmap can be deleted before the drawing below.
  const platform::RgbImage sheet = runner::BitmapImage(text);
  gdi::DeleteObject(text);
  // 200 is half the caption's width. The 80 rows end at the middle of the play area, so the
  // caption sits just above it. An odd size gives a half: a width of 801 gives 200.5, which rounds
  // to the even 200.
  const int32_t x0 = game::RoundHalfEven(playWidth / 2.0 - 200.0);
  const int32_t y0 = game::RoundHalfEven(playHeight / 2.0 - 80.0);
  for (int32_t y = 0; y < 80; ++y) {
    for (int32_t x = 0; x < 400; ++x) {
      const uint32_t pixel = sheet.At(x, band + y);
      // Colour values hold blue in the high byte (0x00BBGGRR), so this is pure blue, the key
      // colour.
      if (pixel != 0x00FF0000u) {
        base.pixels[static_cast<size_t>(y0 + y) * static_cast<size_t>(base.width) +
                    static_cast<size_t>(x0 + x)] = pixel;
      }
    }
  }
  return base;
}

// Cuts out the top left w by h pixels row by row, the layout WithCaption indexes, so two results
// can be compared as whole vectors.
platform::RgbImage PlayArea(const platform::RgbImage& image, int32_t w, int32_t h) {
  platform::RgbImage area;
  area.width = w;
  area.height = h;
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      area.pixels.push_back(image.At(x, y));
    }
  }
  return area;
}

TEST(FrameLoop, EnterDuringAGameChangesNothing) {
  AssetCopy assets;
  runner::RunOptions plain = Options(assets, 40);
  plain.digests = true;
  plain.dumpFrames = {39};
  runner::RunOptions withEnter = plain;
  // Enter goes down at frame 5, up at frame 6, and is held from frame 20 to the end, which covers
  // both a tap and a long press.
  withEnter.script = runner::ParseKeyScript("5: Enter\n6:\n20: enter\n");

  runner::GameRunner a(plain);
  const runner::RunResult ra = a.Run();
  runner::GameRunner b(withEnter);
  const runner::RunResult rb = b.Run();
  EXPECT_EQ(rb.end, runner::RunEnd::Frames);
  EXPECT_EQ(rb.framesRun, 40);
  EXPECT_EQ(ra.digests, rb.digests);
  EXPECT_EQ(ra.dumps, rb.dumps);
  // The start sound was played once; a restart by either Enter would have played it again.
  EXPECT_EQ(CountCommands(b.Services(), "Play 0_0"), 1);
  EXPECT_EQ(b.Game().shell.FrameCount, 40);
}

class PacingTest : public ::testing::TestWithParam<uint32_t> {};

// The hook reads the clock before each frame's steps, so the difference between two readings is
// the time the earlier frame took, its wait included.
TEST_P(PacingTest, FirstFrameDoesNotWaitThenEachFrameTakesFourteenMilliseconds) {
  AssetCopy assets;
  runner::RunOptions options = Options(assets, 6);
  options.startTick = GetParam();
  std::vector<uint32_t> ticks;
  options.beforeFrame = [&](game::Game& g, int32_t) {
    ticks.push_back(g.platform->GetTickCount());
  };
  runner::GameRunner game(options);
  const runner::RunResult result = game.Run();
  ASSERT_EQ(result.end, runner::RunEnd::Frames);
  ASSERT_EQ(ticks.size(), 6u);
  EXPECT_EQ(ticks[1] - ticks[0], 0u);
  for (size_t i = 2; i < ticks.size(); ++i) {
    // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFFFE to 0x0000000C is
    // still 14.
    EXPECT_EQ(ticks[i] - ticks[i - 1], 14u) << i;
  }
}

// A clock just started, one in the middle of its range and one about to wrap.
INSTANTIATE_TEST_SUITE_P(Clocks, PacingTest, ::testing::Values(0u, 5000000u, 0xFFFFFFF0u));

TEST(FrameLoop, GameOverDrawsItsCaptionOverTheLastFrame) {
  AssetCopy assets;
  runner::RunOptions options = Options(assets, 100);
  options.pictureFrames = {3};
  options.beforeFrame = [](game::Game& g, int32_t frame) {
    if (frame == 3) {
      // Set before the steps of frame 3, so that frame still runs and is recorded, and the ending
      // comes after it.
      g.shell.Lives = -1;
    }
  };
  runner::GameRunner game(options);
  const runner::RunResult result = game.Run();
  const game::Game& g = game.Game();
  ASSERT_EQ(result.end, runner::RunEnd::GameOver);
  EXPECT_EQ(result.framesRun, 4);
  EXPECT_FALSE(g.shell.IsPlaying);
  EXPECT_EQ(g.shell.FrameCount, 3);  // the ending frame is not counted
  // Back at 0: the counter is at -1 while a game runs, and the ending shows the cursor once.
  EXPECT_EQ(game.Services().CursorCounter(), 0);
  // Four frames, 0 to 3, and one present for the ending.
  EXPECT_EQ(g.shell.Picture1->RefreshCount(), 5u);
  ASSERT_EQ(result.pictures.size(), 1u);
  const int32_t w = g.shell.PlayWidth;
  const int32_t h = g.shell.PlayHeight;
  // The base is the recorded back buffer of frame 3, and band 0 of the sheet is the game over
  // caption. Every pixel outside the caption must therefore be that of the last frame.
  const platform::RgbImage expected =
      WithCaption(PlayArea(result.pictures[0].second, w, h), g.drawing.BmpDir, 0, w, h);
  const platform::RgbImage shown = PlayArea(runner::BitmapImage(g.shell.Picture1->Bitmap()), w, h);
  EXPECT_TRUE(shown.pixels == expected.pixels);
}

TEST(FrameLoop, WhenBothEndingsHoldGameOverIsDrawnFirstAndTheClearOverIt) {
  AssetCopy assets;
  runner::RunOptions options = Options(assets, 100);
  options.beforeFrame = [](game::Game& g, int32_t frame) {
    if (frame == 2) {
      g.shell.Lives = -1;
      g.shell.IsCleared = true;
    }
  };
  runner::GameRunner game(options);
  const runner::RunResult result = game.Run();
  const game::Game& g = game.Game();
  ASSERT_EQ(result.end, runner::RunEnd::GameOver);
  // Three frames, then one present for each ending; the cursor shown by each.
  EXPECT_EQ(g.shell.Picture1->RefreshCount(), 5u);
  // One above the 0 that a single ending leaves, because each of the two endings shows the cursor.
  EXPECT_EQ(game.Services().CursorCounter(), 1);
  EXPECT_FALSE(g.shell.IsPlaying);
  EXPECT_TRUE(g.shell.IsCleared);
  const int32_t w = g.shell.PlayWidth;
  const int32_t h = g.shell.PlayHeight;
  platform::RgbImage black;
  black.width = w;
  black.height = h;
  black.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  // The clear caption is the band that starts at row 80. The base is black, so nothing of the last
  // frame or of the game over caption may remain.
  const platform::RgbImage expected = WithCaption(black, g.drawing.BmpDir, 80, w, h);
  const platform::RgbImage shown = PlayArea(runner::BitmapImage(g.shell.Picture1->Bitmap()), w, h);
  EXPECT_TRUE(shown.pixels == expected.pixels);
  if (g.hallOfFame.U2 != nullptr) {
    EXPECT_TRUE(g.hallOfFame.U2->Visible());
  }
}

// Each entry of seen is taken before a frame's steps, so it shows what the previous frame left.
// Frame 0 runs with a score equal to the high score and frame 1 with 301, which the entries read
// at frames 1 and 2 reflect.
TEST(FrameLoop, HighScoreFollowsOnlyAStrictlyHigherScore) {
  AssetCopy assets;
  runner::RunOptions options = Options(assets, 4);
  std::vector<std::string> seen;
  options.beforeFrame = [&](game::Game& g, int32_t frame) {
    if (frame == 0) {
      g.shell.Label10->SetCaption("300");
      g.hallOfFame.ScoreData[0] = "300";
      g.shell.Score = 300;
    } else {
      seen.push_back(g.shell.Label10->Caption() + "/" + g.hallOfFame.ScoreData[0] + "/" +
                     g.shell.scr->Caption());
      g.shell.Score = 301;
    }
  };
  runner::GameRunner game(options);
  game.Run();
  // Four frames give three entries, as frame 0 only sets up; the check must stop the test before
  // the indexing below.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], "300/300/300");
  EXPECT_EQ(seen[1], "301/301/301");
}

TEST(FrameLoop, PointsOfTheEndingFrameAreNotShown) {
  AssetCopy assets;
  runner::RunOptions options = Options(assets, 100);
  options.beforeFrame = [](game::Game& g, int32_t frame) {
    if (frame == 2) {
      // Points and the loss of the last life arrive in the same frame, so the score label must
      // keep the 0 of the frames before.
      g.shell.Score = 5000;
      g.shell.Lives = -1;
    }
  };
  runner::GameRunner game(options);
  game.Run();
  EXPECT_EQ(game.Game().shell.scr->Caption(), "0");
  EXPECT_NE(game.Game().shell.Label10->Caption(), "5000");
}

class UnreadableHighScoreTest : public ::testing::TestWithParam<const char*> {};

// With the caption read as 0, a score of 50 is strictly higher and replaces both the label and the
// first table entry. GetParam is static, so the hook can call it without a capture.
TEST_P(UnreadableHighScoreTest, ReadsAsZeroAndTheGameGoesOn) {
  AssetCopy assets;
  runner::RunOptions options = Options(assets, 10);
  options.beforeFrame = [](game::Game& g, int32_t frame) {
    if (frame == 0) {
      g.shell.Label10->SetCaption(GetParam());
      g.shell.Score = 50;
    }
  };
  runner::GameRunner game(options);
  const runner::RunResult result = game.Run();
  EXPECT_EQ(result.end, runner::RunEnd::Frames);
  EXPECT_EQ(result.framesRun, 10);
  EXPECT_EQ(game.Game().shell.Label10->Caption(), "50");
  EXPECT_EQ(game.Game().hallOfFame.ScoreData[0], "50");
}

INSTANTIATE_TEST_SUITE_P(Captions, UnreadableHighScoreTest, ::testing::Values("", "abc", "1x"));

TEST(FrameLoop, AFailureEndsTheLoopWithOneLineAndEscStillQuitsAndSaves) {
  AssetCopy assets;
  runner::RunOptions options = Options(assets, 100);
  options.beforeFrame = [](game::Game& g, int32_t frame) {
    if (frame == 3) {
      g.shell.Score = 4321;
      // Lowers the high score so that 4321 beats it in this frame; the last check looks for that
      // value in the saved table.
      g.shell.Label10->SetCaption("0");
    }
    if (frame == 5) {
      // Thrown from the hook, inside the frame loop, so it stands for any step that fails. Frames
      // 0 to 4 have been presented by then, hence the five refreshes below.
      throw std::runtime_error("a step failed");
    }
  };
  runner::GameRunner game(options);
  testing::internal::CaptureStderr();
  const runner::RunResult result = game.Run();
  EXPECT_EQ(
      testing::internal::GetCapturedStderr(),
      std::string(platform::ProgramName()) + ": the game stopped on a fault: a step failed\n");
  game::Game& g = game.Game();
  ASSERT_EQ(result.end, runner::RunEnd::Stopped);
  EXPECT_TRUE(g.shell.IsPlaying);
  // Still hidden, since no ending ran to show the cursor; quitting with Esc brings the counter
  // back to 0.
  EXPECT_EQ(game.Services().CursorCounter(), -1);
  EXPECT_EQ(g.shell.Picture1->RefreshCount(), 5u);  // no ending drawn

  // Enter is ignored from now on.
  const int32_t frameCount = g.shell.FrameCount;
  game.Services().TapKey(platform::kVkReturn);
  game.Services().Desktop().DoEvents();
  EXPECT_EQ(g.shell.FrameCount, frameCount);

  game.Services().TapKey(platform::kVkEscape);
  // Quitting leaves DoEvents as a ProgramEnded exception, so a normal return is the failure here.
  try {
    game.Services().Desktop().DoEvents();
    FAIL() << "Esc did not end the program";
  } catch (const platform::ProgramEnded& ended) {
    EXPECT_EQ(ended.exitCode, 0);
  }
  EXPECT_EQ(game.Services().CursorCounter(), 0);
  EXPECT_EQ(shelltest::SavedHighScore(assets), "4321");
}

// Works without GameRunner, because the services must be ones that fail on a chosen sound command.
// Enter starts the game, and its frames run inside DoEvents.
TEST(FrameLoop, AStepOfStartingAGameThatFailsIsSaidAndTheGameStillRuns) {
  AssetCopy assets;
  platform::HeadlessOptions options;
  options.programFolder = assets.Folder();
  shelltest::BreakingServices services(options);
  services.breakOn = "Play 0_0 from 0";  // the start sound
  game::Game g(services);
  shell::OpenMainWindow(g);
  int32_t frames = 0;
  g.shell.BeforeFrame = [&] {
    // Ends the loop at the third frame so that DoEvents can return.
    if (++frames == 3) g.shell.QuitRequested = true;
  };
  testing::internal::CaptureStderr();
  services.TapKey(platform::kVkReturn);
  services.Desktop().DoEvents();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            std::string(platform::ProgramName()) +
                ": starting a game: the start sound failed: the sound service broke\n");
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(g.shell.Lives, 4);  // the game was reset after the failed step
}

TEST(FrameLoop, EscHeldDuringAGameEndsTheProgramWithStatusZero) {
  AssetCopy assets;
  runner::RunOptions options = Options(assets, 100);
  options.script = runner::ParseKeyScript("3: Esc\n");
  runner::GameRunner game(options);
  const runner::RunResult result = game.Run();
  EXPECT_EQ(result.end, runner::RunEnd::ProgramEnded);
  EXPECT_EQ(result.exitCode, 0);
  // Esc is held from frame 3, so at most frames 0 to 3 can have run.
  EXPECT_LE(result.framesRun, 4);
  EXPECT_EQ(CountCommands(game.Services(), "close all"), 1);
}

TEST(FrameLoop, EnterInTheMainWindowWhileTheNameDialogIsOpenStartsAGameAndRecordsNoName) {
  AssetCopy assets;
  runner::RunOptions options = Options(assets, 1000);
  options.beforeFrame = [](game::Game& g, int32_t frame) {
    if (frame == 2) {
      g.shell.IsCleared = true;  // the first game ends with the clear
    }
    if (frame == 6) {
      // The hook stays in place after Run returns and its frame number goes on counting into the
      // second game. The throw ends that game's loop, which lets DoEvents below return.
      throw std::runtime_error("enough of the second game");
    }
  };
  runner::GameRunner game(options);
  ASSERT_EQ(game.Run().end, runner::RunEnd::Cleared);
  game::Game& g = game.Game();
  ASSERT_NE(g.hallOfFame.U2, nullptr);
  ASSERT_TRUE(g.hallOfFame.U2->Visible());
  // A copy, taken before the second game starts, to compare with afterwards.
  const std::vector<std::string> table = g.hallOfFame.ScoreData;
  g.hallOfFame.Text1->SetText("ZED");

  // Moves the keyboard input to the main window; otherwise Enter would go to the dialog.
  game.Services().Desktop().Activate(*g.shell.U1);  // the player clicks the main window
  game.Services().TapKey(platform::kVkReturn);
  game.Services().Desktop().DoEvents();

  EXPECT_FALSE(g.hallOfFame.U2->Visible());
  EXPECT_FALSE(g.shell.IsCleared);
  EXPECT_EQ(g.shell.FrameCount, 3);  // frames 3 to 5 of the run were the new game's
  EXPECT_EQ(g.hallOfFame.ScoreData, table);
}

// Runs no frames: the program is only started, so the values checked are those StartNewGame itself
// leaves. The fields set beforehand differ from their reset values, except CurrentWeapon, which
// must stay 2.
TEST(StartNewGame, ResetsTheGameAndKeepsTheWeaponInUse) {
  AssetCopy assets;
  runner::RunOptions options = Options(assets, 0);
  runner::GameRunner game(options);
  ASSERT_TRUE(game.Start());
  game::Game& g = game.Game();
  g.combat.CurrentWeapon = 2;
  g.combat.Weapons[2].Level = 3;
  g.shell.Lives = -1;
  g.shell.Score = 999;
  g.shell.FrameCount = 4567;
  g.shell.DeathTimer = 12;
  g.stage.BossDefeated = true;
  shell::StartNewGame(g);
  EXPECT_EQ(g.shell.FrameCount, 0);
  EXPECT_EQ(g.shell.Score, 0);
  EXPECT_EQ(g.shell.Lives, 4);
  EXPECT_EQ(g.shell.DeathTimer, 0);
  EXPECT_EQ(g.combat.PlayerX, 834);
  EXPECT_EQ(g.combat.PlayerY, 1048);
  EXPECT_TRUE(g.combat.PlayerAlive);
  EXPECT_FALSE(g.stage.BossDefeated);
  EXPECT_EQ(g.combat.CurrentWeapon, 2);
  for (size_t w = 0; w < 3; ++w) {
    EXPECT_EQ(g.combat.Weapons[w].Level, 0);
    // The label counts from 1, so level 0 reads "1".
    EXPECT_EQ(g.shell.LevelLabel[w]->Caption(), "1");
    EXPECT_EQ(g.shell.GaugeBar[w]->Width(), 480.0f);
  }
  for (size_t i = 1; i <= 5; ++i) {
    // Icons are numbered from 1: with four lives, 1 to 4 show and 5 is hidden.
    EXPECT_EQ(g.shell.LifeIcon[i]->Visible(), i <= 4) << i;
  }
}

}  // namespace
