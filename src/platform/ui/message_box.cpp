/*
 * Shows a modal message with an information icon and an OK button, in a borderless form that draws
 * its own title strip and edge. The constructor creates the form and its controls once, with no
 * size; each Run lays them out for the new text, shows the form and hands it to the desktop's
 * modal loop. The OK button and Escape both just hide the form, so the same controls serve the
 * next Run. Layout is computed in pixels and converted to twips when controls are moved.
 */
#include "platform/ui/message_box.h"

#include <algorithm>
#include <vector>

#include "platform/ui/desktop.h"
#include "platform/ui/form.h"
#include "platform/ui/text_renderer.h"
#include "platform/virtual_keys.h"

namespace ui {

namespace {

constexpr gdi::ColorRef kBody = kColorButtonFace;
// The plain hex colours here are greys or white with three equal bytes, so channel order does not
// matter; the blue goes through Rgb.
constexpr gdi::ColorRef kCaptionStrip = 0x404040;
constexpr gdi::ColorRef kCaptionText = 0xFFFFFF;
constexpr gdi::ColorRef kBorder = 0x202020;
constexpr gdi::ColorRef kIconBlue = gdi::Rgb(30, 100, 200);
// These sizes are pixels.
constexpr int32_t kIconSize = 32;
constexpr int32_t kMargin = 16;
constexpr int32_t kGap = 12;
constexpr int32_t kCaptionHeight = 24;
constexpr int32_t kButtonWidth = 88;
constexpr int32_t kButtonHeight = 26;
// A long path wraps rather than run off the screen.
constexpr float kMostOfTheScreen = 0.8f;

// Used both for measuring in LayOut and for drawing by the controls; the two must agree or the box
// will not fit its text.
FontSpec TextFont() {
  FontSpec font;
  font.name = "MS UI Gothic";
  font.size = 10.5f;
  return font;
}

FontSpec CaptionFont() {
  FontSpec font = TextFont();
  font.bold = true;
  return font;
}

// The information sign: a blue disc with a white "i", on the box's own colour.
gdi::HBitmap DrawInformationIcon() {
  const gdi::Hdc dc = gdi::CreateCompatibleDC(gdi::kNullHandle);
  const gdi::HBitmap bitmap = gdi::CreateCompatibleBitmap(dc, kIconSize, kIconSize);
  const gdi::HGdiObj oldBitmap = gdi::SelectObject(dc, bitmap);
  // With a null pen the shapes have no outline, only their brush fill.
  const gdi::HPen noPen = gdi::CreatePen(gdi::PS_NULL, 0, 0);
  const gdi::HBrush body = gdi::CreateSolidBrush(kBody);
  const gdi::HBrush blue = gdi::CreateSolidBrush(kIconBlue);
  const gdi::HBrush white = gdi::CreateSolidBrush(0xFFFFFF);
  const gdi::HGdiObj oldPen = gdi::SelectObject(dc, noPen);
  const gdi::HGdiObj oldBrush = gdi::SelectObject(dc, body);
  // GDI fills one pixel less in width and height when the pen is null, so the extra pixel makes
  // the background reach the last row and column.
  gdi::Rectangle(dc, 0, 0, kIconSize + 1, kIconSize + 1);
  gdi::SelectObject(dc, blue);
  gdi::Ellipse(dc, 0, 0, kIconSize, kIconSize);
  gdi::SelectObject(dc, white);
  gdi::Ellipse(dc, 13, 6, 19, 12);
  gdi::Rectangle(dc, 13, 14, 19, 26);
  // The old objects go back first, since GDI objects must not be deleted while selected into a
  // device context. The bitmap is deselected but kept: the caller owns it.
  gdi::SelectObject(dc, oldBrush);
  gdi::SelectObject(dc, oldPen);
  gdi::SelectObject(dc, oldBitmap);
  gdi::DeleteObject(white);
  gdi::DeleteObject(blue);
  gdi::DeleteObject(body);
  gdi::DeleteObject(noPen);
  gdi::DeleteDC(dc);
  return bitmap;
}

}  // namespace

MessageBoxWindow::MessageBoxWindow(Desktop& desktop)
    : desktop_(desktop),
      box_(desktop.CreateForm(kMessageBoxForm)),
      icon_(DrawInformationIcon()),
      strip_(box_.AddLabel("Strip", 0, 0, 0, 0)),
      caption_(box_.AddLabel("Caption", 0, 0, 0, 0)),
      image_(box_.AddImage("Icon", 0, 0)),
      text_(box_.AddLabel("Text", 0, 0, 0, 0)),
      border_(box_.AddLabel("Border", 0, 0, 0, 0)),
      ok_(box_.AddCommandButton("OK", 0, 0, 0, 0)) {
  box_.SetBorderStyle(FormBorderStyle::None);
  box_.SetShowInTaskbar(true);
  box_.SetBackColor(kBody);
  // The OK button has the focus while the box runs, so key preview is what lets the form's own
  // handler see Escape.
  box_.SetKeyPreview(true);
  strip_.SetBackColor(kCaptionStrip);
  strip_.SetBackStyle(BackStyle::Opaque);
  caption_.SetFont(CaptionFont());
  caption_.SetForeColor(kCaptionText);
  caption_.SetBackStyle(BackStyle::Transparent);
  image_.SetPicture(icon_);
  text_.SetFont(TextFont());
  text_.SetForeColor(kColorWindowText);
  text_.SetBackStyle(BackStyle::Transparent);
  text_.SetWordWrap(true);
  // This label spans the whole box, so it must stay transparent: an opaque one would fill that
  // area instead of adding just a one-pixel edge.
  border_.SetBackStyle(BackStyle::Transparent);
  border_.SetBorderStyle(BorderStyle::FixedSingle);
  border_.SetForeColor(kBorder);
  ok_.SetCaption("OK");
  ok_.SetFont(TextFont());
  ok_.SetDefault(true);
  // Both handlers capture this, so they rely on the object staying alive at the same address.
  ok_.OnClick = [this] { box_.Hide(); };
  box_.OnKeyDown = [this](int32_t keyCode, int32_t) {
    if (keyCode == platform::kVkEscape) box_.Hide();
  };
}

// The form itself is the desktop's; only the icon is the box's own.
MessageBoxWindow::~MessageBoxWindow() { gdi::DeleteObject(icon_); }

// Layout comes before Show so that the window appears at its final size. If the form is not
// visible after Show, the result is false and no modal loop starts.
bool MessageBoxWindow::Run(const std::string& text, const std::string& caption) {
  LayOut(text, caption);
  box_.Show();
  if (!box_.Visible()) return false;
  box_.SetActiveControl(&ok_);
  return desktop_.RunModal(box_);
}

// Sizes the box around the text, wrapped to most of the screen's width, and centres it.
void MessageBoxWindow::LayOut(const std::string& text, const std::string& caption) {
  Desktop& desktop = desktop_;
  Form& box = box_;
  TextRenderer& renderer = desktop.Text();
  // The room left for text once margins, icon and gap are taken off: on a screen 1000 pixels wide,
  // 800 - 32 - 32 - 12 = 724.
  const int32_t most =
      static_cast<int32_t>(kMostOfTheScreen * static_cast<float>(desktop.ScreenWidthPixels())) -
      2 * kMargin - kIconSize - kGap;
  // The measuring function below returns 0, so the width limit is never reached and only the
  // text's own breaks split it.
  int32_t widest = 0;
  // The text's own lines, as its line breaks make them.
  for (const std::string& line : BreakLines(text, 1 << 30, [](std::string_view) { return 0; }))
    widest = std::max(widest, renderer.MeasureWidth(TextFont(), line));
  // With 724 available, a widest line of 300 gives 302, one of 900 gives 724 and wraps, and one of
  // 20 gives the button's width, 88. The inner max keeps the limit positive on a very narrow
  // screen.
  const int32_t textWidth = std::max(kButtonWidth, std::min(widest + 2, std::max(1, most)));
  const auto lineCount =
      static_cast<int32_t>(renderer.WrapLines(TextFont(), text, textWidth).size());
  // Tall enough for the last line's descenders as well as its height.
  const int32_t textHeight = (std::max(1, lineCount) - 1) * renderer.LineHeight(TextFont()) +
                             renderer.InkRows(TextFont()).bottom;
  const int32_t bodyHeight = std::max(kIconSize, textHeight);
  // A long caption can widen the box beyond what the text needs.
  const int32_t width = std::max(kMargin + kIconSize + kGap + textWidth + kMargin,
                                 renderer.MeasureWidth(CaptionFont(), caption) + 2 * kMargin);
  // A 32-pixel body gives 24 + 16 + 32 + 12 + 26 + 16 = 126; the button then starts at 84, one gap
  // below the body's end at 72.
  const int32_t height = kCaptionHeight + kMargin + bodyHeight + kGap + kButtonHeight + kMargin;

  const auto tx = [&](int32_t pixels) { return desktop.PixelsToTwipsX(pixels); };
  const auto ty = [&](int32_t pixels) { return desktop.PixelsToTwipsY(pixels); };
  box.SetCaption(caption);
  box.Move(tx((desktop.ScreenWidthPixels() - width) / 2),
           ty((desktop.ScreenHeightPixels() - height) / 2), tx(width), ty(height));
  // Without a window manager nobody else draws a title: the box carries its own.
  strip_.Move(0, 0, tx(width), ty(kCaptionHeight));
  const int32_t captionTextHeight = renderer.LineHeight(CaptionFont());
  caption_.Move(tx(kMargin / 2), ty((kCaptionHeight - captionTextHeight) / 2), tx(width - kMargin),
                ty(captionTextHeight));
  caption_.SetCaption(caption);
  const int32_t bodyTop = kCaptionHeight + kMargin;
  // Icon and text are each centred vertically in the body, so the shorter one lines up with the
  // middle of the taller.
  image_.Move(tx(kMargin), ty(bodyTop + (bodyHeight - kIconSize) / 2), tx(kIconSize),
              ty(kIconSize));
  text_.Move(tx(kMargin + kIconSize + kGap), ty(bodyTop + (bodyHeight - textHeight) / 2),
             tx(textWidth), ty(textHeight));
  text_.SetCaption(text);
  ok_.Move(tx((width - kButtonWidth) / 2), ty(height - kMargin - kButtonHeight), tx(kButtonWidth),
           ty(kButtonHeight));
  border_.Move(0, 0, tx(width), ty(height));
}

}  // namespace ui
