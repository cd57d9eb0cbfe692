/*
 * Checks platform services whose clock and keys are moved by the test itself. The first tests call
 * the services directly: time passes by Sleep, and sound commands, message boxes and opened
 * addresses are kept in lists to read back. The Screen tests build forms on the services' desktop,
 * show them and examine pixels of a screenshot. Form positions are in units of 1/15 pixel at 96
 * dots per inch, so 1500 is pixel 100.
 */
#include "platform/headless/headless_services.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/ui/desktop.h"
#include "support/test_bmp_folder.h"

namespace {

using platform::HeadlessServices;

TEST(HeadlessClock, SleepAdvancesTheTickCountWhichWrapsAt32Bits) {
  HeadlessServices services({1920, 1080, 96, 0xFFFFFFF0u});
  EXPECT_EQ(services.GetTickCount(), 0xFFFFFFF0u);
  // 0xFFFFFFF0 + 14 is 0xFFFFFFFE; 20 more pass 2^32 and leave 18. Unsigned subtraction still
  // gives 14 + 20 = 34 across the wrap.
  services.Sleep(14);
  EXPECT_EQ(services.GetTickCount(), 0xFFFFFFFEu);
  services.Sleep(20);
  EXPECT_EQ(services.GetTickCount(), 18u);
  // Elapsed time over the wrap, as the frame pacing takes it.
  EXPECT_EQ(services.GetTickCount() - 0xFFFFFFF0u, 34u);
}

// Bit 0 reports a press since the last poll and is cleared by reading; the top bit reports that
// the key is down now. A tap leaves only bit 0, while a held key gives 0x8001 once and 0x8000
// after that.
TEST(HeadlessKeys, PollingSeesTapsAndHeldKeys) {
  HeadlessServices services;
  services.TapKey(platform::kVkZ);  // down and up before the poll
  EXPECT_EQ(services.GetAsyncKeyState(platform::kVkZ), 1);
  EXPECT_EQ(services.GetAsyncKeyState(platform::kVkZ), 0);
  services.PressKey(platform::kVkLeft);
  EXPECT_EQ(services.GetAsyncKeyState(platform::kVkLeft), static_cast<int16_t>(0x8001));
  EXPECT_EQ(services.GetAsyncKeyState(platform::kVkLeft), static_cast<int16_t>(0x8000));
  services.ReleaseKey(platform::kVkLeft);
  EXPECT_EQ(services.GetAsyncKeyState(platform::kVkLeft), 0);
}

TEST(HeadlessRecords, SoundCommandsAreRecordedAndSucceed) {
  HeadlessServices services;
  EXPECT_EQ(services.SendSoundCommand("Open \"/x/se/SE_Gat.wav\" alias 2_0"), 0u);
  EXPECT_EQ(services.SendSoundCommand("Play 2_0 from 0"), 0u);
  EXPECT_EQ(services.SoundCommands(),
            (std::vector<std::string>{"Open \"/x/se/SE_Gat.wav\" alias 2_0", "Play 2_0 from 0"}));
  services.ClearSoundCommands();
  EXPECT_TRUE(services.SoundCommands().empty());
}

// The call returns with nobody there to press a button, and the text is kept as given, Japanese
// characters and line break included.
TEST(HeadlessRecords, MessageBoxIsRecordedAndReturns) {
  HeadlessServices services;
  services.Desktop().MessageBox("/game/bmp/tokuten.bmp が見つかりません｡ \r\nもしくは", "Quillon");
  ASSERT_EQ(services.MessageBoxes().size(), 1u);
  EXPECT_EQ(services.MessageBoxes()[0].caption, "Quillon");
  EXPECT_EQ(services.MessageBoxes()[0].text,
            "/game/bmp/tokuten.bmp が見つかりません｡ \r\nもしくは");
}

// The counter starts at 0 and the cursor shows while it is not negative, so two hides need two
// shows: -1, -2, -1, 0.
TEST(HeadlessRecords, CursorCounterAndAddresses) {
  HeadlessServices services;
  EXPECT_EQ(services.ShowCursor(false), -1);
  EXPECT_FALSE(services.CursorVisible());
  EXPECT_EQ(services.ShowCursor(false), -2);
  EXPECT_EQ(services.ShowCursor(true), -1);
  EXPECT_FALSE(services.CursorVisible());
  EXPECT_EQ(services.ShowCursor(true), 0);
  EXPECT_TRUE(services.CursorVisible());
  services.OpenUrl("https://example.org/quillon");
  EXPECT_EQ(services.OpenedUrls(), (std::vector<std::string>{"https://example.org/quillon"}));
}

// EndProgram leaves by throwing, which runs the destructors on the way out; if it returned like a
// plain call, control would arrive at FAIL.
TEST(HeadlessServicesTest, EndProgramUnwindsWithTheExitCode) {
  HeadlessServices services;
  try {
    services.EndProgram(3);
  } catch (const platform::ProgramEnded& ended) {
    EXPECT_EQ(ended.exitCode, 3);
    return;
  }
  FAIL();
}

TEST(HeadlessServicesTest, FilesAndProgramFolder) {
  const testsupport::TestBmpFolder programFolder("quillon_hs_");
  const std::filesystem::path& folder = programFolder.Path();
  std::filesystem::create_directories(folder / "bmp");
  std::ofstream(folder / "bmp" / "BG.bmp") << "x";
  platform::HeadlessOptions options;
  // The folder ends in a slash because file names are appended to it directly.
  options.programFolder = folder.string() + "/";
  HeadlessServices services(options);
  EXPECT_EQ(services.ProgramFolder(), folder.string() + "/");
  EXPECT_TRUE(services.FileExists(services.ProgramFolder() + "bmp/BG.bmp"));
  EXPECT_FALSE(services.FileExists(services.ProgramFolder() + "bmp/bk1.bmp"));
  EXPECT_FALSE(services.FileExists(services.ProgramFolder() + "bmp"));  // a folder is no file
}

// ---- What the screen shows ---------------------------------------------------------------------

class Screen : public testing::Test {
 protected:
  Screen() {
    main.SetBorderStyle(ui::FormBorderStyle::None);
    main.SetWindowState(ui::WindowState::Maximized);
    main.SetBackColor(0x404040);
  }
  // Pixels of the rectangle that differ from `background`.
  static int CountDiffering(const platform::RgbImage& image, const ui::PixelRect& r,
                            uint32_t background) {
    int count = 0;
    // The right and bottom edges are exclusive, so neighbouring rectangles share no pixels.
    for (int32_t y = r.y; y < r.y + r.h; ++y)
      for (int32_t x = r.x; x < r.x + r.w; ++x)
        if (image.At(x, y) != background) ++count;
    return count;
  }

