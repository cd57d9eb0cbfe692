/*
 * Draws a push button and keeps its properties next to a design copy. The setters end in Changed,
 * which raises the version that Paint hands to the text cache along with the button itself. The
 * pressed state lies outside the saved properties, because it belongs to the moment and not to the
 * design.
 */
#include <SDL.h>

#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"
#include "platform/ui/text_renderer.h"

namespace ui {

CommandButton::CommandButton(Form& form, Frame* container, std::string name)
    : Control(form, container, std::move(name), ControlKind::CommandButton) {}

void CommandButton::SetCaption(std::string utf8) {
  p_.caption = std::move(utf8);
  Changed();
}

void CommandButton::SetDefault(bool isDefault) {
  p_.isDefault = isDefault;
  Changed();
}

void CommandButton::SetFont(const FontSpec& font) {
  p_.font = font;
  Changed();
}

void CommandButton::Click() {
  // Calling an empty std::function throws, so a button without a handler is passed over.
  if (OnClick) OnClick();
}

void CommandButton::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  Changed();
}

void CommandButton::Paint(Canvas& canvas, const PixelRect& bounds) {
  canvas.PushClip(bounds);
  canvas.Fill(bounds, kColorButtonFace);
  PixelRect edge = bounds;
  if (p_.isDefault) {
    canvas.Outline(edge, 0x000000);
    // The black outline takes one pixel on each side and the edges move inward: an 80 x 24 button
    // at 0,0 goes on with 78 x 22 at 1,1.
    edge = PixelRect{edge.x + 1, edge.y + 1, edge.w - 2, edge.h - 2};
  }
  if (pressed_) {
    canvas.Outline(edge, 0xA0A0A0);
  } else {
    canvas.Edge(edge, 0xFFFFFF, 0x696969);
    canvas.Edge(PixelRect{edge.x + 1, edge.y + 1, edge.w - 2, edge.h - 2}, 0xE3E3E3, 0xA0A0A0);
  }
  TextRenderer& text = OwnerForm().Desktop().Text();
  SDL_Surface* surface = text.Cached(this, Version(), [&]() {
    const int32_t width = text.MeasureWidth(p_.font, p_.caption);
    const int32_t height = text.LineHeight(p_.font);
    SDL_Surface* s = TextRenderer::NewSurface(width, height);
    text.DrawLine(s, p_.font, p_.caption, 0, 0, kColorWindowText, true);
    return s;
  });
  if (surface != nullptr) {
    const int32_t shift = pressed_ ? 1 : 0;
    // A caption wider than the button gets a negative offset, for example (80 - 100) / 2 = -10,
    // and the clip set above cuts it on both sides.
    canvas.DrawSurface(surface, bounds.x + (bounds.w - surface->w) / 2 + shift,
                       bounds.y + (bounds.h - surface->h) / 2 + shift);
  }
  canvas.PopClip();
}

void CommandButton::SaveDesign() {
  Control::SaveDesign();
  design_ = p_;
}

void CommandButton::RestoreDesign() {
  p_ = design_;
  pressed_ = false;
  // The base class comes last because it calls Changed, which should report the button with its
  // designed properties already back.
  Control::RestoreDesign();
}

}  // namespace ui
