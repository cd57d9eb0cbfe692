/*
 * Holds a form's properties, its controls and its damaged areas, and takes it through loading,
 * showing, hiding and unloading. The client size is what is stored, in twips; outer sizes are
 * worked out from it by adding the frame, which depends on border style, caption and control box.
 * Setters that affect the look or place of the window mark the form for repainting, and the
 * backend is told of a new place only while the form is visible. Damage gathers rectangles,
 * TakeDamage hands them over, and PaintRect draws one of them from the bottom layer up. The first
 * Load saves the design state that Unload puts back.
 */
#include "platform/ui/form.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/desktop.h"
#include "platform/ui/names.h"

namespace ui {

namespace {

uint32_t StyleFor(FormBorderStyle style) {
  switch (style) {
    case FormBorderStyle::None:
      return WS_POPUP;
    case FormBorderStyle::Sizable:
    case FormBorderStyle::SizableToolWindow:
      return WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    case FormBorderStyle::FixedSingle:
      return WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    case FormBorderStyle::FixedDialog:
    case FormBorderStyle::FixedToolWindow:
      return WS_CAPTION | WS_SYSMENU;
  }
  // Reached only by a value outside the enumeration, which is treated as borderless.
  return WS_POPUP;
}

}  // namespace

Form::Form(ui::Desktop& desktop, std::string name) : desktop_(desktop), name_(std::move(name)) {
  // Derived here as well, so that style and border style agree before any setter is called.
  p_.style = StyleFor(p_.borderStyle);
}

Form::~Form() = default;

// ---- Properties ------------------------------------------------------------------------------

void Form::SetCaption(std::string utf8) {
  // The text can change the frame: with no control box, an empty caption on a bordered form
  // removes the title bar and so shrinks the outer size.
  p_.caption = std::move(utf8);
  PlaceChanged();
}

void Form::SetBorderStyle(FormBorderStyle style) {
  p_.borderStyle = style;
  // This replaces any style set earlier through SetWindowStyle, so a custom style has to be set
  // after the border style.
  p_.style = StyleFor(style);
  PlaceChanged();
}

void Form::SetControlBox(bool on) {
  p_.controlBox = on;
  PlaceChanged();
}

void Form::SetWindowState(ui::WindowState state) {
  p_.windowState = state;
  PlaceChanged();
}

bool Form::HasCaptionBar() const {
  // The mask covers more than one bit, so all of them must be set; a test for nonzero would accept
  // a border alone.
  if ((p_.style & WS_CAPTION) != WS_CAPTION) return false;
  // A bordered window with no caption text and no control box shows no title bar.
  return !(p_.borderStyle != FormBorderStyle::None && p_.caption.empty() && !p_.controlBox);
}

uint32_t Form::WindowStyle() const { return p_.style; }

void Form::SetWindowStyle(uint32_t style) {
  // The border style stays as it was. A borderless form given WS_CAPTION therefore gets a thin
  // frame and a title bar: at 96 dpi, 3 pixels at the side and 26 at the top.
  p_.style = style;
  PlaceChanged();
}

// The same thickness serves for left, right and bottom. At 96 dpi a sizable form has 4 pixels with
// a title bar and 3 without.
int32_t Form::FrameLeftPixels() const {
  const bool caption = HasCaptionBar();
  const int32_t dlg = desktop_.GetSystemMetrics(SM_CXDLGFRAME);
  switch (p_.borderStyle) {
    case FormBorderStyle::None:
      return caption ? dlg : 0;  // a caption added to a borderless window brings a thin frame
    case FormBorderStyle::FixedSingle:
    case FormBorderStyle::FixedToolWindow:
      return caption ? dlg : 0;
    case FormBorderStyle::Sizable:
    case FormBorderStyle::SizableToolWindow:
      return caption ? desktop_.GetSystemMetrics(SM_CXFRAME) : dlg;
    case FormBorderStyle::FixedDialog:
      return dlg;
  }
  return 0;
}

// Side thickness plus the title bar, if there is one. At 96 dpi a fixed single form has 3 + 23 =
// 26, and a fixed tool window 3 + 17 = 20.
int32_t Form::FrameTopPixels() const {
  if (!HasCaptionBar()) return FrameLeftPixels();
  const bool tool = p_.borderStyle == FormBorderStyle::FixedToolWindow ||
                    p_.borderStyle == FormBorderStyle::SizableToolWindow;
  return FrameLeftPixels() + desktop_.GetSystemMetrics(tool ? SM_CYSMCAPTION : SM_CYCAPTION);
}

// At 96 dpi, a fixed single form with a title bar and a client area of 4500 by 3000 twips is 300 +
// 6 = 306 pixels wide and 200 + 26 + 3 = 229 high. Maximized, it takes the whole screen and the
// stored place is left untouched for the return to normal.
PixelRect Form::OuterPixels() const {
  if (p_.windowState == ui::WindowState::Maximized)
    return PixelRect{0, 0, desktop_.ScreenWidthPixels(), desktop_.ScreenHeightPixels()};
  const int32_t frame = FrameLeftPixels();
  return PixelRect{desktop_.TwipsToPixelsX(p_.left), desktop_.TwipsToPixelsY(p_.top),
                   desktop_.TwipsToPixelsX(p_.clientWidth) + 2 * frame,
                   desktop_.TwipsToPixelsY(p_.clientHeight) + FrameTopPixels() + frame};
}

float Form::Left() const { return p_.windowState == ui::WindowState::Maximized ? 0.0f : p_.left; }

float Form::Top() const { return p_.windowState == ui::WindowState::Maximized ? 0.0f : p_.top; }

float Form::Width() const {
  if (p_.windowState == ui::WindowState::Maximized) return desktop_.ScreenWidth();
  return p_.clientWidth + desktop_.PixelsToTwipsX(2 * FrameLeftPixels());
}

float Form::Height() const {
  if (p_.windowState == ui::WindowState::Maximized) return desktop_.ScreenHeight();
  return p_.clientHeight + desktop_.PixelsToTwipsY(FrameTopPixels() + FrameLeftPixels());
}

// Starts from Width rather than the stored client size, so it also holds for a maximized form,
// where it is the screen less the frame.
float Form::ScaleWidth() const { return Width() - desktop_.PixelsToTwipsX(2 * FrameLeftPixels()); }

float Form::ScaleHeight() const {
  return Height() - desktop_.PixelsToTwipsY(FrameTopPixels() + FrameLeftPixels());
}

// These pass the stored left and top, not Left() and Top(), which read 0 while maximized and would
// overwrite the normal position. The outer size goes through Move, which takes the frame off
// again.
void Form::SetLeft(float twips) { Move(twips, p_.top, Width(), Height()); }
void Form::SetTop(float twips) { Move(p_.left, twips, Width(), Height()); }
void Form::SetWidth(float twips) { Move(p_.left, p_.top, twips, Height()); }
void Form::SetHeight(float twips) { Move(p_.left, p_.top, Width(), twips); }

void Form::Move(float left, float top, float width, float height) {
  p_.left = left;
  p_.top = top;
  // The size given is the outer one. While maximized only the position is stored, so the normal
  // size is not replaced by the screen's. A size smaller than the frame gives a client area of 0,
  // not a negative one.
  if (p_.windowState != ui::WindowState::Maximized) {
    p_.clientWidth = std::max(0.0f, width - desktop_.PixelsToTwipsX(2 * FrameLeftPixels()));
    p_.clientHeight =
        std::max(0.0f, height - desktop_.PixelsToTwipsY(FrameTopPixels() + FrameLeftPixels()));
  }
  PlaceChanged();
}

// Unlike Move, this stores the size even while maximized; it shows once the form is back to
// normal.
void Form::SetClientSize(float widthTwips, float heightTwips) {
  p_.clientWidth = std::max(0.0f, widthTwips);
  p_.clientHeight = std::max(0.0f, heightTwips);
  PlaceChanged();
}

int32_t Form::ClientWidthPixels() const { return desktop_.TwipsToPixelsX(ScaleWidth()); }
int32_t Form::ClientHeightPixels() const { return desktop_.TwipsToPixelsY(ScaleHeight()); }

void Form::SetWindowPos(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t flags) {
  // The flags name what to leave alone, so x and y are ignored under SWP_NOMOVE, and width and
  // height under SWP_NOSIZE.
  if ((flags & SWP_NOMOVE) == 0) {
    p_.left = desktop_.PixelsToTwipsX(x);
    p_.top = desktop_.PixelsToTwipsY(y);
  }
  if ((flags & SWP_NOSIZE) == 0 && p_.windowState != ui::WindowState::Maximized) {
    // Width and height are outer pixels: 306 with a 3 pixel frame leaves 300, stored as 4500 twips
    // at 96 dpi.
    p_.clientWidth = desktop_.PixelsToTwipsX(std::max(0, width - 2 * FrameLeftPixels()));
    p_.clientHeight =
        desktop_.PixelsToTwipsY(std::max(0, height - FrameTopPixels() - FrameLeftPixels()));
  }
  PlaceChanged();
}

void Form::SetBackColor(gdi::ColorRef color) {
  p_.backColor = color;
  Invalidate();
}

void Form::SetPicture(gdi::HBitmap bitmap) {
  p_.picture = bitmap;
  Invalidate();
}

void Form::SetIcon(gdi::HBitmap bitmap) {
  p_.icon = bitmap;
  PlaceChanged();
}

// Nothing to repaint: the flag only decides whether Desktop::KeyDown offers keys to the form while
// a control has the focus.
void Form::SetKeyPreview(bool on) { p_.keyPreview = on; }

void Form::SetShowInTaskbar(bool on) {
  p_.showInTaskbar = on;
  PlaceChanged();
}

void Form::PlaceChanged() {
  Invalidate();
  // Changes to a hidden form are only stored; the backend hears of the form when FormShown shows
  // its window.
  if (visible_) desktop_.GetBackend().UpdateWindow(*this);
}

// ---- Controls --------------------------------------------------------------------------------

template <class T>
T& Form::AddControl(std::string_view name, Frame* container) {
  // controls_ owns every control of the form, nested ones too, while the children lists hold plain
  // pointers in stacking order. A new control goes to the end, which is the top of its container.
  auto control = std::make_unique<T>(*this, container, std::string(name));
  T& ref = *control;
  controls_.push_back(std::move(control));
  if (container != nullptr)
    container->children_.push_back(&ref);
  else
    children_.push_back(&ref);
  Invalidate();
  return ref;
}

Label& Form::AddLabel(std::string_view name, float left, float top, float width, float height,
                      Frame* container) {
  Label& label = AddControl<Label>(name, container);
  label.Move(left, top, width, height);
  return label;
}

Image& Form::AddImage(std::string_view name, float left, float top, Frame* container) {
  Image& image = AddControl<Image>(name, container);
  image.Move(left, top, 0, 0);
  return image;
}

PictureBox& Form::AddPictureBox(std::string_view name, float left, float top, float width,
                                float height, Frame* container) {
  PictureBox& box = AddControl<PictureBox>(name, container);
  box.Move(left, top, width, height);
  return box;
}

Frame& Form::AddFrame(std::string_view name, float left, float top, float width, float height,
                      Frame* container) {
  Frame& frame = AddControl<Frame>(name, container);
  frame.Move(left, top, width, height);
  return frame;
}

TextBox& Form::AddTextBox(std::string_view name, float left, float top, float width, float height,
                          Frame* container) {
  TextBox& box = AddControl<TextBox>(name, container);
  box.Move(left, top, width, height);
  return box;
}

CommandButton& Form::AddCommandButton(std::string_view name, float left, float top, float width,
                                      float height, Frame* container) {
  CommandButton& button = AddControl<CommandButton>(name, container);
  button.Move(left, top, width, height);
  return button;
}

// Searches nested controls as well, in order of creation, so the first one added wins if names
// repeat.
Control* Form::FindControl(std::string_view name) const {
  for (const auto& control : controls_)
    if (EqualsIgnoringCase(control->Name(), name)) return control.get();
  return nullptr;
}

std::vector<Control*>& Form::SiblingsOf(const Control& control) {
  return control.Container() != nullptr ? control.Container()->children_ : children_;
}

void Form::MoveInZOrder(Control& control, int32_t position) {
  std::vector<Control*>& siblings = SiblingsOf(control);
  auto it = std::find(siblings.begin(), siblings.end(), &control);
  if (it == siblings.end()) return;
  siblings.erase(it);
  // Position 0 means the top, which is the end of the list; any other value means the bottom. With
  // A, B, C, moving A to 0 gives B, C, A, and moving C to 1 gives C, A, B.
  if (position == 0)
    siblings.push_back(&control);
  else
    siblings.insert(siblings.begin(), &control);
  Damage(control.Extent());
}

void Form::SetActiveControl(Control* control) {
  if (control == activeControl_) return;
  Control* previous = activeControl_;
  // Changed before either control is notified, so both already see the new focus. Null takes the
  // focus away from all controls.
  activeControl_ = control;
  if (previous != nullptr) previous->Changed();
  if (control != nullptr) control->Changed();
  desktop_.FocusChanged(*this);
}

// The first button marked as default, in order of creation. Whether it is shown is left to
// Desktop::KeyDown to check.
CommandButton* Form::DefaultButton() const {
  for (const auto& control : controls_)
    if (auto* button = dynamic_cast<CommandButton*>(control.get()); button && button->Default())
      return button;
  return nullptr;
}

// ---- Life cycle ------------------------------------------------------------------------------

void Form::Load() {
  if (loaded_) return;
  // Saved once only, before any handler of this form's first load can alter a property; a later
  // load must not take run-time values for the design.
  if (!designSaved_) {
    design_ = p_;
    for (const auto& control : controls_) control->SaveDesign();
    designSaved_ = true;
  }
  // Set before the handlers run, so a handler that calls Load or Show does not start a second
  // load.
  loaded_ = true;
  if (!initialized_) {
    // OnInitialize runs once in the life of the form, OnLoad on each load.
    initialized_ = true;
    if (OnInitialize) OnInitialize();
  }
  // OnInitialize may have unloaded the form, in which case OnLoad is skipped.
  if (loaded_ && OnLoad) OnLoad();
}

void Form::Show() {
  Load();
  // A load handler can unload the form; showing it then would put up a window for an unloaded
  // form.
  if (!loaded_) return;
  if (!visible_) {
    // Must come before the calls to the desktop, because Activate ignores a form that is not
    // visible.
    visible_ = true;
    Invalidate();
    desktop_.FormShown(*this);
  }
  desktop_.Activate(*this);
}

void Form::Hide() {
  // Hiding a form that is not loaded loads it, handlers included, without showing it.
  Load();
  if (!visible_) return;
  visible_ = false;
  desktop_.FormHidden(*this);
}

// True means the form is unloaded on return, false that OnQueryUnload cancelled. The object itself
// lives on and can be loaded again.
bool Form::Unload() {
  if (!loaded_) return true;
  bool cancel = false;
  if (OnQueryUnload) OnQueryUnload(cancel);
  if (cancel) return false;
  if (OnUnload) OnUnload();
  if (!loaded_) return true;  // unloaded again from inside its own handlers
  // The form's own state is reset before the desktop is told, because FormUnloaded may activate
  // another form, whose handler must find this one already unloaded.
  loaded_ = false;
  visible_ = false;
  activeControl_ = nullptr;
  // Every property changed at run time goes back to its value at the first Load.
  p_ = design_;
  // SaveDesign ran over the controls present at the first Load, so one added later may have
  // nothing to restore.
  for (const auto& control : controls_)
    if (control->HasDesign()) control->RestoreDesign();
  desktop_.FormUnloaded(*this);
  return true;
}

void Form::Invalidate() {
  wholeDamaged_ = true;
  // The separate parts lie within the whole area, so they are no longer needed.
  damage_.clear();
}

// Records a part to repaint, clipped to the client area; a part wholly outside it is ignored. One
// that lies inside a recorded part adds nothing, and one that encloses a recorded part takes its
// place.
void Form::Damage(const PixelRect& rect) {
  if (RepaintsWhole()) return;
  const PixelRect r = Intersect(rect, PixelRect{0, 0, ClientWidthPixels(), ClientHeightPixels()});
  if (IsEmpty(r)) return;
  for (PixelRect& d : damage_) {
    if (Contains(d, r)) return;
    if (Contains(r, d)) {
      d = r;
      return;
    }
  }
  // Many small parts cost more to draw one by one than their bounding box once.
  constexpr size_t kMostParts = 16;
  // With 16 parts recorded, a 17th that neither fits in nor encloses one of them merges all 17
  // into a single bounding box.
  if (damage_.size() == kMostParts) {
    PixelRect all = r;
    for (const PixelRect& d : damage_) all = Union(all, d);
    damage_.assign(1, all);
    return;
  }
  damage_.push_back(r);
}

void Form::FocusLookChanged() {
  if (activeControl_ != nullptr) activeControl_->Changed();
}

// Presents at once instead of waiting for RepaintChanged, so a handler that runs long can show its
// progress.
void Form::Refresh() {
  if (visible_ && NeedsRepaint()) desktop_.GetBackend().Present(*this);
}

// Hands over the damage and clears it, so a second call with no change between returns an empty
// list. Whoever takes the parts has to draw them.
std::vector<PixelRect> Form::TakeDamage() {
  std::vector<PixelRect> parts;
  if (wholeDamaged_) {
    parts.push_back(PixelRect{0, 0, ClientWidthPixels(), ClientHeightPixels()});
    for (const auto& control : controls_) control->TakeExtent();
  } else {
    parts.swap(damage_);
  }
  wholeDamaged_ = false;
  damage_.clear();
  return parts;
}

// ---- Drawing ---------------------------------------------------------------------------------

namespace {

// Draws one container's children, bottom to top, then those of each frame. A null from draws them
// all; otherwise drawing starts at that control, and labels and images are skipped because it
// hides them.
void PaintLayer(Canvas& canvas, const std::vector<Control*>& children, const PixelRect& area,
                const Control* from) {
  // Labels and images lie on their container's surface, beneath its windowed controls; an
  // opaque windowed control that covers the area hides them and everything before it.
  if (from == nullptr)
    for (Control* control : children)
      if (control->IsGraphical() && !IsEmpty(Intersect(control->Extent(), area)))
        control->Paint(canvas, control->PixelBounds());
  bool reached = from == nullptr;
  for (Control* control : children) {
    reached = reached || control == from;
    if (!reached || control->IsGraphical() || IsEmpty(Intersect(control->Extent(), area))) continue;
    const PixelRect bounds = control->PixelBounds();
    control->Paint(canvas, bounds);
    if (auto* frame = dynamic_cast<Frame*>(control)) {
      // Children are kept inside their frame by both the clip and the narrowed area. Each PushClip
      // needs its PopClip before the next sibling is drawn.
      canvas.PushClip(bounds);
      PaintLayer(canvas, frame->Children(), Intersect(area, bounds), nullptr);
      canvas.PopClip();
    }
  }
}

// The last windowed control that paints all of the area, or null.
const Control* CoverOf(const std::vector<Control*>& children, const PixelRect& area) {
  // The last match is kept because it hides the most. Only direct children count, and labels and
  // images never do, since they lie beneath the windowed controls.
  const Control* cover = nullptr;
  for (const Control* control : children)
    if (!control->IsGraphical() && control->IsOpaque() && Contains(control->Extent(), area))
      cover = control;
  return cover;
}

bool ContainsPoint(const PixelRect& r, int32_t x, int32_t y) {
  // Right and bottom edges are outside: x 10 with width 5 holds 10 to 14, so neighbours that touch
  // never both match and an empty rectangle holds no point.
  return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h;
}

// The reverse of the drawing order: windowed controls from the top down, then labels and images,
// so the control found is the one seen at that point.
Control* HitLayer(const std::vector<Control*>& children, int32_t x, int32_t y) {
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    Control* control = *it;
    if (!control->Visible() || control->IsGraphical()) continue;
    const PixelRect bounds = control->PixelBounds();
    if (!ContainsPoint(bounds, x, y)) continue;
    if (auto* frame = dynamic_cast<Frame*>(control)) {
      // The point is passed on unchanged, so bounds inside a frame must be relative to the form,
      // not to the frame. If no child is hit, the frame itself is the result.
      if (Control* inner = HitLayer(frame->Children(), x, y)) return inner;
    }
    return control;
  }
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    Control* control = *it;
    if (control->Visible() && control->IsGraphical() && ContainsPoint(control->PixelBounds(), x, y))
      return control;
  }
  return nullptr;
}

}  // namespace

void Form::Paint(Canvas& canvas) {
  PaintRect(canvas, PixelRect{0, 0, ClientWidthPixels(), ClientHeightPixels()});
}

void Form::PaintRect(Canvas& canvas, const PixelRect& rect) {
  const PixelRect area =
      Intersect(rect, PixelRect{0, 0, ClientWidthPixels(), ClientHeightPixels()});
  if (IsEmpty(area)) return;
  canvas.PushClip(area);
  const Control* cover = CoverOf(children_, area);
  // The background and picture are drawn only when no control covers the whole area, as they would
  // be painted over at once.
  if (cover == nullptr) {
    canvas.Fill(area, p_.backColor);
    if (p_.picture != gdi::kNullHandle) canvas.DrawBitmap(p_.picture, 0, 0);
  }
  PaintLayer(canvas, children_, area, cover);
  canvas.PopClip();
}

Control* Form::ControlAt(int32_t x, int32_t y) const { return HitLayer(children_, x, y); }

}  // namespace ui