  // Members are built in this order: main's initialiser calls into services, and the constructor
  // body then uses main.
  HeadlessServices services{{640, 480, 96}};
  ui::Form& main = services.Desktop().CreateForm("U1");
};

TEST_F(Screen, ShowsTheFormWithItsJapaneseLabelAndRefreshedPicture) {
  // At 15 units to the pixel the label covers 120 x 20 pixels from (400, 20), and the picture 100
  // x 100 from the corner.
  ui::Label& label = main.AddLabel("Label7", 6000, 300, 1800, 300);
  label.SetCaption("勝者の名前");
  label.SetBackStyle(ui::BackStyle::Transparent);
  label.SetForeColor(0xFFFFFF);
  label.SetFont(ui::FontSpec{"MS UI Gothic", 12, true, false, 128});
  ui::PictureBox& picture = main.AddPictureBox("Picture1", 0, 0, 1500, 1500);
  picture.SetBorderStyle(ui::BorderStyle::None);
  picture.SetBackColor(0x000000);
  gdi::SetPixel(picture.Hdc(), 10, 20, 0x0000FF);
  // This box would cover rows 200 to 299, so its green would show at (50, 250) if hiding failed.
  ui::PictureBox& hidden = main.AddPictureBox("Picture2", 0, 3000, 1500, 1500);
  hidden.SetVisible(false);
  hidden.SetBackColor(0x00FF00);
  main.Show();
  picture.Refresh();

  const platform::RgbImage shot = services.Screenshot();
  ASSERT_EQ(shot.width, 640);
  ASSERT_EQ(shot.height, 480);
  EXPECT_EQ(shot.At(10, 20), 0x0000FFu);
  EXPECT_EQ(shot.At(11, 20), 0x000000u);
  EXPECT_EQ(shot.At(50, 250), 0x404040u);  // the hidden box does not show
  const ui::PixelRect text = label.PixelBounds();
  const int inked = CountDiffering(shot, text, 0x404040);
  // Too few changed pixels mean missing glyphs; half of the 2400 or more mean filled boxes in
  // their place.
  EXPECT_GT(inked, 60) << "the caption drew no glyphs";
  EXPECT_LT(inked, text.w * text.h / 2) << "the caption drew solid boxes";
  EXPECT_EQ(CountDiffering(shot, ui::PixelRect{text.x + text.w, text.y, 40, text.h}, 0x404040), 0);
}

TEST_F(Screen, LabelsDrawBordersAlignmentAndOpaqueBacks) {
  ui::Label& box = main.AddLabel("Label20", 1500, 1500, 480, 270);
  box.SetBackStyle(ui::BackStyle::Transparent);
  box.SetBorderStyle(ui::BorderStyle::FixedSingle);
  box.SetForeColor(0xC0C0FF);
  ui::Label& gauge = main.AddLabel("bar0", 3000, 1500, 480, 270);
  gauge.SetBackColor(0xC0C0FF);
  ui::Label& right = main.AddLabel("Label10", 4500, 1500, 990, 255);
  right.SetCaption("0");
  right.SetBackStyle(ui::BackStyle::Transparent);
  right.SetForeColor(0xFFFFFF);
  right.SetAlignment(ui::Alignment::Right);
  main.Show();
  const platform::RgbImage shot = services.Screenshot();
  // The border takes the label's text colour and lies inside its bounds: the first and last pixels
  // are checked, and the middle shows the form.
  const ui::PixelRect b = box.PixelBounds();
  EXPECT_EQ(shot.At(b.x, b.y), 0xC0C0FFu);
  EXPECT_EQ(shot.At(b.x + b.w - 1, b.y + b.h - 1), 0xC0C0FFu);
  EXPECT_EQ(shot.At(b.x + b.w / 2, b.y + b.h / 2), 0x404040u);  // outline only
  // This label sets no back style and is opaque by default, so its back colour fills the whole
  // rectangle.
  const ui::PixelRect g = gauge.PixelBounds();
  EXPECT_EQ(CountDiffering(shot, g, 0xC0C0FF), 0);
  const ui::PixelRect r = right.PixelBounds();
  // The single digit must sit wholly in the right half of the 66 pixels.
  EXPECT_EQ(CountDiffering(shot, ui::PixelRect{r.x, r.y, r.w / 2, r.h}, 0x404040), 0);
  EXPECT_GT(CountDiffering(shot, ui::PixelRect{r.x + r.w / 2, r.y, r.w / 2, r.h}, 0x404040), 0);
}

TEST_F(Screen, AOneLineLabelKeepsItsWholeTextATallerOneWraps) {
  const ui::FontSpec font{"ＭＳ Ｐゴシック", 11.25f, false, false, 128};
  // Both labels are 40 pixels wide, but one is 17 high and the other 60, so only the second has
  // room for further lines.
  ui::Label& line = main.AddLabel("Label1", 1500, 1500, 600, 255);
  ui::Label& tall = main.AddLabel("Label2", 1500, 3000, 600, 900);
  for (ui::Label* label : {&line, &tall}) {
    label->SetCaption("Please Input Your Name");
    label->SetFont(font);
    label->SetForeColor(0xFFFFFF);
    label->SetBackStyle(ui::BackStyle::Transparent);
  }
  main.Show();
  const platform::RgbImage shot = services.Screenshot();
  const ui::PixelRect l = line.PixelBounds();
  // The words past the label's width still show, to its right, on its one line.
  EXPECT_GT(CountDiffering(shot, ui::PixelRect{l.x + l.w, l.y, 100, l.h}, 0x404040), 20);
  const ui::PixelRect t = tall.PixelBounds();
  EXPECT_EQ(CountDiffering(shot, ui::PixelRect{t.x + t.w, t.y, 100, t.h}, 0x404040), 0);
  // Ink in the strip 20 to 39 pixels below the top comes from a later line, which shows that the
  // text wrapped.
  EXPECT_GT(CountDiffering(shot, ui::PixelRect{t.x, t.y + 20, t.w, 20}, 0x404040), 20);
}

TEST_F(Screen, ADialogShowsOverTheMainFormInItsPlace) {
  ui::Form& dialog = services.Desktop().CreateForm("U2");
  dialog.SetBorderStyle(ui::FormBorderStyle::FixedDialog);
  dialog.SetCaption("Winner's Name Input");
  dialog.SetClientSize(3000, 1500);
  dialog.SetBackColor(0x00FFFF);
  // Width and Height are passed back unchanged, so only the place moves and the client area keeps
  // its 200 x 100 pixels.
  dialog.Move(1500, 1500, dialog.Width(), dialog.Height());
  main.Show();
  dialog.Show();
  const platform::RgbImage shot = services.Screenshot();
  const ui::PixelRect outer = dialog.OuterPixels();
  EXPECT_EQ(outer.x, 100);
  const int32_t clientX = outer.x + dialog.FrameLeftPixels();
  const int32_t clientY = outer.y + dialog.FrameTopPixels();
  EXPECT_EQ(shot.At(clientX, clientY), 0x00FFFFu);
  EXPECT_EQ(shot.At(clientX + 199, clientY + 99), 0x00FFFFu);
  EXPECT_NE(shot.At(clientX + 5, outer.y + 5), 0x404040u);  // its title bar
  EXPECT_EQ(shot.At(10, 10), 0x404040u);
  // The main form clicked: it becomes the active form, and the dialog stays over it.
  services.ClickAt(main, 10, 10);
  services.Desktop().DoEvents();
  EXPECT_EQ(services.Desktop().ActiveForm(), &main);
  EXPECT_EQ(services.Screenshot().At(clientX, clientY), 0x00FFFFu);
  dialog.Hide();
  EXPECT_EQ(services.Screenshot().At(clientX, clientY), 0x404040u);
}

TEST_F(Screen, SavesABmpOfTheScreen) {
  main.Show();
  const testsupport::TestBmpFolder folder("quillon_hs_");
  const std::string path = (folder.Path() / "shot.bmp").string();
  ASSERT_TRUE(services.Screenshot().SaveBmp(path));
  // 54 bytes of headers, then 480 rows of 640 * 3 = 1920 bytes; 1920 is a multiple of 4, so BMP
  // adds no padding.
  EXPECT_EQ(std::filesystem::file_size(path), 54u + 640u * 3u * 480u);
  const gdi::HBitmap loaded = gdi::LoadImageFromFile(path);
  ASSERT_NE(loaded, gdi::kNullHandle);
  const gdi::Hdc dc = gdi::CreateCompatibleDC(0);
  gdi::SelectObject(dc, loaded);
  EXPECT_EQ(gdi::GetPixel(dc, 639, 479), 0x404040u);
  gdi::DeleteDC(dc);
  gdi::DeleteObject(loaded);
}

}  // namespace
