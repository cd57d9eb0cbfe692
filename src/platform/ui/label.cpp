/*
 * Lays out a label's text and paints it through a cached surface. A setter that really changes a
 * value writes p_ and calls Changed(); Version() then decides whether the stored layout and the
 * surface still hold. LaidOut picks the lines and works out how far a single line runs past the
 * label, and Paint uses that to widen the surface and place it. SaveDesign and RestoreDesign copy
 * the whole of p_ to and from design_.
 */
#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"
#include "platform/ui/text_renderer.h"

namespace ui {

Label::Label(Form& form, Frame* container, std::string name)
    : Control(form, container, std::move(name), ControlKind::Label) {}

void Label::SetCaption(std::string utf8) {
  if (utf8 == p_.caption) return;
  p_.caption = std::move(utf8);
  Changed();
}

void Label::SetForeColor(gdi::ColorRef color) {
  if (color == p_.foreColor) return;
  p_.foreColor = color;
  Changed();
}

void Label::SetBackColor(gdi::ColorRef color) {
  if (color == p_.backColor) return;
  p_.backColor = color;
  Changed();
}

void Label::SetBackStyle(ui::BackStyle style) {
  if (style == p_.backStyle) return;
  p_.backStyle = style;
  Changed();
}

void Label::SetBorderStyle(ui::BorderStyle style) {
  if (style == p_.borderStyle) return;
  p_.borderStyle = style;
  Changed();
}

void Label::SetFont(const FontSpec& font) {
  if (font == p_.font) return;
  p_.font = font;
  Changed();
}

void Label::SetAlignment(ui::Alignment alignment) {
  if (alignment == p_.alignment) return;
  p_.alignment = alignment;
  Changed();
}

void Label::SetWordWrap(bool wrap) {
  if (wrap == p_.wordWrap) return;
  p_.wordWrap = wrap;
  Changed();
}

// Returns a reference to the one stored layout, which a later call overwrites once Version() has
// moved on.
const Label::Layout& Label::LaidOut() const {
  if (layout_.version == Version()) return layout_;
  layout_ = Layout{};
  layout_.version = Version();
  const PixelRect bounds = PixelBounds();
  TextRenderer& text = OwnerForm().Desktop().Text();
  const int32_t inset = p_.borderStyle == ui::BorderStyle::FixedSingle ? 1 : 0;
  const int32_t width = bounds.w - 2 * inset;
  // A label one line tall keeps its text on that line: our fonts run a little wider than the
  // desktop's, and a lost last word would be worse than a few pixels past the edge.
  const bool oneLine = bounds.h - 2 * inset < 2 * text.LineHeight(p_.font);
  // With a line height of 15 and no border, a label 29 pixels high takes this branch and one of 30
  // wraps. Text after the first line break is dropped here; an empty caption still yields one
  // empty line.
  if (oneLine) {
    layout_.lines.push_back(p_.caption.substr(0, p_.caption.find_first_of("\r\n")));
    if (!p_.caption.empty())
      layout_.overflow = std::max(0, text.MeasureWidth(p_.font, layout_.lines[0]) - width);
  } else {
    layout_.lines = text.WrapLines(p_.font, p_.caption, width);
  }
  // The shift is the part of the overflow that sticks out on the left: for 10 pixels too many, 10
  // when right-aligned, 5 when centred, and none when left-aligned.
  if (p_.alignment == ui::Alignment::Right) layout_.shift = layout_.overflow;
  if (p_.alignment == ui::Alignment::Center) layout_.shift = layout_.overflow / 2;
  return layout_;
}

void Label::Paint(Canvas& canvas, const PixelRect& bounds) {
  if (bounds.w <= 0 || bounds.h <= 0) return;
  TextRenderer& text = OwnerForm().Desktop().Text();
  // Drawn once into a surface; drawn again only when a property changed.
  SDL_Surface* surface = text.Cached(this, Version(), [&]() {
    const Layout& layout = LaidOut();
    const int32_t inset = p_.borderStyle == ui::BorderStyle::FixedSingle ? 1 : 0;
    const int32_t width = bounds.w - 2 * inset;
    const int32_t shift = layout.shift;
    // The extra width holds the overflow. With width 50, no border and a right-aligned line of 60,
    // shift is 10 and x becomes 10 + 50 - 60 = 0, so the line starts at the surface's left edge.
    SDL_Surface* s = TextRenderer::NewSurface(bounds.w + layout.overflow, bounds.h);
    const bool opaque = p_.backStyle == ui::BackStyle::Opaque;
    // The background covers the label's own rectangle, not the overflow beside it.
    if (opaque) TextRenderer::FillSurface(s, PixelRect{shift, 0, bounds.w, bounds.h}, p_.backColor);
    const int32_t lineHeight = text.LineHeight(p_.font);
    int32_t y = text.BlockTop(p_.font, static_cast<int32_t>(layout.lines.size()), bounds.h, inset);
    for (const std::string& line : layout.lines) {
      // A line that starts above the bottom edge is still drawn, even if its lower part does not
      // fit.
      if (y >= bounds.h) break;
      const int32_t lineWidth = text.MeasureWidth(p_.font, line);
      int32_t x = shift + inset;
      if (p_.alignment == ui::Alignment::Right) x = shift + inset + width - lineWidth;
      if (p_.alignment == ui::Alignment::Center) x = shift + inset + (width - lineWidth) / 2;
      text.DrawLine(s, p_.font, line, x, y, p_.foreColor, !opaque);
      y += lineHeight;
    }
    // The border follows the label's own edges, so it is offset by shift too, and it goes over the
    // text.
    if (inset > 0) {
      TextRenderer::FillSurface(s, PixelRect{shift, 0, bounds.w, 1}, p_.foreColor);
      TextRenderer::FillSurface(s, PixelRect{shift, bounds.h - 1, bounds.w, 1}, p_.foreColor);
      TextRenderer::FillSurface(s, PixelRect{shift, 0, 1, bounds.h}, p_.foreColor);
      TextRenderer::FillSurface(s, PixelRect{shift + bounds.w - 1, 0, 1, bounds.h}, p_.foreColor);
    }
    return s;
  });
  // Moving left by shift puts the label's own left edge back at bounds.x. The shift is asked for
  // again because the drawing function, which also reads it, does not run when the surface comes
  // from the cache.
  if (surface != nullptr) canvas.DrawSurface(surface, bounds.x - LaidOut().shift, bounds.y);
}

void Label::SaveDesign() {
  Control::SaveDesign();
  design_ = p_;
}

void Label::RestoreDesign() {
  p_ = design_;
  Control::RestoreDesign();
}

}  // namespace ui
