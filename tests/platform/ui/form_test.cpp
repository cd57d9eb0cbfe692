/*
 * Checks forms and their controls on a headless desktop built from a screen size and a dpi. Sizes
 * and positions go in as twips while the pixel rectangles come out in pixels, so at 96 dpi the two
 * sides of a check differ by a factor of 15. The first tests cover conversion, lookup, frames,
 * picture bitmaps and the load and unload cycle. The next toggle the caption and compare the outer
 * size with the client size, and the last look at which rectangles of a window were drawn again.
 * Forms and controls are held by reference or pointer, so the services they come from must outlive
 * their use.
 */
#include "platform/ui/form.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/title_bar.h"
#include "platform/headless/headless_services.h"
#include "platform/ui/desktop.h"

namespace {

// twipsPerPixel is 1440 twips to the inch divided by the dpi: 15 at 96 dpi and 12 at 120.
struct ScreenCase {
  int32_t dpi;
  float twipsPerPixel;
  int32_t width;
  int32_t height;
};

class Twips : public testing::TestWithParam<ScreenCase> {};

TEST_P(Twips, FollowTheDisplayDpi) {
  const ScreenCase& c = GetParam();
  // The services take width, height, dpi, while ScreenCase starts with the dpi, so the fields are
  // passed by name.
  platform::HeadlessServices services({c.width, c.height, c.dpi});
  ui::Desktop& desktop = services.Desktop();
  EXPECT_EQ(desktop.TwipsPerPixelX(), c.twipsPerPixel);
  EXPECT_EQ(desktop.TwipsPerPixelY(), c.twipsPerPixel);

  ui::Form& form = desktop.CreateForm("U1");
  form.SetBorderStyle(ui::FormBorderStyle::None);
  form.SetWindowState(ui::WindowState::Maximized);
  // A maximized form without a border is as large as the screen: 1920 pixels at 15 twips give
  // 28800.
  EXPECT_EQ(form.Width(), static_cast<float>(c.width) * c.twipsPerPixel);
  EXPECT_EQ(form.Height(), static_cast<float>(c.height) * c.twipsPerPixel);
  // The play area as the screen set-up computes it.
  EXPECT_EQ(std::nearbyint(form.Width() / desktop.TwipsPerPixelX() - 219), c.width - 219);

  // A control 3000 twips left of the right edge, 480 x 510 twips.
  ui::Image& icon = form.AddImage("J1", 0, 210);
  // AddImage was given a position but no size, so this call sets both. At 96 dpi the image lands
  // at x 1720 and measures 32 x 34 pixels.
  icon.Move(form.Width() - 3000, 210, 480, 510);
  const ui::PixelRect bounds = icon.PixelBounds();
  EXPECT_EQ(bounds.x, c.width - static_cast<int32_t>(std::nearbyint(3000 / c.twipsPerPixel)));
  EXPECT_EQ(bounds.w, static_cast<int32_t>(std::nearbyint(480 / c.twipsPerPixel)));
  // At 120 dpi 510 twips are 42.5 pixels. nearbyint rounds a half to the even neighbour by
  // default, so 42 is expected, and rounding halves up would fail here.
  EXPECT_EQ(bounds.h, static_cast<int32_t>(std::nearbyint(510 / c.twipsPerPixel)));
}

INSTANTIATE_TEST_SUITE_P(Screens, Twips,
                         testing::Values(ScreenCase{96, 15.0f, 1920, 1080},
                                         ScreenCase{120, 12.0f, 1920, 1080},
                                         ScreenCase{96, 15.0f, 1280, 1024}),
                         [](const testing::TestParamInfo<ScreenCase>& param) {
                           // Dpi and width together keep the names apart, as in 96dpi1920 and
                           // 96dpi1280; gtest refuses duplicate names within a suite.
                           return std::to_string(param.param.dpi) + "dpi" +
                                  std::to_string(param.param.width);
                         });

class FormTest : public testing::Test {
 protected:
  platform::HeadlessServices services{{1920, 1080, 96}};
  ui::Desktop& desktop = services.Desktop();
};

TEST_F(FormTest, ControlLookupIgnoresLetterCase) {
  ui::Form& form = desktop.CreateForm("U1");
  ui::Label& level = form.AddLabel("LV0", 0, 0, 300, 300);
  ui::Label& bar = form.AddLabel("bar0", 0, 0, 2400, 270);
  ui::Frame& frame = form.AddFrame("Frame1", 0, 0, 2500, 4000);
  ui::Label& credit = form.AddLabel("Label11", 480, 3620, 1800, 300, &frame);
  EXPECT_EQ(form.FindControl("Lv0"), &level);
  EXPECT_EQ(form.FindControl("Bar0"), &bar);
  EXPECT_EQ(form.FindControl("LABEL11"), &credit);  // inside a frame too
  EXPECT_EQ(form.FindControl("Lv3"), nullptr);
  // A leading part of a name is not a match, even though LV0 begins with it.
  EXPECT_EQ(form.FindControl("Lv"), nullptr);
  EXPECT_EQ(form.Find<ui::Label>("lv0"), &level);
  // The name exists but belongs to a Label, so the typed lookup gives null instead of a control of
  // the wrong type.
  EXPECT_EQ(form.Find<ui::PictureBox>("lv0"), nullptr);
  EXPECT_EQ(desktop.FindForm("u1"), &form);
  EXPECT_EQ(credit.Container(), &frame);
}

TEST_F(FormTest, ControlsInAFrameAreHiddenWithIt) {
  ui::Form& form = desktop.CreateForm("U1");
  ui::Frame& frame = form.AddFrame("Frame2", 1500, 3000, 1110, 495);
  ui::Label& score = form.AddLabel("scr", 30, 180, 990, 270, &frame);
  form.Show();
  EXPECT_TRUE(score.Shown());
  // Placed relative to the frame.
  EXPECT_EQ(score.PixelBounds().x, 100 + 2);
  // The frame's top of 3000 twips is 200 pixels and the label's 180 is 12 more; the frame's border
  // adds nothing.
  EXPECT_EQ(score.PixelBounds().y, 200 + 12);
  frame.SetVisible(false);
  // Visible is the label's own setting and survives the frame's change, while Shown also depends
  // on the container.
  EXPECT_TRUE(score.Visible());
  EXPECT_FALSE(score.Shown());
}

TEST_F(FormTest, PictureBoxImageIsAScreenFormatBitmapOfTheBoxSize) {
  ui::Form& form = desktop.CreateForm("U1");
  ui::PictureBox& box = form.AddPictureBox("Picture1", -120, 0, 25650, 16200);
  box.SetBorderStyle(ui::BorderStyle::None);
  // The colour reaches the DC's background colour and the bitmap's pixels. The pixel read below,
  // (1709, 1079), is the last corner of a 1710 x 1080 bitmap.
  box.SetBackColor(0x404040);
  gdi::BitmapInfo info;
  ASSERT_TRUE(gdi::GetBitmapInfo(gdi::GetCurrentBitmap(box.Hdc()), info));
  EXPECT_EQ(info.width, 1710);
  EXPECT_EQ(info.height, 1080);
  EXPECT_EQ(info.bitsPerPixel, 32);
  EXPECT_EQ(box.PixelBounds().x, -8);
  EXPECT_EQ(gdi::GetBkColor(box.Hdc()), 0x404040u);
  EXPECT_EQ(gdi::GetPixel(box.Hdc(), 1709, 1079), 0x404040u);

  // A resize keeps the device context and what was drawn in the part that stays.
  const gdi::Hdc dc = box.Hdc();
  // A mark well inside the 1000 pixels of width that remain after the resize.
  gdi::SetPixel(dc, 5, 5, 0x00FF00);
  box.SetWidth(15000);
  // Code that holds the DC may go on using it after a resize, but the size of the bitmap has to be
  // asked for again.
  EXPECT_EQ(box.Hdc(), dc);
  ASSERT_TRUE(gdi::GetBitmapInfo(gdi::GetCurrentBitmap(dc), info));
  EXPECT_EQ(info.width, 1000);
  EXPECT_EQ(gdi::GetPixel(dc, 5, 5), 0x00FF00u);
}

TEST_F(FormTest, UnloadRestoresTheDesignButHideKeepsState) {
  ui::Form& dialog = desktop.CreateForm("U2");
  ui::TextBox& text = dialog.AddTextBox("Text1", 4080, 5840, 1935, 330);
  dialog.Show();
  // Changed after the first load, so it is state on top of the design: Hide and Show keep it,
  // while the load after an unload brings back the empty text.
  text.SetText("ACE");
  dialog.Hide();
  dialog.Show();
  EXPECT_EQ(text.Text(), "ACE");
  EXPECT_TRUE(dialog.Unload());
  EXPECT_FALSE(dialog.Loaded());
  dialog.Show();
  EXPECT_EQ(text.Text(), "");
}

TEST_F(FormTest, AControlMadeAfterTheFirstLoadKeepsItsStateOverAnUnload) {
  ui::Form& dialog = desktop.CreateForm("U2");
  dialog.Show();
  // Added when the form was already loaded, so the label is not in the design that an unload goes
  // back to, and its caption and size stay as they were set.
  ui::Label& late = dialog.AddLabel("Late", 100, 200, 300, 400);
  late.SetCaption("kept");
  dialog.Unload();
  dialog.Show();
  EXPECT_EQ(late.Caption(), "kept");
  EXPECT_EQ(late.Width(), 300);
}

TEST_F(FormTest, QueryUnloadMayKeepTheFormLoaded) {
  ui::Form& form = desktop.CreateForm("U2");
  int unloads = 0;
  bool refuse = true;
  // The handler answers through its argument: true keeps the form loaded and visible and makes
  // Unload return false.
  form.OnQueryUnload = [&](bool& cancel) { cancel = refuse; };
  form.OnUnload = [&] { ++unloads; };
  form.Show();
  EXPECT_FALSE(form.Unload());
  EXPECT_TRUE(form.Loaded());
  EXPECT_TRUE(form.Visible());
  refuse = false;
  EXPECT_TRUE(form.Unload());
  // One, not two: the refused attempt did not get as far as OnUnload.
  EXPECT_EQ(unloads, 1);
  EXPECT_FALSE(form.Visible());
}

TEST_F(FormTest, InitializeRunsOnceAndLoadAtEveryLoad) {
  ui::Form& form = desktop.CreateForm("U2");
  int initializes = 0;
  int loads = 0;
  form.OnInitialize = [&] { ++initializes; };
  form.OnLoad = [&] { ++loads; };
  // The first of the two loads. Show then finds the form loaded, and the second load comes with
  // the Show after Unload; initializing is not repeated because the form object itself stays.
  form.Hide();  // hiding an unloaded form loads it, hidden
  EXPECT_TRUE(form.Loaded());
  EXPECT_FALSE(form.Visible());
  form.Show();
  form.Unload();
  form.Show();
  EXPECT_EQ(initializes, 1);
  EXPECT_EQ(loads, 2);
}

// ---- The window-style routine -----------------------------------------------------------------

struct TitleBarCase {
  // Becomes the end of the test's name, so it is limited to characters gtest accepts there.
  const char* name;
  ui::FormBorderStyle border;
  // 0 asks for the caption to be hidden and -1 for it to be shown.
  int16_t show;
  bool changes;
  int32_t dw;  // outer size change in pixels
  int32_t dh;
};

class TitleBar : public testing::TestWithParam<TitleBarCase> {};

TEST_P(TitleBar, FlipsTheCaptionAndResizesByTheMetrics) {
  const TitleBarCase& c = GetParam();
  platform::HeadlessServices services({1920, 1080, 96});
  ui::Form& form = services.Desktop().CreateForm("F");
  form.SetBorderStyle(c.border);
  // The caption text has to be set before the toggle, because a window with neither text nor a
  // control box is left alone.
  form.SetCaption("Quillon");
  form.Move(1500, 1500, 9000, 6000);
  // Read after Move, which sets the outer size; the client area is what remains inside the frame
  // and caption.
  const float clientWidth = form.ScaleWidth();
  const float clientHeight = form.ScaleHeight();
  const uint32_t style = form.WindowStyle();
  const ui::PixelRect before = form.OuterPixels();

  drawing::ToggleTitleBar(form, c.show);

  const ui::PixelRect after = form.OuterPixels();
  EXPECT_EQ(form.WindowStyle() != style, c.changes);
  // Removing a caption from FixedSingle takes 3 pixels from each side, so 6 in width, and 23 + 6 =
  // 29 in height. Sizable loses just 2 and 23 + 2 = 25, which fits a 4-pixel frame giving way to
  // one of 3. The tool windows count the small caption of 17 instead.
  EXPECT_EQ(after.w - before.w, c.dw);
  EXPECT_EQ(after.h - before.h, c.dh);
  EXPECT_EQ(after.x, before.x);  // never moved
  EXPECT_EQ(after.y, before.y);
  // The client area keeps its size: only the frame and caption around it change.
  EXPECT_EQ(form.ScaleWidth(), clientWidth);
  EXPECT_EQ(form.ScaleHeight(), clientHeight);
}

// At 96 dpi: dialog frame 3, sizing frame 4, caption 23, small caption 17.
INSTANTIATE_TEST_SUITE_P(
    Styles, TitleBar,
    testing::Values(
        TitleBarCase{"NoneHide", ui::FormBorderStyle::None, 0, false, 0, 0},
        TitleBarCase{"NoneShowActsAsFixedSingle", ui::FormBorderStyle::None, -1, true, 6, 29},
        TitleBarCase{"FixedSingleHide", ui::FormBorderStyle::FixedSingle, 0, true, -6, -29},
        TitleBarCase{"SizableHide", ui::FormBorderStyle::Sizable, 0, true, -2, -25},
        TitleBarCase{"FixedDialogHide", ui::FormBorderStyle::FixedDialog, 0, true, 0, -23},
        TitleBarCase{"ToolWindowHide", ui::FormBorderStyle::FixedToolWindow, 0, true, -6, -23},
        TitleBarCase{"SizableToolHide", ui::FormBorderStyle::SizableToolWindow, 0, true, -2, -19},
        // The style routine flips whatever is there: show on a captioned window removes it.
        TitleBarCase{"FixedDialogShowFlipsToo", ui::FormBorderStyle::FixedDialog, -1, true, 0,
                     -23}),
    [](const testing::TestParamInfo<TitleBarCase>& param) {
      return std::string(param.param.name);
    });

TEST(TitleBarRoutine, TwiceGivesTheWindowBack) {
  platform::HeadlessServices services({1920, 1080, 96});
  ui::Form& form = services.Desktop().CreateForm("F");
  form.SetBorderStyle(ui::FormBorderStyle::Sizable);
  form.SetCaption("Quillon");
  form.Move(0, 0, 9000, 6000);
  const uint32_t style = form.WindowStyle();
  drawing::ToggleTitleBar(form, 0);
  EXPECT_FALSE(form.HasCaptionBar());
  // The argument agrees with the flip here: the first call removed the caption, so this one puts
  // it back, and the style must match bit for bit.
  drawing::ToggleTitleBar(form, -1);
  EXPECT_TRUE(form.HasCaptionBar());
  EXPECT_EQ(form.WindowStyle(), style);
  EXPECT_EQ(form.Width(), 9000);
  EXPECT_EQ(form.Height(), 6000);
}

TEST(TitleBarRoutine, MainWindowStaysBorderlessAndFullScreen) {
  platform::HeadlessServices services({1920, 1080, 96});
  ui::Form& form = services.Desktop().CreateForm("U1");
  form.SetBorderStyle(ui::FormBorderStyle::None);
  form.SetWindowState(ui::WindowState::Maximized);
  const uint32_t style = form.WindowStyle();
  // Hiding the caption of a window that has none changes nothing, so the form still covers the
  // screen: 1920 x 15 = 28800 and 1080 x 15 = 16200 twips.
  drawing::ToggleTitleBar(form, 0);
  EXPECT_EQ(form.WindowStyle(), style);
  EXPECT_EQ(form.Width(), 28800);
  EXPECT_EQ(form.Height(), 16200);
  EXPECT_FALSE(form.HasCaptionBar());
}

TEST(TitleBarRoutine, NoCaptionTextAndNoControlBoxLeavesTheWindowAlone) {
  platform::HeadlessServices services({1920, 1080, 96});
  ui::Form& form = services.Desktop().CreateForm("F");
  form.SetBorderStyle(ui::FormBorderStyle::FixedSingle);
  // With no caption text set either, the toggle has nothing to act on. The FixedSingleHide case
  // uses the same border and argument but has a caption, and it does shrink.
  form.SetControlBox(false);
  form.Move(0, 0, 9000, 6000);
  const uint32_t style = form.WindowStyle();
  drawing::ToggleTitleBar(form, 0);
  EXPECT_EQ(form.WindowStyle(), style);
  EXPECT_EQ(form.Width(), 9000);
}

}  // namespace

