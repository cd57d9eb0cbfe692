#pragma once
// The information box drawn with our own forms and fonts: a caption strip, the information
// icon, the text and an OK button, in a window of its own. It needs nothing of the display
// beyond a window, so it reads the same on a bare X server as on a desktop, Japanese included.

#include <string>

namespace ui {

class Desktop;

// Shows the box centred on the screen and waits, handling only the box's own events, until
// OK, Enter, Space, Esc or the close box ends it. False when no window could be shown; the
// caller then says it another way.
bool RunMessageBox(Desktop& desktop, const std::string& text, const std::string& caption);

}  // namespace ui
