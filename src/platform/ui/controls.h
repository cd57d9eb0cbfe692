#pragma once
// The standard controls of a form: label, image, picture box, frame, text box and command
// button. Places and sizes are twips, relative to the container (the form's client area or a
// frame). Every control belongs to one form, which creates it and owns it for the whole run.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/gdi.h"

namespace ui {

class Form;
class Frame;
class Canvas;

enum class ControlKind { Label, Image, PictureBox, Frame, TextBox, CommandButton };

enum class Alignment : int32_t { Left = 0, Right = 1, Center = 2 };
enum class BackStyle : int32_t { Transparent = 0, Opaque = 1 };
enum class BorderStyle : int32_t { None = 0, FixedSingle = 1 };

// A font as the forms name it; resolved through fontconfig when text is drawn.
struct FontSpec {
  std::string name = "MS UI Gothic";
  float size = 9.0f;  // points; drawn at the display's dots per inch
  bool bold = false;
  bool italic = false;
  int32_t charset = 128;  // 128: Japanese
  bool operator==(const FontSpec&) const = default;
};

// System colours the controls start with.
constexpr gdi::ColorRef kColorWindowText = 0x000000;
constexpr gdi::ColorRef kColorWindow = 0xFFFFFF;
constexpr gdi::ColorRef kColorButtonFace = 0xF0F0F0;

// Pixel rectangle inside a form's client area.
struct PixelRect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t w = 0;
  int32_t h = 0;
};

class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  ControlKind Kind() const { return kind_; }
  Form& OwnerForm() const { return form_; }
  // The frame that contains the control, or null when it sits on the form itself.
  Frame* Container() const { return container_; }

  float Left() const { return place_.left; }
  float Top() const { return place_.top; }
  float Width() const { return place_.width; }
  float Height() const { return place_.height; }
  void SetLeft(float twips);
  void SetTop(float twips);
  void SetWidth(float twips);
  void SetHeight(float twips);
  void Move(float left, float top, float width, float height);

  bool Visible() const { return place_.visible; }
  void SetVisible(bool visible);
  // Shown on screen: visible itself, in a visible container, on a visible form.
  bool Shown() const;

  // 0 brings the control to the front of its layer, 1 sends it to the back.
  void ZOrder(int32_t position);

  // The control's rectangle in pixels of the form's client area.
  PixelRect PixelBounds() const;
  // Bumped by every change that alters the control's look; caches of drawn text key on it.
  uint64_t Version() const { return version_; }

  // Labels and images are drawn on their container's surface, beneath its windowed controls.
  virtual bool IsGraphical() const { return false; }
  // Paints every pixel of its bounds, so that nothing beneath it need be drawn there.
  virtual bool IsOpaque() const { return false; }
  // The pixels the control draws on: its bounds (a label's text may run a little past them),
  // clipped by its frames; empty while it is hidden.
  PixelRect Extent() const;
  virtual bool CanFocus() const { return false; }
  virtual void Paint(Canvas& canvas, const PixelRect& bounds) = 0;

  // The properties as designed, taken when the form is first loaded and restored when it is
  // unloaded, so that the next load starts afresh.
  virtual void SaveDesign();
  virtual void RestoreDesign();
  // A control made after its form was first loaded has no design to return to.
  bool HasDesign() const { return hasDesign_; }

 protected:
  friend class Form;
  Control(Form& form, Frame* container, std::string name, ControlKind kind);
  // Marks the control's look changed: the form repaints what it covered and what it covers now.
  void Changed();
  // Notes where the control lies now, as the form is about to be drawn whole.
  void TakeExtent();
  virtual void Resized() {}
  // The pixels drawn beyond the bounds on the left and on the right.
  virtual int32_t OverhangLeft() const { return 0; }
  virtual int32_t OverhangRight() const { return 0; }

 private:
  struct Place {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    bool visible = true;
  };
  Form& form_;
  Frame* container_;
  std::string name_;
  ControlKind kind_;
  Place place_;
  Place designPlace_;
  bool hasDesign_ = false;
  uint64_t version_ = 1;
  PixelRect extent_;  // where it was drawn as of its last change
};

class Label : public Control {
 public:
  Label(Form& form, Frame* container, std::string name);