// ---- Repaints ---------------------------------------------------------------------------------

class RepaintTest : public testing::Test {
 protected:
  RepaintTest() {
    platform::HeadlessOptions options(1920, 1080, 96);
    // Has to be set before the services are built from the options, which is why the fixture
    // creates them in its constructor. The kept images are what the tests compare with a freshly
    // composed form.
    options.keepWindowImages = true;
    services = std::make_unique<platform::HeadlessServices>(options);
    form = &services->Desktop().CreateForm("U1");
    form->SetBorderStyle(ui::FormBorderStyle::None);
    form->SetWindowState(ui::WindowState::Maximized);
    // The picture covers x 0 to 999 and the label starts at 24000 / 15 = 1600. They don't overlap,
    // so drawing one gives no reason to draw the other.
    picture = &form->AddPictureBox("Picture1", 0, 0, 15000, 16200);
    picture->SetBorderStyle(ui::BorderStyle::None);
    score = &form->AddLabel("scr", 24000, 3000, 990, 255);
    score->SetCaption("0");
    form->Show();
    services->Desktop().RepaintChanged();  // as the idle program does before it waits
  }

  std::vector<ui::PixelRect> LastParts() const {
    // Null when no parts are on record for the form; the tests then see an empty list and fail on
    // its size instead of reading through null.
    const auto* parts = services->LastPresentParts(*form);
    return parts != nullptr ? *parts : std::vector<ui::PixelRect>{};
  }

