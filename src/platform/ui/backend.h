#pragma once
// What a desktop needs from the display it runs on: windows for its forms, an event source,
// message boxes and the cursor. The real backend runs on SDL2; the headless one keeps every
// window as an off-screen surface and plays scripted events.

#include <cstdint>
#include <string>

#include "platform/ui/controls.h"

namespace ui {

class Form;
class Desktop;

// One input event, already addressed to a form.
struct InputEvent {
  enum class Type {
    None,
    KeyDown,      // keyCode, shift, repeat
    KeyUp,        // keyCode, shift
    Text,         // text typed (UTF-8)
    Composition,  // an input method's text being composed (UTF-8)
    MouseDown,    // x, y in client pixels, button 1 left
    MouseUp,
    FocusGained,  // the window got the input focus
    FocusLost,
    Close,   // the window's close box
    Expose,  // the window needs a repaint
    Quit,    // the session asks the program to end
  };
  Type type = Type::None;
  Form* form = nullptr;
  int32_t keyCode = 0;
  int32_t shift = 0;
  bool repeat = false;
  int32_t x = 0;
  int32_t y = 0;
  int32_t button = 1;
  std::string text;
};

struct ScreenInfo {
  int32_t width = 1920;
  int32_t height = 1080;
  int32_t dpi = 96;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // The desktop this backend serves; called once, by the desktop's constructor.
  virtual void Attach(Desktop& desktop) = 0;
  virtual ScreenInfo Screen() = 0;

  // Window life cycle of a form; the form's properties say where and how. A shown window is
  // drawn at the next Present.
  virtual void ShowWindow(Form& form) = 0;
  virtual void HideWindow(Form& form) = 0;
  virtual void DestroyWindow(Form& form) = 0;
  // Place, size, caption, border, icon or taskbar setting changed.
  virtual void UpdateWindow(Form& form) = 0;
  // Draws what changed in the client area (all of it the first time) and shows it.
  virtual void Present(Form& form) = 0;
  // Raises the window and gives it the input focus.
  virtual void FocusWindow(Form& form) = 0;

  // Takes the next pending event; false when none is pending.
  virtual bool PollEvent(InputEvent& event) = 0;
  // Waits for the next event without using the processor; false when none will ever come.
  virtual bool WaitEvent(InputEvent& event) = 0;
  // Brings the key table up to date with the keyboard, without dispatching anything.
  virtual void PumpKeyboard() = 0;

  // Whether shown forms reach a screen (so a message box can be a window of its own).
  virtual bool ShowsWindows() const = 0;
  // A message box where no window can show it: standard error, or a record in tests.
  virtual void MessageBox(const std::string& text, const std::string& caption) = 0;
  virtual void SetCursorVisible(bool visible) = 0;
  // Text input (with the input method) on or off; `caret` places the candidate window.
  virtual void StartTextInput(Form& form, const PixelRect& caret) = 0;
  virtual void StopTextInput() = 0;
};

}  // namespace ui
