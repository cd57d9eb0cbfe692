// The winner's name dialog on the headless desktop.

#include "halloffame/name_dialog.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_services.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"

namespace {

using halloffame::CreateNameDialog;

// Sets up a headless desktop with a U1 form that carries the three winner labels, and a game whose
// shell points at them, before CreateNameDialog builds the dialog under test. Tests then go
// through Clear, which shows the dialog as at the end of a won game, and PressOk, and look at
// ScoreData, the labels and the flags. The order of the members matters: g is built from services,
// so services comes first and is destroyed last. The background bitmap belongs to the fixture,
// which deletes it in its destructor.
struct DialogFixture : testing::Test {
  DialogFixture() : g(services) {
    ui::Desktop& desktop = services.Desktop();
    ui::Form& u1 = desktop.CreateForm("U1");
    u1.SetBorderStyle(ui::FormBorderStyle::None);
    u1.SetWindowState(ui::WindowState::Maximized);
    g.shell.Win1Name = &u1.AddLabel("Win1Name", 600, 530, 1800, 255);
    g.shell.Win2Name = &u1.AddLabel("Win2Name", 600, 900, 1800, 255);
    g.shell.Win3Name = &u1.AddLabel("Win3Name", 600, 1250, 1800, 255);
    g.shell.U1 = &u1;
    u1.Show();
    background = gdi::CreateBitmap(640, 422, 1, 1, nullptr);
    CreateNameDialog(g, background);
    g.hallOfFame.ScoreData = {"4200", "", "", ""};
  }
  ~DialogFixture() override { gdi::DeleteObject(background); }

  // The frame loop's clear ending: the dialog shows with the focus in its text box.
  void Clear(std::string_view typed = "") {
    g.shell.IsCleared = true;
    // IsPlaying is already false before the dialog shows, so ExpectFlagsCleared checks that
    // IsCleared was reset and that IsPlaying was not turned on.
    g.shell.IsPlaying = false;
    U2().Show();
    // TypeText names no target, so the text box needs the focus before the typing starts.
    Text1().SetFocus();
    if (!typed.empty()) services.TypeText(typed);
    services.Desktop().DoEvents();
  }
  void PressOk() {
    // A failed ASSERT returns from this helper alone; the test that called it runs on.
    ASSERT_TRUE(services.Click(U2(), "Command1"));
    services.Desktop().DoEvents();
  }
  ui::Form& U2() { return *g.hallOfFame.U2; }
  ui::TextBox& Text1() { return *g.hallOfFame.Text1; }
  std::string Win(int i) {
    // Looks the label up on the form by its name, so i must be 1, 2 or 3; Find gives a null
    // pointer for other names.
    return g.shell.U1->Find<ui::Label>("Win" + std::to_string(i) + "Name")->Caption();
  }
  void ExpectFlagsCleared() {
    EXPECT_FALSE(g.shell.IsCleared);
    EXPECT_FALSE(g.shell.IsPlaying);
  }

  platform::HeadlessServices services;
  game::Game g;
  gdi::HBitmap background = gdi::kNullHandle;
};

TEST_F(DialogFixture, IsDesignedAsTheGameShowsIt) {
  ui::Form& u2 = U2();
  EXPECT_EQ(u2.Name(), "U2");
  EXPECT_EQ(u2.Caption(), "Winner's Name Input");
  EXPECT_EQ(u2.BorderStyle(), ui::FormBorderStyle::FixedDialog);
  EXPECT_TRUE(u2.ControlBox());
  EXPECT_FALSE(u2.ShowInTaskbar());
  EXPECT_FLOAT_EQ(u2.ScaleWidth(), 9585);
  EXPECT_FLOAT_EQ(u2.ScaleHeight(), 6315);
  // The same handle is expected, not a bitmap that looks alike.
  EXPECT_EQ(u2.Picture(), background);
  auto* label = u2.Find<ui::Label>("Label1");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Caption(), "Please Input Your Name");
  EXPECT_EQ(label->ForeColor(), 0xFFFFFFu);
  EXPECT_EQ(label->BackStyle(), ui::BackStyle::Transparent);
  EXPECT_EQ(label->Font().name, "ＭＳ Ｐゴシック");
  EXPECT_FLOAT_EQ(label->Font().size, 11.25f);
  EXPECT_EQ(Text1().Font().charset, 128);
  EXPECT_FLOAT_EQ(Text1().Left(), 4080);
  EXPECT_FLOAT_EQ(Text1().Top(), 5840);
  auto* ok = u2.Find<ui::CommandButton>("Command1");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->Caption(), "OK");
  EXPECT_TRUE(ok->Default());
  EXPECT_EQ(Text1().Text(), "");
}

