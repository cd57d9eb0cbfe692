/*
 * Flips the caption bits of a form's window style and resizes the window by system metrics to
 * match. The new size starts from the form's size in twips converted to pixels, then grows or
 * shrinks by a frame part that depends on the border style and by the caption height. The style
 * goes in before SetWindowPos, whose SWP_FRAMECHANGED flag makes Windows work the frame out again.
 */
#include "drawing/title_bar.h"

#include <cmath>

#include "platform/ui/desktop.h"
#include "platform/ui/form.h"

namespace drawing {

void ToggleTitleBar(ui::Form& frm, int16_t show) {
  using ui::FormBorderStyle;
  FormBorderStyle b = frm.BorderStyle();
  // show is consulted just for a borderless form; one with a border is flipped either way.
  if (b == FormBorderStyle::None) {
    if (show == 0) return;
    b = FormBorderStyle::FixedSingle;
  } else if (frm.Caption().empty() && !frm.ControlBox()) {
    // Such a window shows no title bar whatever its style; there is nothing to flip.
    return;
  }
  ui::Desktop& desktop = frm.Desktop();
  const float twipsPerPixel = desktop.TwipsPerPixelX();
  // Both sizes by the horizontal factor, rounded half to even.
  int32_t w = static_cast<int32_t>(std::nearbyint(frm.Width() / twipsPerPixel));
  int32_t h = static_cast<int32_t>(std::nearbyint(frm.Height() / twipsPerPixel));

  const uint32_t style = frm.WindowStyle() ^ ui::WS_CAPTION;
  // WS_CAPTION is two bits, so both must be set after the flip to count as adding.
  const bool adding = (style & ui::WS_CAPTION) == ui::WS_CAPTION;
  const int32_t sign = adding ? 1 : -1;

  switch (b) {
    case FormBorderStyle::FixedSingle:
    case FormBorderStyle::FixedToolWindow: {
      const int32_t d = 2 * desktop.GetSystemMetrics(ui::SM_CXDLGFRAME);
      w += sign * d;
      h += sign * d;
      break;
    }
    case FormBorderStyle::Sizable:
    case FormBorderStyle::SizableToolWindow:
      w += sign * 2 *
           (desktop.GetSystemMetrics(ui::SM_CXFRAME) - desktop.GetSystemMetrics(ui::SM_CXDLGFRAME));
      h += sign * 2 *
           (desktop.GetSystemMetrics(ui::SM_CYFRAME) - desktop.GetSystemMetrics(ui::SM_CYDLGFRAME));
      break;
    case FormBorderStyle::FixedDialog:
    case FormBorderStyle::None:
      break;
  }
  const bool tool =
      b == FormBorderStyle::FixedToolWindow || b == FormBorderStyle::SizableToolWindow;
  // Tool windows have the small caption height.
  h += sign * desktop.GetSystemMetrics(tool ? ui::SM_CYSMCAPTION : ui::SM_CYCAPTION);

  frm.SetWindowStyle(style);
  frm.SetWindowPos(0, 0, w, h, ui::SWP_NOMOVE | ui::SWP_NOZORDER | ui::SWP_FRAMECHANGED);
}

}  // namespace drawing
