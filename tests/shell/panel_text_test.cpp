// Text in the panel's and the dialog's controls keeps every glyph's pixels inside its control:
// underscores, descenders and kanji are not cut at the bottom of a one-line label.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/ui/desktop.h"
#include "runner/game_runner.h"
#include "shell/shell_test_support.h"
#include "support/temp_folder.h"

namespace {

using testsupport::AssetCopy;

class PanelText : public testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<runner::GameRunner>(shelltest::OptionsFor(assets));
    ASSERT_TRUE(game->Start());
  }

  // The control's pixels, as the form draws it now.
  std::vector<uint32_t> PixelsOf(ui::Form& form, const ui::Control& control) {
    const platform::RgbImage image = game->Services().ComposeForm(form);
    const ui::PixelRect r = control.PixelBounds();
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= image.width && r.y + r.h <= image.height);
    for (int32_t y = std::max(0, r.y); y < std::min(image.height, r.y + r.h); ++y)
      for (int32_t x = std::max(0, r.x); x < std::min(image.width, r.x + r.w); ++x)
        pixels.push_back(image.At(x, y));
    return pixels;
  }

  static int32_t Ink(const std::vector<uint32_t>& pixels, uint32_t background) {
    int32_t ink = 0;
    for (uint32_t p : pixels) ink += p != background ? 1 : 0;
    return ink;
  }

  AssetCopy assets;
  std::unique_ptr<runner::GameRunner> game;
};

TEST_F(PanelText, AnUnderscoreShowsInEveryWinnerLabel) {
  ui::Form& u1 = *game->Game().shell.U1;
  for (const char* name : {"Win1Name", "Win2Name", "Win3Name"}) {
    auto& label = *u1.Find<ui::Label>(name);
    label.SetCaption("a b");
    const std::vector<uint32_t> blank = PixelsOf(u1, label);
    label.SetCaption("a_b");
    EXPECT_NE(PixelsOf(u1, label), blank) << name << ": the underscore is cut off";
  }
}

class NoGlyphIsCut : public PanelText, public testing::WithParamInterface<const char*> {};

// Drawn in its own 17-pixel label and in the same label made tall, a text inks as many pixels:
// nothing was cut off at the bottom (nor the top).
TEST_P(NoGlyphIsCut, InAWinnerLabel) {
  ui::Form& u1 = *game->Game().shell.U1;
  auto& label = *u1.Find<ui::Label>("Win1Name");
  const float height = label.Height();
  label.SetCaption(GetParam());
  const int32_t inLabel = Ink(PixelsOf(u1, label), 0x404040);
  label.SetHeight(height * 4);
  const int32_t unclipped = Ink(PixelsOf(u1, label), 0x404040);
  EXPECT_GT(unclipped, 0);
  EXPECT_EQ(inLabel, unclipped) << GetParam();
}

TEST_P(NoGlyphIsCut, InTheNameBox) {
  game->Game().hallOfFame.U2->Show();
  ui::Form& u2 = *game->Game().hallOfFame.U2;
  auto& box = *game->Game().hallOfFame.Text1;
  u2.SetActiveControl(nullptr);  // no caret
  const float top = box.Top();
  const float height = box.Height();
  box.SetText("");
  const int32_t empty = Ink(PixelsOf(u2, box), 0xFFFFFF);
  box.SetText(GetParam());
  const int32_t inBox = Ink(PixelsOf(u2, box), 0xFFFFFF) - empty;
  box.Move(box.Left(), top - 3 * height, box.Width(), 4 * height);  // grown upwards
  box.SetText("");
  const int32_t tallEmpty = Ink(PixelsOf(u2, box), 0xFFFFFF);
  box.SetText(GetParam());
  const int32_t unclipped = Ink(PixelsOf(u2, box), 0xFFFFFF) - tallEmpty;
  EXPECT_GT(unclipped, 0);
  EXPECT_EQ(inBox, unclipped) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Texts, NoGlyphIsCut,
                         testing::Values("a_b", "gjpqy", "Qyg_j", "勝者の名前", "ＡＢ＿ｇｙ",
                                         "（ゆうしゃ）"));

}  // namespace