  const std::string& Caption() const { return p_.caption; }
  void SetCaption(std::string utf8);
  gdi::ColorRef ForeColor() const { return p_.foreColor; }
  void SetForeColor(gdi::ColorRef color);
  gdi::ColorRef BackColor() const { return p_.backColor; }
  void SetBackColor(gdi::ColorRef color);
  ui::BackStyle BackStyle() const { return p_.backStyle; }
  void SetBackStyle(ui::BackStyle style);
  // A single border is drawn as a one-pixel outline in the text colour.
  ui::BorderStyle BorderStyle() const { return p_.borderStyle; }
  void SetBorderStyle(ui::BorderStyle style);
  const FontSpec& Font() const { return p_.font; }
  void SetFont(const FontSpec& font);
  ui::Alignment Alignment() const { return p_.alignment; }
  void SetAlignment(ui::Alignment alignment);
  // Text wraps at the label's width either way; the setting is kept for the form's design.
  bool WordWrap() const { return p_.wordWrap; }
  void SetWordWrap(bool wrap);

  std::function<void()> OnClick;

  bool IsGraphical() const override { return true; }
  void Paint(Canvas& canvas, const PixelRect& bounds) override;
  void SaveDesign() override;
  void RestoreDesign() override;

 protected:
  int32_t OverhangLeft() const override { return LaidOut().shift; }
  int32_t OverhangRight() const override { return LaidOut().overflow - LaidOut().shift; }

 private:
  // The caption broken into lines for the label's width, worked out once per change.
  struct Layout {
    uint64_t version = 0;
    std::vector<std::string> lines;
    int32_t overflow = 0;  // how far a one-line text runs past the width
    int32_t shift = 0;     // how much of that lies left of the label
  };
  const Layout& LaidOut() const;
  struct Properties {
    std::string caption;
    gdi::ColorRef foreColor = kColorWindowText;
    gdi::ColorRef backColor = kColorButtonFace;
    ui::BackStyle backStyle = ui::BackStyle::Opaque;
    ui::BorderStyle borderStyle = ui::BorderStyle::None;
    FontSpec font;
    ui::Alignment alignment = ui::Alignment::Left;
    bool wordWrap = false;
  };
  Properties p_;
  Properties design_;
  mutable Layout layout_;
};

// A picture shown at its own size; the control takes the picture's size.
class Image : public Control {
 public:
  Image(Form& form, Frame* container, std::string name);

  // The bitmap stays the caller's; it must outlive its use here.
  gdi::HBitmap Picture() const { return picture_; }
  void SetPicture(gdi::HBitmap bitmap);

  std::function<void()> OnClick;

  bool IsGraphical() const override { return true; }
  void Paint(Canvas& canvas, const PixelRect& bounds) override;
  void SaveDesign() override;
  void RestoreDesign() override;

 private:
  gdi::HBitmap picture_ = gdi::kNullHandle;
  gdi::HBitmap designPicture_ = gdi::kNullHandle;
};

// A box with a persistent image: a memory device context of the raster layer in the screen
// format, sized to the box in pixels. Drawing goes to Hdc(); Refresh brings it to the screen.
class PictureBox : public Control {
 public:
  PictureBox(Form& form, Frame* container, std::string name);
  ~PictureBox() override;

  // Stays the same handle for the box's whole life; a resize selects a new bitmap into it.
  gdi::Hdc Hdc() const { return dc_; }
  gdi::HBitmap Bitmap() const { return bitmap_; }
  // Clears the image to the colour and makes it the device context's background colour.
  gdi::ColorRef BackColor() const { return p_.backColor; }
  void SetBackColor(gdi::ColorRef color);
  // The device context's text colour.
  gdi::ColorRef ForeColor() const { return p_.foreColor; }
  void SetForeColor(gdi::ColorRef color);
  ui::BorderStyle BorderStyle() const { return p_.borderStyle; }
  void SetBorderStyle(ui::BorderStyle style);
  // Brings the persistent image to the screen at once: one copy of it, one present.
  void Refresh();
  // Whether the input method is detached from this box.
  bool ImeDetached() const { return imeDetached_; }
  void SetImeDetached(bool detached) { imeDetached_ = detached; }
  // Bumped by every Refresh: what the screen shows of the image changed.
  uint64_t RefreshCount() const { return refreshCount_; }

  std::function<void()> OnClick;

  bool IsOpaque() const override { return true; }
  void Paint(Canvas& canvas, const PixelRect& bounds) override;
  void SaveDesign() override;
  void RestoreDesign() override;

 protected:
  void Resized() override;

 private:
  struct Properties {
    gdi::ColorRef backColor = kColorButtonFace;
    gdi::ColorRef foreColor = kColorWindowText;
    ui::BorderStyle borderStyle = ui::BorderStyle::FixedSingle;
  };
  void ResizeImage(bool keepContent);
  Properties p_;
  Properties design_;
  gdi::Hdc dc_ = gdi::kNullHandle;
  gdi::HBitmap bitmap_ = gdi::kNullHandle;
  gdi::HBitmap firstBitmap_ = gdi::kNullHandle;  // the DC's own 1 x 1 bitmap, put back at the end
  int32_t imageWidth_ = 0;
  int32_t imageHeight_ = 0;
  bool imeDetached_ = false;
  uint64_t refreshCount_ = 0;
};

