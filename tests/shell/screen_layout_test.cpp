// The screen set-up: the play area and the panel against the right edge at two screen scales,
// the panel's design state before the first game, later activations and the credit label.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "drawing/drawing_state.h"
#include "platform/ui/desktop.h"
#include "runner/game_runner.h"
#include "shell/credit_link.h"
#include "shell/shell_test_support.h"
#include "support/temp_folder.h"

namespace {

using testsupport::AssetCopy;

// Sets the screen scale. An inch has 1440 twips, so 96 dpi means 15 twips per pixel and 120 dpi
// means 12.
runner::RunOptions OptionsAt(const AssetCopy& assets, int32_t dpi) {
  runner::RunOptions options = shelltest::OptionsFor(assets);
  options.dpi = dpi;
  return options;
}

// The side panel in twips: the controls of a row, each one's distance k of its Left from the
// window's right edge, and the Top and size they share.
struct PanelRow {
  // Runs parallel to k: names[i] sits k[i] twips from the right edge. The test checks that the two
  // lengths agree before it indexes them.
  std::vector<const char*> names;
  std::vector<float> k;
  float top;
  float width;
  float height;
};

// The three weapon blocks repeat 700 twips apart, with captions at 830, 1530 and 2230 and bars 270
// below. Five labels of 480 lie over each bar of 2400: the first starts with the bar at 2960 and
// the last, at 1040, ends with it at 560. Names do not follow position; Label26 lies left of
// Label25.
const PanelRow kPanelRows[] = {
    {{"J1", "J2", "J3", "J4", "J5"}, {3000, 2500, 2000, 1500, 1000}, 210, 480, 510},
    {{"Cur"}, {3020}, 800, 2520, 700},
    {{"Label43"}, {2900}, 830, 900, 300},
    {{"Label40"}, {1500}, 830, 690, 300},
    {{"LV0"}, {850}, 830, 300, 300},
    {{"bar0"}, {2960}, 1100, 2400, 270},
    {{"Label20", "Label21", "Label22", "Label23", "Label24"},
     {2960, 2480, 2000, 1520, 1040},
     1100,
     480,
     270},
    {{"Label13"}, {2900}, 1530, 855, 255},
    {{"Label12"}, {1500}, 1530, 690, 300},
    {{"LV1"}, {850}, 1530, 300, 300},
    {{"bar1"}, {2960}, 1800, 2400, 270},
    {{"Label26", "Label25", "Label27", "Label28", "Label29"},
     {2960, 2480, 2000, 1520, 1040},
     1800,
     480,
     270},
    {{"Label18"}, {2900}, 2230, 855, 255},
    {{"Label17"}, {1500}, 2230, 690, 255},
    {{"LV2"}, {850}, 2230, 300, 300},
    {{"bar2"}, {2960}, 2500, 2400, 270},
    {{"Label31", "Label30", "Label32", "Label33", "Label34"},
     {2960, 2480, 2000, 1520, 1040},
     2500,
     480,
     270},
    {{"Label9"}, {2960}, 3000, 1300, 375},
    {{"Label10"}, {1590}, 3000, 990, 255},
    {{"Label8"}, {3000}, 3420, 1300, 255},
    {{"Frame2"}, {1620}, 3270, 1110, 495},
    {{"Frame3"}, {3000}, 3840, 2500, 1650},
    {{"Frame1"}, {3000}, 5600, 2500, 4000},
};

TEST(ScreenLayout, FullHdAtFifteenTwipsPerPixel) {
  AssetCopy assets;
  runner::GameRunner game(OptionsAt(assets, 96));
  ASSERT_TRUE(game.Start());
  const shell::ShellState& sh = game.Game().shell;
  const ui::Form& u1 = *sh.U1;
  // 1920 pixels at 15 twips each.
  EXPECT_EQ(u1.Width(), 28800.0f);
  EXPECT_EQ(sh.PlayWidth, 1701);
  EXPECT_EQ(sh.PlayHeight, 1080);
  EXPECT_TRUE(u1.KeyPreview());

  const ui::PixelRect picture1 = sh.Picture1->PixelBounds();
  // The picture starts 8 pixels left of the window and is 1710 wide, so it ends at 1702, just
  // beyond the play area's 1701.
  EXPECT_EQ(picture1.x, -8);
  EXPECT_EQ(picture1.w, 1710);
  EXPECT_EQ(picture1.h, 1080);
  EXPECT_EQ(sh.Picture1->Top(), 0.0f);
  for (const ui::PictureBox* box : {sh.Picture2, sh.Picture3}) {
    EXPECT_EQ(box->Left(), 0.0f);
    EXPECT_EQ(box->Width(), sh.Picture1->Width());
    EXPECT_EQ(box->Height(), sh.Picture1->Height());
  }
  // The control's size is in twips, but the surface behind it must have the matching pixel size:
  // 25650 / 15 = 1710.
  gdi::BitmapInfo backBuffer;
  ASSERT_TRUE(gdi::GetBitmapInfo(sh.Picture2->Bitmap(), backBuffer));
  EXPECT_EQ(backBuffer.width, 1710);
  EXPECT_EQ(backBuffer.height, 1080);

  // Every panel control sits k twips left of the right edge, at its design top and size.
  for (const PanelRow& row : kPanelRows) {
    ASSERT_EQ(row.names.size(), row.k.size());
    for (size_t i = 0; i < row.names.size(); ++i) {
      const char* name = row.names[i];
      const ui::Control* control = u1.FindControl(name);
      // Stops the test here, since the checks below dereference the control.
      ASSERT_NE(control, nullptr) << name;
      // Exact comparison works because these are whole twips, which a float holds without
      // rounding.
      EXPECT_EQ(u1.Width() - control->Left(), row.k[i]) << name;
      EXPECT_EQ(control->Top(), row.top) << name;
      EXPECT_EQ(control->Width(), row.width) << name;
      EXPECT_EQ(control->Height(), row.height) << name;
    }
  }
  // The same rule in pixels: 3000 twips / 15 = 200 from the right edge.
  EXPECT_EQ(u1.FindControl("J1")->PixelBounds().x, 1920 - 200);
}

// The play area is measured in pixels and stays 1701 wide at either scale, while the picture gives
// up a fixed 3150 twips to the panel, which is more pixels when a pixel has fewer twips.
TEST(ScreenLayout, AtTwelveTwipsPerPixelThePictureIsNarrowerThanThePlayArea) {
  AssetCopy assets;
  runner::GameRunner game(OptionsAt(assets, 120));
  ASSERT_TRUE(game.Start());
  const shell::ShellState& sh = game.Game().shell;
  EXPECT_EQ(sh.U1->Width(), 23040.0f);
  EXPECT_EQ(sh.PlayWidth, 1701);
  EXPECT_EQ(sh.PlayHeight, 1080);
  EXPECT_EQ(sh.Picture1->Width(), 23040.0f - 3150.0f);
  // 19890 / 12 = 1657.5, taken as 1658 pixels, which leaves 43 columns of the play area outside
  // the picture.
  EXPECT_EQ(sh.PlayWidth - sh.Picture1->PixelBounds().w, 43);
  EXPECT_EQ(sh.U1->Width() - sh.U1->FindControl("Cur")->Left(), 3020.0f);
}

TEST(ScreenLayout, BeforeTheFirstGameThePanelShowsItsDesignState) {
  AssetCopy assets;
  runner::GameRunner game(OptionsAt(assets, 96));
  ASSERT_TRUE(game.Start());
  const game::Game& g = game.Game();
  const shell::ShellState& sh = g.shell;
  EXPECT_FALSE(sh.Picture1->Visible());
  EXPECT_TRUE(sh.U1->FindControl("Image1")->Shown());
  for (size_t w = 0; w < 3; ++w) {
    // The design caption is a full-width five, not the ASCII digit that the respawn step writes,
    // so this also shows that no game code has set the label yet.
    EXPECT_EQ(sh.LevelLabel[w]->Caption(), "５");
    EXPECT_EQ(sh.GaugeBar[w]->Width(), 2400.0f);
  }
  // Icons count from 1, so slot 0 is not looked at.
  for (size_t i = 1; i <= 5; ++i) {
    EXPECT_TRUE(sh.LifeIcon[i]->Shown()) << i;
  }
  EXPECT_EQ(sh.scr->Caption(), "0");
  EXPECT_TRUE(sh.scr->Shown());
  // Entry 0 of the table is the high score; entries 1 to 3 are the names for Win1Name to Win3Name.
  EXPECT_EQ(sh.Label10->Caption(), g.hallOfFame.ScoreData[0]);
  for (int i = 1; i <= 3; ++i) {
    const auto* name = sh.U1->Find<ui::Label>("Win" + std::to_string(i) + "Name");
    EXPECT_EQ(name->Caption(), g.hallOfFame.ScoreData[static_cast<size_t>(i)]);
    EXPECT_TRUE(name->Shown());
  }
  EXPECT_TRUE(sh.U1->FindControl("Label11")->Shown());
}

TEST(ScreenLayout, LaterActivationsRefreshTheLabelsAndMakeNoNewSurfaces) {
  AssetCopy assets;
  runner::GameRunner game(OptionsAt(assets, 96));
  ASSERT_TRUE(game.Start());
  game::Game& g = game.Game();
  // Sizes, live handle counts and one handle are noted before the second activation. The live
  // counts would also catch a surface that was created but never put on a list.
  const size_t dcs = g.drawing.DCList.size();
  const size_t objects = g.drawing.GdiObjectList.size();
  const gdi::HandleCounts live = gdi::CountLiveHandles();
  const gdi::Hdc background = g.shell.BackgroundDC;

  // Changed only in memory, so the labels can show these values only if the activation reads the
  // table again.
  g.hallOfFame.ScoreData = {"98765", "C", "B", "A"};
  // Another form of ours shown and hidden: the main form becomes active again.
  ui::Form& other = game.Services().Desktop().CreateForm("Other");
  other.Show();
  other.Hide();
  // Without the main form active again no second activation has taken place, and the checks below
  // would prove nothing.
  ASSERT_EQ(game.Services().Desktop().ActiveForm(), g.shell.U1);

  EXPECT_EQ(g.shell.Label10->Caption(), "98765");
  EXPECT_EQ(g.shell.U1->Find<ui::Label>("Win1Name")->Caption(), "C");
  EXPECT_EQ(g.shell.U1->Find<ui::Label>("Win3Name")->Caption(), "A");
  EXPECT_EQ(g.drawing.DCList.size(), dcs);
  EXPECT_EQ(g.drawing.GdiObjectList.size(), objects);
  EXPECT_EQ(gdi::CountLiveHandles().dcs, live.dcs);
  EXPECT_EQ(gdi::CountLiveHandles().bitmaps, live.bitmaps);
  EXPECT_EQ(g.shell.BackgroundDC, background);
}

TEST(ScreenLayout, AShortScoreTableShowsMissingEntriesEmpty) {
  AssetCopy assets;
  runner::GameRunner game(OptionsAt(assets, 96));
  ASSERT_TRUE(game.Start());
  game::Game& g = game.Game();
  // Only the high score is left, so the name labels ask for entries beyond the end of the table;
  // they must come out empty instead of reading past it or keeping the old names.
  g.hallOfFame.ScoreData = {"5"};
  ui::Form& other = game.Services().Desktop().CreateForm("Other");
  other.Show();
  other.Hide();
  EXPECT_EQ(g.shell.Label10->Caption(), "5");
  EXPECT_EQ(g.shell.U1->Find<ui::Label>("Win2Name")->Caption(), "");
}

TEST(CreditLabel, ClickOpensTheReadmeShippedBesideTheProgram) {
  AssetCopy assets;
  runner::GameRunner game(OptionsAt(assets, 96));
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.Services().Click(*game.Game().shell.U1, "Label11"));
  // The click is handled when the event queue is run, so the opened address can be checked only
  // after this.
  game.Services().Desktop().DoEvents();
  ASSERT_EQ(game.Services().OpenedUrls().size(), 1u);
  EXPECT_EQ(game.Services().OpenedUrls()[0], shell::FileAddress(assets.Folder() + "README.md"));
  // The build lays the page beside the game.
  EXPECT_TRUE(std::filesystem::exists(testsupport::RuntimeDir() + "README.md"));
}

}  // namespace
