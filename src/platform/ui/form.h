#pragma once
// A form: one top-level window of the program with its controls and events. Places and sizes
// are twips; Width and Height are the outer size, frame and caption included.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/ui/controls.h"

namespace ui {

class Desktop;

// The border styles, numbered as the window-style routine expects them.
enum class FormBorderStyle : int32_t {
  None = 0,
  FixedSingle = 1,
  Sizable = 2,
  FixedDialog = 3,
  FixedToolWindow = 4,
  SizableToolWindow = 5,
};

enum class WindowState : int32_t { Normal = 0, Minimized = 1, Maximized = 2 };

// Window style bits, for the window-style routine.
constexpr uint32_t WS_POPUP = 0x80000000u;
constexpr uint32_t WS_CAPTION = 0x00C00000u;  // WS_BORDER | WS_DLGFRAME
constexpr uint32_t WS_BORDER = 0x00800000u;
constexpr uint32_t WS_DLGFRAME = 0x00400000u;
constexpr uint32_t WS_SYSMENU = 0x00080000u;
constexpr uint32_t WS_THICKFRAME = 0x00040000u;
constexpr uint32_t WS_MINIMIZEBOX = 0x00020000u;
constexpr uint32_t WS_MAXIMIZEBOX = 0x00010000u;
constexpr int32_t GWL_STYLE = -16;
// SetWindowPos flags.
constexpr uint32_t SWP_NOSIZE = 0x0001u;
constexpr uint32_t SWP_NOMOVE = 0x0002u;
constexpr uint32_t SWP_NOZORDER = 0x0004u;
constexpr uint32_t SWP_FRAMECHANGED = 0x0020u;

// Shift state bits of KeyDown.
constexpr int32_t kShiftMask = 1;
constexpr int32_t kCtrlMask = 2;
constexpr int32_t kAltMask = 4;

class Form {
 public:
  Form(ui::Desktop& desktop, std::string name);
  ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  ui::Desktop& Desktop() const { return desktop_; }

  // ---- Properties ------------------------------------------------------------------------
  const std::string& Caption() const { return p_.caption; }
  void SetCaption(std::string utf8);
  FormBorderStyle BorderStyle() const { return p_.borderStyle; }
  void SetBorderStyle(FormBorderStyle style);
  // With a border: whether the caption carries the control box (system menu and close box).
  bool ControlBox() const { return p_.controlBox; }
  void SetControlBox(bool on);
  ui::WindowState WindowState() const { return p_.windowState; }
  void SetWindowState(ui::WindowState state);

  // Outer place and size in twips. A maximized form covers the whole screen.
  float Left() const;
  float Top() const;
  float Width() const;
  float Height() const;
  void SetLeft(float twips);
  void SetTop(float twips);
  void SetWidth(float twips);
  void SetHeight(float twips);
  void Move(float left, float top, float width, float height);
  // The client area in twips; setting it sets the outer size around it.
  float ScaleWidth() const;
  float ScaleHeight() const;
  void SetClientSize(float widthTwips, float heightTwips);
  // The client area in pixels.
  int32_t ClientWidthPixels() const;
  int32_t ClientHeightPixels() const;
  // The outer rectangle in pixels (left, top, width, height) and the frame around the client.
  PixelRect OuterPixels() const;
  int32_t FrameLeftPixels() const;  // from the outer left edge to the client area
  int32_t FrameTopPixels() const;   // from the outer top edge to the client area

  gdi::ColorRef BackColor() const { return p_.backColor; }
  void SetBackColor(gdi::ColorRef color);
  // A picture drawn at the client area's top-left corner, beneath every control; stays the
  // caller's bitmap.
  gdi::HBitmap Picture() const { return p_.picture; }
  void SetPicture(gdi::HBitmap bitmap);
  gdi::HBitmap Icon() const { return p_.icon; }
  void SetIcon(gdi::HBitmap bitmap);
  // The form's KeyDown sees every key before its controls do.
  bool KeyPreview() const { return p_.keyPreview; }
  void SetKeyPreview(bool on);
  bool ShowInTaskbar() const { return p_.showInTaskbar; }
  void SetShowInTaskbar(bool on);

  // The desktop's window style, derived from the border style and caption; the window-style
  // routine flips its caption bits.
  uint32_t WindowStyle() const;
  void SetWindowStyle(uint32_t style);
  bool HasCaptionBar() const;
  // Outer place and size in pixels, with the SWP_ flags (NOMOVE, NOSIZE ...).
  void SetWindowPos(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t flags);