// A container: its controls are placed relative to its top-left corner, clipped to it and
// hidden with it.
class Frame : public Control {
 public:
  Frame(Form& form, Frame* container, std::string name);

  const std::string& Caption() const { return p_.caption; }
  void SetCaption(std::string utf8);
  gdi::ColorRef BackColor() const { return p_.backColor; }
  void SetBackColor(gdi::ColorRef color);
  gdi::ColorRef ForeColor() const { return p_.foreColor; }
  void SetForeColor(gdi::ColorRef color);
  ui::BorderStyle BorderStyle() const { return p_.borderStyle; }
  void SetBorderStyle(ui::BorderStyle style);
  const FontSpec& Font() const { return p_.font; }
  void SetFont(const FontSpec& font);

  // The controls inside, in drawing order (back to front).
  const std::vector<Control*>& Children() const { return children_; }

  bool IsOpaque() const override { return true; }
  void Paint(Canvas& canvas, const PixelRect& bounds) override;
  void SaveDesign() override;
  void RestoreDesign() override;

 private:
  friend class Form;
  struct Properties {
    std::string caption;
    gdi::ColorRef backColor = kColorButtonFace;
    gdi::ColorRef foreColor = kColorWindowText;
    ui::BorderStyle borderStyle = ui::BorderStyle::FixedSingle;
    FontSpec font;
  };
  Properties p_;
  Properties design_;
  std::vector<Control*> children_;
};

// A single-line text box. Typing arrives through the platform's text input, an input method's
// composition included; the caret marks the insertion point.
class TextBox : public Control {
 public:
  TextBox(Form& form, Frame* container, std::string name);

  const std::string& Text() const { return p_.text; }
  void SetText(std::string utf8);
  const FontSpec& Font() const { return p_.font; }
  void SetFont(const FontSpec& font);
  gdi::ColorRef ForeColor() const { return p_.foreColor; }
  void SetForeColor(gdi::ColorRef color);
  gdi::ColorRef BackColor() const { return p_.backColor; }
  void SetBackColor(gdi::ColorRef color);

  // Gives this box the keyboard focus of its form (and the form's window when it is active).
  void SetFocus();
  bool HasFocus() const;
  // The caret as a byte offset into Text(), always on a character boundary.
  size_t CaretPosition() const { return caret_; }
  void SetCaretPosition(size_t byteOffset);
  // The input method's text being composed at the caret (shown, not yet part of Text()).
  const std::string& Composition() const { return composition_; }

  // Editing, as the event pump delivers it.
  void InsertText(std::string_view utf8);
  void SetComposition(std::string utf8);
  // Handles an editing key (Backspace, Delete, Left, Right, Home, End); false for others.
  bool HandleEditKey(int32_t keyCode);

  std::function<void()> OnChange;

  bool CanFocus() const override { return true; }
  bool IsOpaque() const override { return true; }
  void Paint(Canvas& canvas, const PixelRect& bounds) override;
  void SaveDesign() override;
  void RestoreDesign() override;

 private:
  struct Properties {
    std::string text;
    FontSpec font;
    gdi::ColorRef foreColor = kColorWindowText;
    gdi::ColorRef backColor = kColorWindow;
  };
  void TextChanged();
  Properties p_;
  Properties design_;
  size_t caret_ = 0;
  std::string composition_;
};

// A push button. The form's default button is pressed by Enter.
class CommandButton : public Control {
 public:
  CommandButton(Form& form, Frame* container, std::string name);

  const std::string& Caption() const { return p_.caption; }
  void SetCaption(std::string utf8);
  bool Default() const { return p_.isDefault; }
  void SetDefault(bool isDefault);
  const FontSpec& Font() const { return p_.font; }
  void SetFont(const FontSpec& font);
  // Presses the button as a click would: fires OnClick.
  void Click();
  // Drawn sunken while the mouse holds it down.
  void SetPressed(bool pressed);

  std::function<void()> OnClick;

  bool CanFocus() const override { return true; }
  bool IsOpaque() const override { return true; }
  void Paint(Canvas& canvas, const PixelRect& bounds) override;
  void SaveDesign() override;
  void RestoreDesign() override;

 private:
  struct Properties {
    std::string caption;
    bool isDefault = false;
    FontSpec font;
  };
  Properties p_;
  Properties design_;
  bool pressed_ = false;
};

}  // namespace ui
