// A small program for the real-window test: a full-screen main form with a Japanese label.
// It reports on standard output what arrives, and ends on Esc.
//   READY <screen w>x<screen h>    the form is shown
//   LABEL <x> <y> <w> <h>          where the label lies on the screen, in pixels
//   KEYDOWN <code> POLL <state>    a key event and the key's polled state inside it
//   DIALOG <x> <y>                 D showed the dialog; its text box has the focus
//   NAME <text>                    the dialog's OK button was pressed (Enter) with that text
//   ACTIVATE U1                    the main form became the active form again
//   ENDED <code>                   the program ends

#include <cstdio>

#include "platform/ui/desktop.h"
#include "platform/ui/sdl_services.h"

int main() {
  platform::SdlServices services;
  ui::Desktop& desktop = services.Desktop();
  ui::Form& form = desktop.CreateForm("U1");
  form.SetCaption("Quillon");
  form.SetBorderStyle(ui::FormBorderStyle::None);
  form.SetWindowState(ui::WindowState::Maximized);
  form.SetShowInTaskbar(false);
  form.SetBackColor(0x404040);
  form.SetKeyPreview(true);
  ui::Label& label = form.AddLabel("Label7", 3000, 3000, 3000, 400);
  label.SetCaption("勝者の名前");
  label.SetBackStyle(ui::BackStyle::Transparent);
  label.SetForeColor(0xFFFFFF);
  label.SetFont(ui::FontSpec{"MS UI Gothic", 12, true, false, 128});

  ui::Form& dialog = desktop.CreateForm("U2");
  dialog.SetCaption("Winner's Name Input");
  dialog.SetBorderStyle(ui::FormBorderStyle::FixedDialog);
  dialog.SetShowInTaskbar(false);
  dialog.SetClientSize(6000, 2000);
  dialog.SetBackColor(0x808000);
  ui::TextBox& text = dialog.AddTextBox("Text1", 300, 800, 3000, 330);
  ui::CommandButton& ok = dialog.AddCommandButton("Command1", 3600, 800, 735, 330);
  ok.SetCaption("OK");
  ok.SetDefault(true);
  ok.OnClick = [&] {
    std::printf("NAME %s\n", text.Text().c_str());
    std::fflush(stdout);
    dialog.Hide();
  };
  dialog.OnActivate = [&] {
    dialog.SetLeft(form.Width() / 2 - 3000);
    dialog.SetTop(form.Height() / 2 - 1000);
    text.SetFocus();
  };

  bool reported = false;
  form.OnActivate = [&] {
    if (reported) {
      std::printf("ACTIVATE U1\n");
      std::fflush(stdout);
      return;
    }
    reported = true;
    const ui::PixelRect r = label.PixelBounds();
    std::printf("READY %dx%d\nLABEL %d %d %d %d\n", desktop.ScreenWidthPixels(),
                desktop.ScreenHeightPixels(), r.x, r.y, r.w, r.h);
    std::fflush(stdout);
  };
  form.OnKeyDown = [&](int32_t keyCode, int32_t) {
    std::printf("KEYDOWN %d POLL %d\n", keyCode, services.GetAsyncKeyState(keyCode));
    std::fflush(stdout);
    if (keyCode == platform::kVkEscape) form.Unload();
    if (keyCode == 'D') {
      dialog.Show();
      const ui::PixelRect outer = dialog.OuterPixels();
      std::printf("DIALOG %d %d\n", outer.x + dialog.FrameLeftPixels(),
                  outer.y + dialog.FrameTopPixels());
      std::fflush(stdout);
    }
  };
  form.OnQueryUnload = [&](bool&) { services.EndProgram(0); };
  try {
    form.Show();
    desktop.Run();
  } catch (const platform::ProgramEnded& ended) {
    std::printf("ENDED %d\n", ended.exitCode);
    std::fflush(stdout);
    return ended.exitCode;
  }
  std::printf("ENDED without Esc\n");
  return 1;
}
