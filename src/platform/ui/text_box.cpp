/*
 * Edits one line of UTF-8 text and paints it as a sunken box with a caret. The caret is a byte
 * offset that stays between zero and the text's length, and deleting and arrow keys move it by
 * whole characters. Editing calls go through TextChanged, which also runs the OnChange handler,
 * while moves of the caret and changes of look or composition call only Changed. Paint draws into
 * a surface cached under the control and its version, so a change not followed by Changed may not
 * be seen.
 */
#include <SDL.h>

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"
#include "platform/ui/text_renderer.h"
#include "platform/virtual_keys.h"

namespace ui {

namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx, which is what the mask tests.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

// Steps back over one character: in "aé" (bytes 61 C3 A9) position 3 goes to 2, which is a
// continuation byte, and then to 1.
size_t PreviousBoundary(const std::string& text, size_t pos) {
  if (pos == 0) return 0;
  --pos;
  while (pos > 0 && IsContinuation(text[pos])) --pos;
  return pos;
}

size_t NextBoundary(const std::string& text, size_t pos) {
  if (pos >= text.size()) return text.size();
  ++pos;
  while (pos < text.size() && IsContinuation(text[pos])) ++pos;
  return pos;
}

// The width of the two one-pixel edges that Paint draws, one inside the other.
constexpr int32_t kBorder = 2;
constexpr int32_t kPadding = 1;

}  // namespace

TextBox::TextBox(Form& form, Frame* container, std::string name)
    : Control(form, container, std::move(name), ControlKind::TextBox) {}

void TextBox::SetText(std::string utf8) {
  p_.text = std::move(utf8);
  // An old offset could lie past the end of the new text, so the caret goes to the end.
  caret_ = p_.text.size();
  TextChanged();
}

void TextBox::SetFont(const FontSpec& font) {
  p_.font = font;
  Changed();
}

void TextBox::SetForeColor(gdi::ColorRef color) {
  p_.foreColor = color;
  Changed();
}

void TextBox::SetBackColor(gdi::ColorRef color) {
  p_.backColor = color;
  Changed();
}

void TextBox::SetFocus() { OwnerForm().SetActiveControl(this); }

bool TextBox::HasFocus() const { return OwnerForm().ActiveControl() == this; }

void TextBox::SetCaretPosition(size_t byteOffset) {
  byteOffset = std::min(byteOffset, p_.text.size());
  // An offset inside a character moves back to its first byte; otherwise the next insertion would
  // split the character.
  while (byteOffset > 0 && byteOffset < p_.text.size() && IsContinuation(p_.text[byteOffset]))
    --byteOffset;
  caret_ = byteOffset;
  Changed();
}

void TextBox::InsertText(std::string_view utf8) {
  if (utf8.empty()) return;
  p_.text.insert(caret_, utf8);
  caret_ += utf8.size();
  // The composition is text still being typed; once text is inserted it must not be drawn beside
  // it.
  composition_.clear();
  TextChanged();
}

void TextBox::SetComposition(std::string utf8) {
  composition_ = std::move(utf8);
  Changed();
}

// True means that the key is an editing key, even when it changes nothing, such as Backspace at
// the start. OnChange runs only when text was really removed.
bool TextBox::HandleEditKey(int32_t keyCode) {
  switch (keyCode) {
    case platform::kVkBack:
      if (caret_ == 0) return true;
      {
        const size_t from = PreviousBoundary(p_.text, caret_);
        p_.text.erase(from, caret_ - from);
        caret_ = from;
      }
      TextChanged();
      return true;
    case platform::kVkDelete:
      if (caret_ >= p_.text.size()) return true;
      p_.text.erase(caret_, NextBoundary(p_.text, caret_) - caret_);
      TextChanged();
      return true;
    case platform::kVkLeft:
      SetCaretPosition(PreviousBoundary(p_.text, caret_));
      return true;
    case platform::kVkRight:
      SetCaretPosition(NextBoundary(p_.text, caret_));
      return true;
    case platform::kVkHome:
      SetCaretPosition(0);
      return true;
    case platform::kVkEnd:
      SetCaretPosition(p_.text.size());
      return true;
    default:
      return false;
  }
}

