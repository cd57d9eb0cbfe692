/*
 * Paints a frame's background, etched line and caption from the properties in p_. Setters write p_
 * and then call Changed(); only the caption setter first returns on an equal value. The caption is
 * rendered into a surface kept by the text renderer under this frame and its Version().
 */
#include <SDL.h>

#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"
#include "platform/ui/text_renderer.h"

namespace ui {

Frame::Frame(Form& form, Frame* container, std::string name)
    : Control(form, container, std::move(name), ControlKind::Frame) {}

void Frame::SetCaption(std::string utf8) {
  if (utf8 == p_.caption) return;
  p_.caption = std::move(utf8);
  Changed();
}

void Frame::SetBackColor(gdi::ColorRef color) {
  p_.backColor = color;
  Changed();
}

void Frame::SetForeColor(gdi::ColorRef color) {
  p_.foreColor = color;
  Changed();
}

void Frame::SetBorderStyle(ui::BorderStyle style) {
  p_.borderStyle = style;
  Changed();
}

void Frame::SetFont(const FontSpec& font) {
  p_.font = font;
  Changed();
}

void Frame::Paint(Canvas& canvas, const PixelRect& bounds) {
  canvas.PushClip(bounds);
  canvas.Fill(bounds, p_.backColor);
  TextRenderer& text = OwnerForm().Desktop().Text();
  const int32_t captionHeight = p_.caption.empty() ? 0 : text.LineHeight(p_.font);
  if (p_.borderStyle == ui::BorderStyle::FixedSingle) {
    // An etched line: a dark one with a light one just inside and below it.
    const int32_t top = bounds.y + captionHeight / 2;
    // One pixel less each way leaves room for the light line, shifted by one. With height 100 and
    // caption height 16, top is 8 down and h is 91, so the light line ends exactly at the bottom.
    const PixelRect outer{bounds.x, top, bounds.w - 1, bounds.h - (top - bounds.y) - 1};
    canvas.Outline(PixelRect{outer.x + 1, outer.y + 1, outer.w, outer.h}, 0xFFFFFF);
    canvas.Outline(outer, 0xA0A0A0);
  }
  // The surface is filled with the back colour and drawn after the border, so it interrupts the
  // line behind the caption. A 40-pixel caption gets a 44-pixel surface, two pixels spare on each
  // side.
  if (!p_.caption.empty()) {
    SDL_Surface* surface = text.Cached(this, Version(), [&]() {
      const int32_t width = text.MeasureWidth(p_.font, p_.caption) + 4;
      SDL_Surface* s = TextRenderer::NewSurface(width, captionHeight);
      TextRenderer::FillSurface(s, PixelRect{0, 0, width, captionHeight}, p_.backColor);
      text.DrawLine(s, p_.font, p_.caption, 2, 0, p_.foreColor, false);
      return s;
    });
    if (surface != nullptr) canvas.DrawSurface(surface, bounds.x + 6, bounds.y);
  }
  canvas.PopClip();
}

void Frame::SaveDesign() {
  Control::SaveDesign();
  design_ = p_;
}

void Frame::RestoreDesign() {
  p_ = design_;
  Control::RestoreDesign();
}

}  // namespace ui
