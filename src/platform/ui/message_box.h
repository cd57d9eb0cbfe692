#pragma once
// The information box drawn with our own forms and fonts: a caption strip, the information
// icon, the text and an OK button, in a window of its own. It needs nothing of the display
// beyond a window, so it reads the same on a bare X server as on a desktop, Japanese included.

#include <string>

#include "platform/gdi/gdi.h"

namespace ui {

class Desktop;
class Form;
class Label;
class Image;
class CommandButton;

// The box's form, made at the first message and kept for the next.
inline constexpr const char* kMessageBoxForm = "MessageBox";

class MessageBoxWindow {
 public:
  explicit MessageBoxWindow(Desktop& desktop);
  ~MessageBoxWindow();
  MessageBoxWindow(const MessageBoxWindow&) = delete;
  MessageBoxWindow& operator=(const MessageBoxWindow&) = delete;

  // Shows the box centred on the screen and waits, handling only the box's own events, until
  // OK, Enter, Space, Esc or the close box ends it. False when no window could be shown; the
  // caller then says it another way.
  bool Run(const std::string& text, const std::string& caption);

 private:
  void LayOut(const std::string& text, const std::string& caption);

  Desktop& desktop_;
  Form& box_;
  gdi::HBitmap icon_;
  Label& strip_;
  Label& caption_;
  Image& image_;
  Label& text_;
  Label& border_;
  CommandButton& ok_;
};

}  // namespace ui