  // ---- Controls --------------------------------------------------------------------------
  // Creates a control at its design place (twips), on the form or inside a frame. Names are
  // the controls' names; lookup ignores letter case.
  Label& AddLabel(std::string_view name, float left, float top, float width, float height,
                  Frame* container = nullptr);
  Image& AddImage(std::string_view name, float left, float top, Frame* container = nullptr);
  PictureBox& AddPictureBox(std::string_view name, float left, float top, float width, float height,
                            Frame* container = nullptr);
  Frame& AddFrame(std::string_view name, float left, float top, float width, float height,
                  Frame* container = nullptr);
  TextBox& AddTextBox(std::string_view name, float left, float top, float width, float height,
                      Frame* container = nullptr);
  CommandButton& AddCommandButton(std::string_view name, float left, float top, float width,
                                  float height, Frame* container = nullptr);

  // The first control whose name equals `name` ignoring letter case; null when none does.
  Control* FindControl(std::string_view name) const;
  template <class T>
  T* Find(std::string_view name) const {
    return dynamic_cast<T*>(FindControl(name));
  }
  // Every control, in creation order.
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
  // The controls placed on the form itself, back to front.
  const std::vector<Control*>& Children() const { return children_; }

  // The control with the keyboard focus, or null.
  Control* ActiveControl() const { return activeControl_; }
  void SetActiveControl(Control* control);
  // The default button (pressed by Enter), or null.
  CommandButton* DefaultButton() const;

  // ---- Events ----------------------------------------------------------------------------
  std::function<void()> OnInitialize;  // once, at the first load, before the window shows
  std::function<void()> OnLoad;        // at every load, after OnInitialize
  std::function<void()> OnActivate;    // the form becomes the program's active form
  std::function<void(int32_t keyCode, int32_t shift)> OnKeyDown;
  std::function<void(bool& cancel)> OnQueryUnload;  // set cancel to keep the form loaded
  std::function<void()> OnUnload;
  std::function<void()> OnClick;

  // ---- Life cycle ------------------------------------------------------------------------
  // Loads the form without showing it (Initialize at the first load, then Load).
  void Load();
  // Loads if needed, shows the window modeless and makes it the active form.
  void Show();
  // Hides the window; the form stays loaded with its controls as they are.
  void Hide();
  // QueryUnload, then (unless cancelled) Unload: the window goes, the controls return to
  // their design state, and a later Show loads the form afresh. Returns false when cancelled.
  bool Unload();
  bool Loaded() const { return loaded_; }
  bool Visible() const { return visible_; }

  // Marks the whole window in need of a repaint; drawing happens when the pump is idle or at
  // the next picture box refresh.
  void Invalidate();
  // Marks a part of the client area (pixels) in need of a repaint.
  void Damage(const PixelRect& rect);
  // The form became active or inactive: what shows the focus (a text box's caret) repaints.
  void FocusLookChanged();
  bool NeedsRepaint() const { return wholeDamaged_ || !damage_.empty(); }
  // The next repaint draws the whole client area (a hidden form always starts afresh).
  bool RepaintsWhole() const { return wholeDamaged_ || !visible_; }
  // Repaints what changed at once, without waiting for the event pump to be idle.
  void Refresh();
  // The parts to repaint, and the form marked clean.
  std::vector<PixelRect> TakeDamage();
  void ClearRepaint() { TakeDamage(); }
  // Draws the client area: background, picture, then the controls.
  void Paint(Canvas& canvas);
  // Draws one part of it: only the controls that reach into it, and nothing beneath an opaque
  // control that covers it whole.
  void PaintRect(Canvas& canvas, const PixelRect& rect);
  // The topmost shown control at a client pixel, or null.
  Control* ControlAt(int32_t x, int32_t y) const;

  // For the desktop's backends: a window of theirs attached to this form.
  void* BackendWindow() const { return backendWindow_; }
  void SetBackendWindow(void* window) { backendWindow_ = window; }

 private:
  friend class Control;
  template <class T>
  T& AddControl(std::string_view name, Frame* container);
  void PlaceChanged();
  void MoveInZOrder(Control& control, int32_t position);
  std::vector<Control*>& SiblingsOf(const Control& control);

  struct Properties {
    std::string caption;
    FormBorderStyle borderStyle = FormBorderStyle::Sizable;
    bool controlBox = true;
    ui::WindowState windowState = ui::WindowState::Normal;
    float left = 0;
    float top = 0;
    float clientWidth = 4800;
    float clientHeight = 3600;
    gdi::ColorRef backColor = kColorButtonFace;
    gdi::HBitmap picture = gdi::kNullHandle;
    gdi::HBitmap icon = gdi::kNullHandle;
    bool keyPreview = false;
    bool showInTaskbar = true;
    uint32_t style = 0;  // the window style; its caption bits may be flipped
  };

  ui::Desktop& desktop_;
  std::string name_;
  Properties p_;
  Properties design_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<Control*> children_;
  Control* activeControl_ = nullptr;
  bool initialized_ = false;
  bool designSaved_ = false;
  bool loaded_ = false;
  bool visible_ = false;
  bool wholeDamaged_ = true;
  std::vector<PixelRect> damage_;
  void* backendWindow_ = nullptr;
};

}  // namespace ui
