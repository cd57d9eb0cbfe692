// The information box as a form of our own: what it shows, where, and every way to close it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/headless/headless_services.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"

namespace {

constexpr const char* kMissing = "/home/player/quillon/se/SE_Pu.wav が見つかりません｡ ";
// The line break splits this text in two, which lets the first test below look for ink in each
// half of the label.
constexpr const char* kTwoLines =
    "/home/player/quillon/bmp/tokuten.bmp が見つかりません｡ \r\n"
    "もしくは、この画像ファイルは壊れております。";

// Opens a message box on a headless 1920 by 1080 screen at 96 dpi, answers it from the idle
// handler, and keeps a picture of it for the checks that follow.
class MessageBoxTest : public testing::Test {
 protected:
  MessageBoxTest() {
    platform::HeadlessOptions options(1920, 1080, 96);
    // The tests find the box with FindForm and read its controls, so it has to open as a form.
    options.messageBoxWindows = true;
    services = std::make_unique<platform::HeadlessServices>(options);
  }

  // Shows the box; `answer` runs once the program waits on it and scripts the player's reply.
  void Show(const std::string& text, const std::function<void(ui::Form&)>& answer) {
    bool answered = false;
    // MessageBox returns only when the box is done, so the reply has to come from inside its wait.
    // The handler looks the box up, takes the picture and answers, all on its first call.
    services->SetIdleHandler([&] {
      if (answered) return false;  // asked twice: the reply did not close the box
      answered = true;
      box = services->Desktop().FindForm("MessageBox");
      if (box == nullptr) return false;
      // Taken before the answer, because the answer closes the box and nothing would be left to
      // picture.
      shown = services->Screenshot();
      answer(*box);
      return true;
    });
    services->Desktop().MessageBox(text, "Quillon");
    // The form is read after the call has returned, so it must outlive its closing. If the box was
    // never found, closed stays false.
    closed = box != nullptr && !box->Visible();
  }

  // Counts the pixels of a screen rectangle that differ at all from the background, so blended
  // glyph edges count too. A wrong background colour would count nearly everything as ink.
  int32_t InkIn(const ui::PixelRect& r, uint32_t background) const {
    int32_t ink = 0;
    for (int32_t y = r.y; y < r.y + r.h; ++y)
      for (int32_t x = r.x; x < r.x + r.w; ++x) ink += shown.At(x, y) != background ? 1 : 0;
    return ink;
  }

  std::unique_ptr<platform::HeadlessServices> services;
  // Not owned here; null until the idle handler has found the box.
  ui::Form* box = nullptr;
  platform::RgbImage shown;
  bool closed = false;
};

TEST_F(MessageBoxTest, ShowsCaptionTextIconAndOkInAWindowOfItsOwn) {
  Show(kTwoLines, [&](ui::Form&) { services->TapKey(13); });
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(services->MessageBoxes().empty()) << "shown as a window, not only recorded";
  EXPECT_EQ(box->Caption(), "Quillon");
  EXPECT_EQ(box->Find<ui::Label>("Caption")->Caption(), "Quillon");
  EXPECT_EQ(box->Find<ui::Label>("Text")->Caption(), kTwoLines);
  EXPECT_TRUE(box->Find<ui::CommandButton>("OK")->Default());

  // Centred on the screen, well inside it.
  const ui::PixelRect outer = box->OuterPixels();
  // Half of 1920 is 960 and half of 1080 is 540; the tolerance of 1 covers the halving of odd
  // sizes.
  EXPECT_NEAR(outer.x + outer.w / 2, 960, 1);
  EXPECT_NEAR(outer.y + outer.h / 2, 540, 1);
  EXPECT_LT(outer.w, 1920);

  // The caption, the icon and both lines of text are drawn, and the Japanese words are
  // glyphs: the two lines' text differs, which boxes for missing glyphs would not.
  const auto onScreen = [&](const ui::Control& c) {
    // Control bounds count from the window's corner while the screenshot covers the screen, so the
    // window's position is added.
    ui::PixelRect r = c.PixelBounds();
    r.x += outer.x;
    r.y += outer.y;
    return r;
  };
  const ui::PixelRect caption = onScreen(*box->Find<ui::Label>("Caption"));
  EXPECT_GT(InkIn(caption, 0x404040), 40) << "no caption text";
  EXPECT_GT(InkIn(onScreen(*box->Find<ui::Image>("Icon")), ui::kColorButtonFace), 300);
  const ui::PixelRect text = onScreen(*box->Find<ui::Label>("Text"));
  const ui::PixelRect firstLine{text.x, text.y, text.w, text.h / 2};
  const ui::PixelRect secondLine{text.x, text.y + text.h / 2, text.w, text.h / 2};
  EXPECT_GT(InkIn(firstLine, ui::kColorButtonFace), 200);
  EXPECT_GT(InkIn(secondLine, ui::kColorButtonFace), 200);
  // The lower bounds above would also pass for filled rectangles; this upper bound rules them out.
  EXPECT_LT(InkIn(text, ui::kColorButtonFace), text.w * text.h / 2) << "solid boxes, not glyphs";
}

struct CloseCase {
  const char* name;
  std::function<void(platform::HeadlessServices&, ui::Form&)> reply;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
  // raw bytes.
  friend void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base.
class MessageBoxCloses : public MessageBoxTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(MessageBoxCloses, AndTheCallReturns) {
  Show(kMissing, [&](ui::Form& form) { GetParam().reply(*services, form); });
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(closed);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, MessageBoxCloses,
    testing::Values(
        CloseCase{"Enter", [](platform::HeadlessServices& s, ui::Form&) { s.TapKey(13); }},
        CloseCase{"Esc", [](platform::HeadlessServices& s, ui::Form&) { s.TapKey(27); }},
        CloseCase{"Space", [](platform::HeadlessServices& s, ui::Form&) { s.TapKey(32); }},
        CloseCase{"ClickOk", [](platform::HeadlessServices& s, ui::Form& f) { s.Click(f, "OK"); }},
        CloseCase{"CloseBox",
                  [](platform::HeadlessServices& s, ui::Form& f) { s.CloseWindow(f); }}),
    [](const testing::TestParamInfo<CloseCase>& param) { return std::string(param.param.name); });

// The main form is shown first and so lies beneath the box. The Enter that closes the box must not
// be counted by its key handler.
TEST_F(MessageBoxTest, KeysForOtherFormsWaitTheirTurn) {
  ui::Form& main = services->Desktop().CreateForm("U1");
  int mainKeys = 0;
  main.OnKeyDown = [&](int32_t, int32_t) { ++mainKeys; };
  main.Show();
  Show(kMissing, [&](ui::Form&) { services->TapKey(13); });
  EXPECT_TRUE(closed);
  EXPECT_EQ(mainKeys, 0);
  EXPECT_EQ(services->Desktop().ActiveForm(), &main) << "the form beneath is active again";
}

// The run of 400 letters has no blank to wrap at, so the line has to break inside it.
TEST_F(MessageBoxTest, ALongPathWrapsInsideTheScreen) {
  const std::string path = "/" + std::string(400, 'x') + "/se/SE_Pu.wav が見つかりません｡ ";
  Show(path, [&](ui::Form&) { services->TapKey(13); });
  ASSERT_NE(box, nullptr);
  const ui::PixelRect outer = box->OuterPixels();
  EXPECT_GE(outer.x, 0);
  EXPECT_LE(outer.x + outer.w, 1920);
  const ui::PixelRect text = box->Find<ui::Label>("Text")->PixelBounds();
  EXPECT_LE(text.x + text.w, outer.w);
}

}  // namespace