TEST_F(DialogFixture, EachActivationPlacesItLeftAndAboveTheScreensCentre) {
  Clear();
  // The position is half of U1's size less a fixed distance: a U1 of width 15000 would give 7500 -
  // 6200 = 1300.
  const float left = g.shell.U1->Width() / 2.0f - 6200;
  const float top = g.shell.U1->Height() / 2.0f - 3350;
  EXPECT_FLOAT_EQ(U2().Left(), left);
  EXPECT_FLOAT_EQ(U2().Top(), top);
  EXPECT_TRUE(Text1().HasFocus());
  // Dragged away, it comes back at the next activation.
  U2().SetLeft(0);
  U2().SetTop(0);
  // U1 takes the activation first, so that the next line activates U2 anew.
  services.Desktop().Activate(*g.shell.U1);
  services.Desktop().Activate(U2());
  EXPECT_FLOAT_EQ(U2().Left(), left);
  EXPECT_FLOAT_EQ(U2().Top(), top);
}

TEST_F(DialogFixture, EmptyNameRecordsNothingButEndsTheClear) {
  // The labels still have empty captions while ScoreData holds names, so a dialog that refreshed
  // the labels on an empty name would show "P" in the first one.
  g.hallOfFame.ScoreData = {"4200", "P", "Q", "R"};
  Clear();
  PressOk();
  EXPECT_EQ(g.hallOfFame.ScoreData, (std::vector<std::string>{"4200", "P", "Q", "R"}));
  EXPECT_EQ(Win(1), "");  // the labels were not touched
  ExpectFlagsCleared();
  // OK hides the form but leaves it loaded, which is why its text outlives it; the close box
  // unloads it.
  EXPECT_FALSE(U2().Visible());
  EXPECT_TRUE(U2().Loaded());
}

TEST_F(DialogFixture, ACommaIsStoredAndShownFullWidth) {
  Clear("Jo,Ann");
  PressOk();
  // The saved table is one text with "," between its fields, so a half-width comma inside a name
  // would split it in two at the next load.
  EXPECT_EQ(g.hallOfFame.ScoreData[1], "Jo，Ann");
  EXPECT_EQ(Win(1), "Jo，Ann");
}

TEST_F(DialogFixture, NewestWinnerFirstAndTheFourthClearDropsTheOldest) {
  for (const char* name : {"A", "B", "C"}) {
    Clear();
    // SetText replaces the name left from the round before, which typing would not do.
    Text1().SetText(name);
    PressOk();
  }
  EXPECT_EQ(Win(1), "C");
  EXPECT_EQ(Win(2), "B");
  EXPECT_EQ(Win(3), "A");
  Clear();
  Text1().SetText("D");
  PressOk();
  // The table was {"4200", "C", "B", "A"}: "D" goes in at index 1, the others move down one, and
  // "A" falls off the end.
  EXPECT_EQ(g.hallOfFame.ScoreData, (std::vector<std::string>{"4200", "D", "C", "B"}));
  EXPECT_EQ(Win(3), "B");
}