  static bool Same(const ui::PixelRect& a, const ui::PixelRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
  }

  // The pointers below refer to objects made through this desktop, so the services must stay alive
  // as long as a test uses them.
  std::unique_ptr<platform::HeadlessServices> services;
  ui::Form* form = nullptr;
  ui::PictureBox* picture = nullptr;
  ui::Label* score = nullptr;
};

TEST_F(RepaintTest, ARefreshDrawsThePictureAloneAndAChangedLabelAlongWithIt) {
  ASSERT_EQ(LastParts().size(), 1u) << "the first show draws the whole window";
  EXPECT_TRUE(Same(LastParts()[0], ui::PixelRect{0, 0, 1920, 1080}));

  // Refresh draws at once, with no RepaintChanged call, and the parts on record are those of the
  // latest drawing, not a running total.
  picture->Refresh();
  ASSERT_EQ(LastParts().size(), 1u);
  EXPECT_TRUE(Same(LastParts()[0], picture->Extent()));

  score->SetCaption("0");  // the same caption: nothing changed
  picture->Refresh();
  EXPECT_EQ(LastParts().size(), 1u);

  // A new caption just marks the label as changed; the picture's refresh then draws it too, giving
  // two parts.
  score->SetCaption("1200");
  picture->Refresh();
  const std::vector<ui::PixelRect> parts = LastParts();
  ASSERT_EQ(parts.size(), 2u);
  // The order of the two parts is left open, so either may be the label.
  EXPECT_TRUE(Same(parts[0], score->Extent()) || Same(parts[1], score->Extent()));
  // After partial drawing the window must hold the same pixels as the form composed from scratch,
  // which would expose an area that was missed.
  EXPECT_EQ(services->WindowImage(*form)->pixels, services->ComposeForm(*form).pixels);
}

TEST_F(RepaintTest, AMovedOrHiddenControlUncoversWhatLayBeneath) {
  // Taken before the move, since Extent answers for the current position and the old place has to
  // be drawn again as well.
  const ui::PixelRect before = score->Extent();
  // The top goes from 3000 / 15 = 200 to 4000 / 15 = 266.7, rounded to 267. At 17 pixels high the
  // old and new places don't touch, so they come out as two parts.
  score->SetTop(4000);
  services->Desktop().RepaintChanged();
  std::vector<ui::PixelRect> parts = LastParts();
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_TRUE(Same(parts[0], before));
  EXPECT_TRUE(Same(parts[1], score->Extent()));
  score->SetVisible(false);
  services->Desktop().RepaintChanged();
  parts = LastParts();
  ASSERT_EQ(parts.size(), 1u);
  // Hiding leaves one part, the place the label last held, where the form beneath has to be drawn.
  EXPECT_EQ(parts[0].y, 267);
  EXPECT_EQ(services->WindowImage(*form)->pixels, services->ComposeForm(*form).pixels);
}
