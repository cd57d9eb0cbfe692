// The event pump and the forms' events, driven through the headless services.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_services.h"
#include "platform/services.h"
#include "platform/ui/desktop.h"

namespace {

// Gives each test a fresh headless desktop with two forms, neither of them shown yet. Both
// activation handlers write to one log, so a test can check the order of events across the forms.
class Events : public testing::Test {
 protected:
  Events() {
    main.SetBorderStyle(ui::FormBorderStyle::None);
    main.SetWindowState(ui::WindowState::Maximized);
    main.SetKeyPreview(true);
    dialog.SetBorderStyle(ui::FormBorderStyle::FixedDialog);
    dialog.SetClientSize(9585, 6315);
    main.OnActivate = [this] { log.push_back("U1.Activate"); };
    dialog.OnActivate = [this] { log.push_back("U2.Activate"); };
  }

  platform::HeadlessServices services{{1920, 1080, 96}};
  // The members depend on their order: the desktop comes from the services and the forms from the
  // desktop, so moving one up would use an object before it is built.
  ui::Desktop& desktop = services.Desktop();
  ui::Form& main = desktop.CreateForm("U1");
  ui::Form& dialog = desktop.CreateForm("U2");
  std::vector<std::string> log;
};

TEST_F(Events, ActivateOnlyWhenAFormBecomesTheActiveOne) {
  main.Show();
  EXPECT_EQ(log, (std::vector<std::string>{"U1.Activate"}));
  main.Show();  // already the active form
  dialog.Show();
  EXPECT_EQ(desktop.ActiveForm(), &dialog);
  dialog.Hide();  // the other form becomes active again
  EXPECT_EQ(log, (std::vector<std::string>{"U1.Activate", "U2.Activate", "U1.Activate"}));

  // Clicked while the other shows.
  log.clear();
  // Show makes the dialog active and logs U2; the click on the main form then logs U1 although the
  // dialog is still visible.
  dialog.Show();
  services.ClickAt(main, 10, 10);
  desktop.DoEvents();
  EXPECT_EQ(log, (std::vector<std::string>{"U2.Activate", "U1.Activate"}));

  // Hiding the dialog while the main form is already active: no activation.
  log.clear();
  dialog.Hide();
  EXPECT_TRUE(log.empty());
}

// Activation follows a change of the desktop's active form, not the window focus. While the focus
// is away the dialog stays the active form, so getting it back logs nothing, whereas focus landing
// on the main form is a change.
TEST_F(Events, ReturningFromAnotherProgramIsNoActivation) {
  main.Show();
  dialog.Show();
  log.clear();
  // Away to another program and back to the dialog: the same active form.
  services.SetWindowFocus(dialog, false);
  services.SetWindowFocus(dialog, true);
  desktop.DoEvents();
  EXPECT_TRUE(log.empty());
  // The window manager hands the focus to the main window (it was clicked): activation.
  services.SetWindowFocus(dialog, false);
  services.SetWindowFocus(main, true);
  desktop.DoEvents();
  EXPECT_EQ(log, (std::vector<std::string>{"U1.Activate"}));
  EXPECT_EQ(desktop.ActiveForm(), &main);
}

TEST_F(Events, ClosingTheDialogAsksItThenActivatesTheMainForm) {
  main.Show();
  // The handler leaves its cancel argument untouched, so the close goes through and the dialog
  // ends up unloaded.
  dialog.OnQueryUnload = [this](bool&) { log.push_back("U2.QueryUnload"); };
  dialog.Show();
  // Drops the activations caused by the two Show calls, leaving the log to the close.
  log.clear();
  services.CloseWindow(dialog);
  desktop.DoEvents();
  EXPECT_EQ(log, (std::vector<std::string>{"U2.QueryUnload", "U1.Activate"}));
  EXPECT_FALSE(dialog.Loaded());
}

TEST_F(Events, KeyDownReachesTheActiveFormAtTheNextDoEvents) {
  std::vector<std::pair<int32_t, int32_t>> keys;
  main.OnKeyDown = [&](int32_t key, int32_t shift) { keys.emplace_back(key, shift); };
  main.Show();
  services.PressKey(platform::kVkReturn, ui::kShiftMask);
  EXPECT_TRUE(keys.empty());                                     // nothing before the pump runs
  EXPECT_LT(services.GetAsyncKeyState(platform::kVkReturn), 0);  // but polling sees it at once
  desktop.DoEvents();
  services.ReleaseKey(platform::kVkReturn);
  // The release before this adds no key-down, so the list ends with two entries: 13 with the shift
  // mask and 27 with none.
  services.TapKey(platform::kVkEscape);
  desktop.DoEvents();
  EXPECT_EQ(keys, (std::vector<std::pair<int32_t, int32_t>>{{13, ui::kShiftMask}, {27, 0}}));
}

TEST_F(Events, KeyPreviewLetsTheFormSeeKeysBeforeAFocusedTextBox) {
  ui::TextBox& text = main.AddTextBox("Text1", 0, 0, 2000, 330);
  int formKeys = 0;
  main.OnKeyDown = [&](int32_t, int32_t) { ++formKeys; };
  main.Show();
  text.SetFocus();
  // The text box has the focus for both taps; the preview setting is the one thing that differs
  // between them.
  services.TapKey('A');
  desktop.DoEvents();
  EXPECT_EQ(formKeys, 1);
  main.SetKeyPreview(false);
  services.TapKey('A');
  desktop.DoEvents();
  EXPECT_EQ(formKeys, 1);  // the text box has the focus and the form no preview
}

// The outer DoEvents delivers Enter, whose handler pumps again. In frame 1 the nested pump
// delivers the second Enter, which is ignored, then Esc, which unloads the form; its QueryUnload
// ends the program by an exception.
TEST_F(Events, AGameRunsInsideAKeyEventWithTheEventsNested) {
  // Enter runs a "frame loop" that pumps events each frame; Esc arrives inside it.
  bool playing = false;
  main.OnKeyDown = [&](int32_t key, int32_t) {
    if (key == platform::kVkReturn) {
      // The nested pump calls this same handler again, so without the flag the second Enter would
      // start another frame loop inside the first.
      if (playing) {
        log.push_back("Enter ignored");
        return;
      }
      playing = true;
      log.push_back("game starts");
      for (int frame = 0; frame < 3; ++frame) {
        if (frame == 1) {
          services.TapKey(platform::kVkReturn);
          services.TapKey(platform::kVkEscape);
        }
        desktop.DoEvents();
      }
      log.push_back("game ends");
      playing = false;
    }
    if (key == platform::kVkEscape) {
      log.push_back("Esc");
      main.Unload();
    }
  };
  main.OnQueryUnload = [&](bool&) {
    log.push_back("QueryUnload");
    // Throws ProgramEnded, which unwinds through Unload, the nested pump, the frame loop and the
    // outer pump up to the test's catch.
    services.EndProgram(0);
  };
  main.Show();
  log.clear();
  services.TapKey(platform::kVkReturn);
  try {
    desktop.DoEvents();
    FAIL() << "the program should have ended";
  } catch (const platform::ProgramEnded& ended) {
    EXPECT_EQ(ended.exitCode, 0);
  }
  // "game ends" is missing because the exception leaves the frame loop before that line.
  EXPECT_EQ(log, (std::vector<std::string>{"game starts", "Enter ignored", "Esc", "QueryUnload"}));
}

TEST_F(Events, TypingGoesToTheFocusedTextBoxAndEnterPressesTheDefaultButton) {
  ui::TextBox& text = dialog.AddTextBox("Text1", 4080, 5840, 1935, 330);
  ui::CommandButton& ok = dialog.AddCommandButton("Command1", 6240, 5840, 735, 330);
  ok.SetDefault(true);
  std::string recorded;
  // Copies the text at the moment of the click, so the check below also proves that Enter was
  // handled after the typing queued before it.
  ok.OnClick = [&] { recorded = text.Text(); };
  dialog.Show();
  text.SetFocus();
  // Text being composed is kept apart from the box's text. The typing that follows ends the
  // composition, and か does not get into the result.
  services.Compose("か");
  desktop.DoEvents();
  EXPECT_EQ(text.Composition(), "か");
  EXPECT_EQ(text.Text(), "");
  services.TypeText("勝者,A");
  services.TapKey(8);  // Backspace
  // By now Backspace has turned 勝者,A into 勝者, and the B completes 勝者,B.
  services.TypeText("B");
  services.TapKey(platform::kVkReturn);
  desktop.DoEvents();
  EXPECT_EQ(text.Composition(), "");
  EXPECT_EQ(recorded, "勝者,B");
}

// Calls the box directly, without the event pump. Each kana takes three bytes in UTF-8, so a
// deletion has to remove the whole sequence to leave valid text.
TEST_F(Events, EditingKeysWorkOnWholeCharacters) {
  ui::TextBox& text = dialog.AddTextBox("Text1", 0, 0, 1935, 330);
  dialog.Show();
  text.SetFocus();
  text.SetText("あいう");
  // SetText left the caret at the end, so Left puts it between い and う, with い next for Backspace.
  EXPECT_TRUE(text.HandleEditKey(37));  // Left
  EXPECT_TRUE(text.HandleEditKey(8));   // Backspace takes い
  EXPECT_EQ(text.Text(), "あう");
  EXPECT_TRUE(text.HandleEditKey(36));  // Home
  EXPECT_TRUE(text.HandleEditKey(46));  // Delete takes あ
  EXPECT_EQ(text.Text(), "う");
  // Goes in at the caret, which Home moved to the start and Delete left there.
  text.InsertText("x");
  EXPECT_EQ(text.Text(), "xう");
  // False tells the caller that the key is not an editing key and the text was not changed by it.
  EXPECT_FALSE(text.HandleEditKey('Q'));
}

TEST_F(Events, ClickReachesALabelInsideAFrame) {
  ui::Frame& frame = main.AddFrame("Frame1", 20000, 5600, 2500, 4000);
  ui::Label& credit = main.AddLabel("Label11", 480, 3620, 1800, 300, &frame);
  int clicks = 0;
  credit.OnClick = [&] { ++clicks; };
  main.Show();
  // The name is matched without regard to letter case, and the result says whether a shown control
  // was there to click.
  EXPECT_TRUE(services.Click(main, "label11"));
  desktop.DoEvents();
  EXPECT_EQ(clicks, 1);
  frame.SetVisible(false);
  EXPECT_FALSE(services.Click(main, "Label11"));  // hidden with its frame
  EXPECT_FALSE(services.Click(main, "NoSuchControl"));
}

TEST_F(Events, RunWaitsForEventsUntilTheScriptEnds) {
  int keys = 0;
  int idles = 0;
  main.OnKeyDown = [&](int32_t, int32_t) { ++keys; };
  services.SetIdleHandler([&] {
    ++idles;
    // Idle calls 1 to 3 tap a key and return true; call 4 returns false, which ends Run. That
    // gives three keys and four idles.
    if (idles > 3) return false;
    services.TapKey('Z');
    return true;
  });
  main.Show();
  desktop.Run();
  EXPECT_EQ(keys, 3);
  EXPECT_EQ(idles, 4);
}

TEST_F(Events, RunEndsWhenNoFormIsLoaded) {
  main.OnKeyDown = [&](int32_t, int32_t) { main.Unload(); };
  // This handler does not ask Run to stop, so Run returns because the key handler unloaded the
  // last loaded form.
  services.SetIdleHandler([] { return true; });
  main.Show();
  services.TapKey(platform::kVkEscape);
  desktop.Run();
  EXPECT_FALSE(main.Loaded());
}

TEST_F(Events, TextInputIsOnOnlyWhileATextBoxHasTheFocus) {
  ui::PictureBox& picture = main.AddPictureBox("Picture1", 0, 0, 3000, 3000);
  ui::TextBox& text = dialog.AddTextBox("Text1", 0, 0, 1935, 330);
  main.Show();
  desktop.DetachIme(picture);
  EXPECT_TRUE(picture.ImeDetached());
  EXPECT_FALSE(services.TextInputOn());
  dialog.Show();
  text.SetFocus();
  EXPECT_TRUE(text.HasFocus());
  EXPECT_TRUE(services.TextInputOn());
  // The text box is not told to give up the focus; hiding its form is enough to turn text input
  // off.
  dialog.Hide();  // the main form, with no text box, is active again
  EXPECT_FALSE(services.TextInputOn());
  // With no text box focused on the active form the typed character is dropped and does not reach
  // the hidden dialog's box.
  services.TypeText("x");
  desktop.DoEvents();
  EXPECT_EQ(text.Text(), "");
}

}  // namespace