TEST_F(DialogFixture, EnterInTheTextBoxIsOk) {
  Clear("Kei");
  // The key goes to the text box, yet it works as OK because Command1 is the form's Default
  // button.
  services.TapKey(platform::kVkReturn);
  services.Desktop().DoEvents();
  EXPECT_EQ(g.hallOfFame.ScoreData[1], "Kei");
  ExpectFlagsCleared();
  EXPECT_FALSE(U2().Visible());
}

TEST_F(DialogFixture, TextIsKeptAfterOkSoAnImmediateOkRecordsItAgain) {
  Clear("Mio");
  PressOk();
  // Nothing is typed this time, so the second OK takes the text still in the box.
  Clear();
  EXPECT_EQ(Text1().Text(), "Mio");
  PressOk();
  EXPECT_EQ(g.hallOfFame.ScoreData, (std::vector<std::string>{"4200", "Mio", "Mio", ""}));
}

TEST_F(DialogFixture, CloseBoxRecordsTheNameAndTheNextShowStartsEmpty) {
  Clear("  ");
  services.CloseWindow(U2());
  services.Desktop().DoEvents();
  EXPECT_EQ(g.hallOfFame.ScoreData[1], "  ");  // blanks are a name, kept as typed
  ExpectFlagsCleared();
  EXPECT_FALSE(U2().Loaded());
  Clear();
  EXPECT_EQ(Text1().Text(), "");
  EXPECT_TRUE(Text1().HasFocus());
}

TEST_F(DialogFixture, HighScoreNeverChangesThroughTheDialog) {
  Clear("Z");
  PressOk();
  Clear("Y");
  // The first name left through OK and this one leaves through the close box, so both ways of
  // recording are covered.
  services.CloseWindow(U2());
  services.Desktop().DoEvents();
  EXPECT_EQ(g.hallOfFame.ScoreData[0], "4200");
}

TEST_F(DialogFixture, NameIsBoundAtEntryToThePanelsLabel) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {
      {"abcdefghijklmnop", "abcdefghijkl"},  // 12 half-width columns
      {"あいうえおかきく", "あいうえおか"},  // 6 full-width characters
      {"ab,cdefghijk", "ab,cdefghij"},       // the comma becomes full-width: two columns
  };
  for (const Case& c : cases) {
    Clear();
    // Clear does not empty the box, so the name kept from the case before has to go first.
    Text1().SetText("");
    services.TypeText(c.typed);
    services.Desktop().DoEvents();
    // In the third case a and b take 2 columns, the comma 2 and c to j 8, which makes 12, so k is
    // refused. The box still shows the comma half-width; it is only counted as wide.
    EXPECT_EQ(Text1().Text(), c.kept) << c.typed;
  }
  // Typing in the middle of a full box takes nothing; the caret stays after what was kept.
  Text1().SetText("abcdefghijkl");
  Text1().SetCaretPosition(3);
  services.TypeText("XYZ");
  services.Desktop().DoEvents();
  EXPECT_EQ(Text1().Text(), "abcdefghijkl");
  EXPECT_EQ(Text1().CaretPosition(), 3u);
}

// The caret is passed by reference and moves back with each character dropped before it. Here 14
// columns with the caret at 5 lose Y and then X, which leaves 12 columns and the caret at 3.
TEST(FitNameTest, DropsTheCharactersBeforeTheCaretFirst) {
  size_t caret = 5;
  EXPECT_EQ(halloffame::FitNameToPanel("abcXYdefghijkl", caret), "abcdefghijkl");
  EXPECT_EQ(caret, 3u);
  // With the caret at 0 there is nothing before it to drop, so the seventh character goes from the
  // end: 14 columns become 12.
  caret = 0;
  EXPECT_EQ(halloffame::FitNameToPanel("あいうえおかき", caret), "あいうえおか");
  EXPECT_EQ(caret, 0u);
  // One column for a, two for あ and two for the comma, which will be stored full-width.
  EXPECT_EQ(halloffame::NameColumns("aあ,"), 5);
}

}  // namespace
