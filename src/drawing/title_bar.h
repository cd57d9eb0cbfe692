#pragma once
// Adds or removes a form's title bar by flipping the caption bits of its window style and
// resizing the window by the frame and caption metrics.

#include <cstdint>

namespace ui {
class Form;
}

namespace drawing {

// show: a 16-bit boolean (true = -1); any non-zero value shows the title bar.
void ToggleTitleBar(ui::Form& frm, int16_t show);

}  // namespace drawing
