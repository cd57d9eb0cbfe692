#pragma once
// The display of the headless services: no windows, a queue of scripted events, records of
// message boxes, the cursor and text input. Forms are drawn only when a picture is asked for.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/headless_services.h"
#include "platform/ui/backend.h"

namespace platform {

class HeadlessBackend : public ui::Backend {
 public:
  HeadlessBackend(const ui::ScreenInfo& screen, bool messageBoxWindows, bool keepWindowImages)
      : screen_(screen),
        messageBoxWindows_(messageBoxWindows),
        keepWindowImages_(keepWindowImages) {}

  void Attach(ui::Desktop& desktop) override { desktop_ = &desktop; }
  ui::ScreenInfo Screen() override { return screen_; }
  void ShowWindow(ui::Form&) override {}
  void HideWindow(ui::Form&) override {}
  void DestroyWindow(ui::Form&) override {}
  void UpdateWindow(ui::Form&) override {}
  void Present(ui::Form& form) override;
  void FocusWindow(ui::Form&) override {}
  bool PollEvent(ui::InputEvent& event) override;
  bool WaitEvent(ui::InputEvent& event) override;
  void PumpKeyboard() override {}
  // Message boxes are recorded unless the options ask for them as forms.
  bool ShowsWindows() const override { return messageBoxWindows_; }
  void MessageBox(const std::string& text, const std::string& caption) override;
  void SetCursorVisible(bool visible) override { cursorVisible_ = visible; }
  void StartTextInput(ui::Form&, const ui::PixelRect&) override { textInput_ = true; }
  void StopTextInput() override { textInput_ = false; }

  void Post(ui::InputEvent event) { queue_.push_back(std::move(event)); }
  void SetIdleHandler(std::function<bool()> handler) { idle_ = std::move(handler); }
  const std::vector<RecordedMessageBox>& MessageBoxes() const { return messageBoxes_; }
  bool CursorVisible() const { return cursorVisible_; }
  bool TextInputOn() const { return textInput_; }
  // What each form's window would show, kept up by the parts every present draws (empty unless
  // the options keep window images), and the parts the last present of the form drew.
  const RgbImage* WindowImage(const ui::Form& form) const;
  const std::vector<ui::PixelRect>* LastParts(const ui::Form& form) const;

 private:
  ui::ScreenInfo screen_;
  bool messageBoxWindows_;
  bool keepWindowImages_;
  struct Shown {
    RgbImage image;
    std::vector<ui::PixelRect> lastParts;
  };
  std::map<const ui::Form*, Shown> shown_;
  ui::Desktop* desktop_ = nullptr;
  std::deque<ui::InputEvent> queue_;
  std::function<bool()> idle_;
  std::vector<RecordedMessageBox> messageBoxes_;
  bool cursorVisible_ = true;
  bool textInput_ = false;
};

}  // namespace platform