void TextBox::TextChanged() {
  Changed();
  if (OnChange) OnChange();
}

void TextBox::Paint(Canvas& canvas, const PixelRect& bounds) {
  canvas.PushClip(bounds);
  canvas.Edge(bounds, 0xA0A0A0, 0xFFFFFF);
  canvas.Edge(PixelRect{bounds.x + 1, bounds.y + 1, bounds.w - 2, bounds.h - 2}, 0x696969,
              0xE3E3E3);
  const PixelRect inner{bounds.x + kBorder, bounds.y + kBorder, bounds.w - 2 * kBorder,
                        bounds.h - 2 * kBorder};
  Form& form = OwnerForm();
  Desktop& desktop = form.Desktop();
  const bool caretShown = HasFocus() && desktop.ActiveForm() == &form;
  TextRenderer& text = desktop.Text();
  // Doubling the version leaves the lowest bit for the caret: version 7 gives 14 without it and 15
  // with it. Gaining or losing the focus thus redraws the box even if the version stays the same.
  SDL_Surface* surface = text.Cached(this, Version() * 2 + (caretShown ? 1 : 0), [&]() {
    SDL_Surface* s = TextRenderer::NewSurface(inner.w, inner.h);
    TextRenderer::FillSurface(s, PixelRect{0, 0, inner.w, inner.h}, p_.backColor);
    const int32_t lineHeight = text.LineHeight(p_.font);
    // Centred by the font's ink, not its height, so that no glyph is cut at the bottom.
    const TextRenderer::InkSpan ink = text.InkRows(p_.font);
    // With 20 rows inside and ink in rows 3 to 16, y is (20 - 14) / 2 - 3 = 0, which leaves three
    // empty rows above and below the ink.
    const int32_t y = (inner.h - (ink.bottom - ink.top)) / 2 - ink.top;
    const std::string_view before(p_.text.data(), caret_);
    const std::string_view after(p_.text.data() + caret_, p_.text.size() - caret_);
    const int32_t beforeWidth = text.MeasureWidth(p_.font, before);
    const int32_t composeWidth = text.MeasureWidth(p_.font, composition_);
    // Scrolled so that the caret stays inside the box.
    const int32_t caretX = kPadding + beforeWidth + composeWidth;
    // For an inner width of 100 and caretX 130 the scroll is 32: the text starts at x = -31 and
    // the caret lands at 98, inside the box.
    const int32_t scroll = std::max(0, caretX - (inner.w - 2));
    int32_t x = kPadding - scroll;
    text.DrawLine(s, p_.font, before, x, y, p_.foreColor, false);
    x += beforeWidth;
    if (!composition_.empty()) {
      text.DrawLine(s, p_.font, composition_, x, y, p_.foreColor, false);
      TextRenderer::FillSurface(s, PixelRect{x, y + lineHeight - 1, composeWidth, 1}, p_.foreColor);
      x += composeWidth;
    }
    if (caretShown) TextRenderer::FillSurface(s, PixelRect{x, y, 1, lineHeight}, p_.foreColor);
    text.DrawLine(s, p_.font, after, x, y, p_.foreColor, false);
    return s;
  });
  if (surface != nullptr) canvas.DrawSurface(surface, inner.x, inner.y);
  canvas.PopClip();
}

void TextBox::SaveDesign() {
  Control::SaveDesign();
  design_ = p_;
}

void TextBox::RestoreDesign() {
  p_ = design_;
  // The design holds no caret, and the old offset may not fit the restored text.
  caret_ = p_.text.size();
  composition_.clear();
  Control::RestoreDesign();
}

}  // namespace ui
