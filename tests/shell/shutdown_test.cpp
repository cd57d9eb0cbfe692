// Shutdown: its steps in their order, from each way of closing the main window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_services.h"
#include "platform/stderr_line.h"
#include "platform/ui/desktop.h"
#include "shell/program.h"
#include "shell/shell_test_support.h"
#include "support/temp_folder.h"

namespace {

using shelltest::SavedHighScore;
using testsupport::AssetCopy;

// What the world looked like when each of the shutdown's visible steps happened.
struct Moment {
  std::string what;
  // True only when both release lists, of DCs and of GDI objects, are empty.
  bool listsEmpty = false;
  bool screenDcReleased = false;
  gdi::HandleCounts live;
  bool scoreFileAsBefore = false;
};

// Takes a snapshot of the game at three calls that shutdown makes to the platform, then passes
// each call on, so the program still behaves as on plain headless services.
class RecordingServices : public platform::HeadlessServices {
 public:
  RecordingServices(const platform::HeadlessOptions& options, const AssetCopy& assets)
      : HeadlessServices(options), assets_(assets) {}

  uint32_t SendSoundCommand(const std::string& command) override {
    if (command == "close all") {
      Record("close all");
    }
    return HeadlessServices::SendSoundCommand(command);
  }
  int32_t ShowCursor(bool show) override {
    // Hiding the cursor is not a shutdown step and leaves no entry.
    if (show) {
      Record("show cursor");
    }
    return HeadlessServices::ShowCursor(show);
  }
  [[noreturn]] void EndProgram(int exitCode) override {
    // Recorded first, because the base call does not return: it leaves by throwing ProgramEnded.
    Record("end");
    HeadlessServices::EndProgram(exitCode);
  }

  // Recording starts here. Call it once the window is open, so that calls made during start-up are
  // not counted and the score picture is read as it was before shutdown.
  void Watch(game::Game& g) {
    game_ = &g;
    scoreBefore_ = assets_.Read("bmp/tokuten.bmp");
  }
  const std::vector<Moment>& Moments() const { return moments_; }

 private:
  void Record(const std::string& what) {
    if (game_ == nullptr) {
      return;
    }
    Moment m;
    m.what = what;
    m.listsEmpty = game_->drawing.DCList.empty() && game_->drawing.GdiObjectList.empty();
    m.screenDcReleased = game_->drawing.ScreenDC == gdi::kNullHandle;
    m.live = gdi::CountLiveHandles();
    m.scoreFileAsBefore = assets_.Read("bmp/tokuten.bmp") == scoreBefore_;
    moments_.push_back(m);
  }

  // Held by reference, so the copy must outlive these services; the test declares it first.
  const AssetCopy& assets_;
  game::Game* game_ = nullptr;
  std::vector<uint8_t> scoreBefore_;
  std::vector<Moment> moments_;
};

enum class CloseBy { EscKey, CloseBox, SessionEnd };

class ShutdownTest : public ::testing::TestWithParam<CloseBy> {};

TEST_P(ShutdownTest, ReleasesThenShowsTheCursorThenWritesTheScorePicture) {
  AssetCopy assets;
  platform::HeadlessOptions options;
  options.programFolder = assets.Folder();
  RecordingServices services(options, assets);
  game::Game g(services);
  shell::OpenMainWindow(g);
  services.Watch(g);
  // Differs from the stored score, so that writing the picture changes the file's bytes and the
  // snapshots can tell before from after.
  g.hallOfFame.ScoreData[0] = "4242";

  // Handles the release lists will free: everything listed, less the first mask of each
  // sprite set (deleted when the set was built) and null entries.
  int32_t listedBitmaps = 0;
  for (const gdi::HGdiObj object : g.drawing.GdiObjectList) {
    gdi::BitmapInfo info;
    // Pens, brushes and bitmaps already deleted give no bitmap info and so add nothing; only live
    // bitmaps are counted.
    listedBitmaps += gdi::GetBitmapInfo(object, info) ? 1 : 0;
  }
  const gdi::HandleCounts before = gdi::CountLiveHandles();

  // The key and the close box only queue an event, which DoEvents handles below; the end of the
  // session unloads the form directly.
  switch (GetParam()) {
    case CloseBy::EscKey:
      services.TapKey(platform::kVkEscape);
      break;
    case CloseBy::CloseBox:
      services.CloseWindow(*g.shell.U1);
      break;
    case CloseBy::SessionEnd:
      break;
  }
  int exitCode = -1;
  // Ending the program arrives here as an exception. The exit code starts at -1, so a shutdown
  // that never reaches its end fails the check for 0.
  try {
    if (GetParam() == CloseBy::SessionEnd) {
      g.shell.U1->Unload();
    } else {
      services.Desktop().DoEvents();
    }
  } catch (const platform::ProgramEnded& ended) {
    exitCode = ended.exitCode;
  }
  EXPECT_EQ(exitCode, 0);

  const std::vector<Moment>& m = services.Moments();
  // Stops the test on any other number of steps, since the entries are indexed below.
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].what, "close all");
  EXPECT_EQ(m[1].what, "show cursor");
  EXPECT_EQ(m[2].what, "end");
  // By the time the sounds close, the window's DC and both lists are released: the DCs first,
  // or the bitmaps still selected into them could not have been deleted.
  EXPECT_TRUE(m[0].listsEmpty);
  EXPECT_TRUE(m[0].screenDcReleased);
  EXPECT_EQ(m[0].live.pens, before.pens - 5);
  EXPECT_EQ(m[0].live.brushes, before.brushes - 4);
  // A deleted DC takes its own 1 x 1 bitmap with it.
  EXPECT_EQ(m[0].live.bitmaps, before.bitmaps - listedBitmaps - (before.dcs - m[0].live.dcs));
  EXPECT_LT(m[0].live.dcs, before.dcs);
  // The file is unchanged when the sounds close and when the cursor is shown, but changed at the
  // end, so the picture is written between the last two steps.
  EXPECT_TRUE(m[0].scoreFileAsBefore);
  EXPECT_TRUE(m[1].scoreFileAsBefore);
  EXPECT_FALSE(m[2].scoreFileAsBefore);
  EXPECT_EQ(SavedHighScore(assets), "4242");
}

TEST(ShutdownFailures, AStepThatFailsIsSaidAndTheStepsAfterItStillRun) {
  AssetCopy assets;
  platform::HeadlessOptions options;
  options.programFolder = assets.Folder();
  shelltest::BreakingServices services(options);
  // Breaks a step in the middle of shutdown, so that the cursor and the score picture, which come
  // later, show whether the rest still runs.
  services.breakOn = "close all";
  game::Game g(services);
  shell::OpenMainWindow(g);
  g.hallOfFame.ScoreData[0] = "4242";
  // Takes the cursor counter from 0 to -1; the 0 expected at the end can come only from the
  // shutdown's own show call.
  services.ShowCursor(false);
  int exitCode = -1;
  testing::internal::CaptureStderr();
  try {
    g.shell.U1->Unload();
  } catch (const platform::ProgramEnded& ended) {
    exitCode = ended.exitCode;
  }
  // The line names the failed step and carries the exception's text. The exact match also rules
  // out any other output on stderr.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            std::string(platform::ProgramName()) +
                ": shutting down: closing the sounds failed: the sound service broke\n");
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(services.CursorCounter(), 0);
  EXPECT_EQ(SavedHighScore(assets), "4242");
}

INSTANTIATE_TEST_SUITE_P(Closes, ShutdownTest,
                         ::testing::Values(CloseBy::EscKey, CloseBy::CloseBox,
                                           CloseBy::SessionEnd));

}  // namespace
