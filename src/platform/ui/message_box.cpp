#include "platform/ui/message_box.h"

#include <algorithm>
#include <vector>

#include "platform/ui/desktop.h"
#include "platform/ui/form.h"
#include "platform/ui/text_renderer.h"
#include "platform/virtual_keys.h"

namespace ui {

namespace {

constexpr const char* kFormName = "MessageBox";
constexpr gdi::ColorRef kBody = kColorButtonFace;
constexpr gdi::ColorRef kCaptionStrip = 0x404040;
constexpr gdi::ColorRef kCaptionText = 0xFFFFFF;
constexpr gdi::ColorRef kBorder = 0x202020;
constexpr gdi::ColorRef kIconBlue = gdi::Rgb(30, 100, 200);
constexpr int32_t kIconSize = 32;
constexpr int32_t kMargin = 16;
constexpr int32_t kGap = 12;
constexpr int32_t kCaptionHeight = 24;
constexpr int32_t kButtonWidth = 88;
constexpr int32_t kButtonHeight = 26;
// A long path wraps rather than run off the screen.
constexpr float kMostOfTheScreen = 0.8f;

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
  const gdi::HPen noPen = gdi::CreatePen(gdi::PS_NULL, 0, 0);
  const gdi::HBrush body = gdi::CreateSolidBrush(kBody);
  const gdi::HBrush blue = gdi::CreateSolidBrush(kIconBlue);
  const gdi::HBrush white = gdi::CreateSolidBrush(0xFFFFFF);
  const gdi::HGdiObj oldPen = gdi::SelectObject(dc, noPen);
  const gdi::HGdiObj oldBrush = gdi::SelectObject(dc, body);
  gdi::Rectangle(dc, 0, 0, kIconSize + 1, kIconSize + 1);
  gdi::SelectObject(dc, blue);
  gdi::Ellipse(dc, 0, 0, kIconSize, kIconSize);
  gdi::SelectObject(dc, white);
  gdi::Ellipse(dc, 13, 6, 19, 12);
  gdi::Rectangle(dc, 13, 14, 19, 26);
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

struct BoxControls {
  Label* strip = nullptr;
  Label* caption = nullptr;
  Image* icon = nullptr;
  Label* text = nullptr;
  CommandButton* ok = nullptr;
  Label* border = nullptr;
};

// The box is made at its first use and kept: it is shown rarely, and only this file knows it.
BoxControls MakeBox(Form& box, gdi::HBitmap icon) {
  box.SetBorderStyle(FormBorderStyle::None);
  box.SetShowInTaskbar(true);
  box.SetBackColor(kBody);
  box.SetKeyPreview(true);
  BoxControls c;
  c.strip = &box.AddLabel("Strip", 0, 0, 0, 0);
  c.strip->SetBackColor(kCaptionStrip);
  c.strip->SetBackStyle(BackStyle::Opaque);
  c.caption = &box.AddLabel("Caption", 0, 0, 0, 0);
  c.caption->SetFont(CaptionFont());
  c.caption->SetForeColor(kCaptionText);
  c.caption->SetBackStyle(BackStyle::Transparent);
  c.icon = &box.AddImage("Icon", 0, 0);
  c.icon->SetPicture(icon);
  c.text = &box.AddLabel("Text", 0, 0, 0, 0);
  c.text->SetFont(TextFont());
  c.text->SetForeColor(kColorWindowText);
  c.text->SetBackStyle(BackStyle::Transparent);
  c.text->SetWordWrap(true);
  c.border = &box.AddLabel("Border", 0, 0, 0, 0);
  c.border->SetBackStyle(BackStyle::Transparent);
  c.border->SetBorderStyle(BorderStyle::FixedSingle);
  c.border->SetForeColor(kBorder);
  c.ok = &box.AddCommandButton("OK", 0, 0, 0, 0);
  c.ok->SetCaption("OK");
  c.ok->SetFont(TextFont());
  c.ok->SetDefault(true);
  c.ok->OnClick = [&box] { box.Hide(); };
  box.OnKeyDown = [&box](int32_t keyCode, int32_t) {
    if (keyCode == platform::kVkEscape) box.Hide();
  };
  return c;
}

BoxControls FindBox(Form& box) {
  return BoxControls{box.Find<Label>("Strip"),      box.Find<Label>("Caption"),
                     box.Find<Image>("Icon"),       box.Find<Label>("Text"),
                     box.Find<CommandButton>("OK"), box.Find<Label>("Border")};
}

// Sizes the box around the text, wrapped to most of the screen's width, and centres it.
void LayOut(Desktop& desktop, Form& box, const BoxControls& c, const std::string& text,
            const std::string& caption) {
  TextRenderer& renderer = desktop.Text();
  const int32_t most =
      static_cast<int32_t>(kMostOfTheScreen * static_cast<float>(desktop.ScreenWidthPixels())) -
      2 * kMargin - kIconSize - kGap;
  int32_t widest = 0;
  for (const std::string& line : BreakLines(text, 1 << 30, [](std::string_view) { return 0; }))
    widest = std::max(widest, renderer.MeasureWidth(TextFont(), line));
  const int32_t textWidth = std::max(kButtonWidth, std::min(widest + 2, std::max(1, most)));
  const auto lineCount =
      static_cast<int32_t>(renderer.WrapLines(TextFont(), text, textWidth).size());
  // Tall enough for the last line's descenders as well as its height.
  const int32_t textHeight = (std::max(1, lineCount) - 1) * renderer.LineHeight(TextFont()) +
                             renderer.InkRows(TextFont()).bottom;
  const int32_t bodyHeight = std::max(kIconSize, textHeight);
  const int32_t width = std::max(kMargin + kIconSize + kGap + textWidth + kMargin,
                                 renderer.MeasureWidth(CaptionFont(), caption) + 2 * kMargin);
  const int32_t height = kCaptionHeight + kMargin + bodyHeight + kGap + kButtonHeight + kMargin;

  const auto tx = [&](int32_t pixels) { return desktop.PixelsToTwipsX(pixels); };
  const auto ty = [&](int32_t pixels) { return desktop.PixelsToTwipsY(pixels); };
  box.SetCaption(caption);
  box.Move(tx((desktop.ScreenWidthPixels() - width) / 2),
           ty((desktop.ScreenHeightPixels() - height) / 2), tx(width), ty(height));
  // Without a window manager nobody else draws a title: the box carries its own.
  c.strip->Move(0, 0, tx(width), ty(kCaptionHeight));
  const int32_t captionTextHeight = renderer.LineHeight(CaptionFont());
  c.caption->Move(tx(kMargin / 2), ty((kCaptionHeight - captionTextHeight) / 2),
                  tx(width - kMargin), ty(captionTextHeight));
  c.caption->SetCaption(caption);
  const int32_t bodyTop = kCaptionHeight + kMargin;
  c.icon->Move(tx(kMargin), ty(bodyTop + (bodyHeight - kIconSize) / 2), tx(kIconSize),
               ty(kIconSize));
  c.text->Move(tx(kMargin + kIconSize + kGap), ty(bodyTop + (bodyHeight - textHeight) / 2),
               tx(textWidth), ty(textHeight));
  c.text->SetCaption(text);
  c.ok->Move(tx((width - kButtonWidth) / 2), ty(height - kMargin - kButtonHeight), tx(kButtonWidth),
             ty(kButtonHeight));
  c.border->Move(0, 0, tx(width), ty(height));
}

}  // namespace

bool RunMessageBox(Desktop& desktop, const std::string& text, const std::string& caption) {
  Form* box = desktop.FindForm(kFormName);
  BoxControls controls;
  if (box == nullptr) {
    box = &desktop.CreateForm(kFormName);
    controls = MakeBox(*box, DrawInformationIcon());
  } else {
    controls = FindBox(*box);
  }
  LayOut(desktop, *box, controls, text, caption);
  box->Show();
  if (!box->Visible()) return false;
  box->SetActiveControl(controls.ok);
  return desktop.RunModal(*box);
}

}  // namespace ui
