/*
 * Holds the place, visibility and design copy of a control and tells the form which pixels to
 * repaint. Place setters go through Move, and every accepted change ends in Changed, which damages
 * the control's last noted extent and its new one. That noted extent has to stay current, so
 * TakeExtent refreshes it when the form draws everything. Image builds on this by taking its size
 * from its picture.
 */
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"

namespace ui {

Control::Control(Form& form, Frame* container, std::string name, ControlKind kind)
    : form_(form), container_(container), name_(std::move(name)), kind_(kind) {}

Control::~Control() = default;

void Control::SetLeft(float twips) { Move(twips, place_.top, place_.width, place_.height); }
void Control::SetTop(float twips) { Move(place_.left, twips, place_.width, place_.height); }
void Control::SetWidth(float twips) { Move(place_.left, place_.top, twips, place_.height); }
void Control::SetHeight(float twips) { Move(place_.left, place_.top, place_.width, twips); }

void Control::Move(float left, float top, float width, float height) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  const bool resized = width != place_.width || height != place_.height;
  // Setting the same place again neither raises the version nor damages the form. The comparison
  // uses the sizes after negative ones were raised to 0.
  if (!resized && left == place_.left && top == place_.top) return;
  place_.left = left;
  place_.top = top;
  place_.width = width;
  place_.height = height;
  // Resized runs once the new place is stored and before Changed, so a subclass can adapt to the
  // new size before the form hears of it.
  if (resized) Resized();
  Changed();
}

void Control::SetVisible(bool visible) {
  if (place_.visible == visible) return;
  place_.visible = visible;
  Changed();
  // A hidden control must not go on as the form's active one.
  if (!visible && form_.ActiveControl() == this) form_.SetActiveControl(nullptr);
}

bool Control::Shown() const {
  if (!place_.visible || !form_.Visible()) return false;
  for (const Frame* frame = container_; frame != nullptr; frame = frame->Container())
    if (!frame->Visible()) return false;
  return true;
}

void Control::ZOrder(int32_t position) { form_.MoveInZOrder(*this, position); }

PixelRect Control::PixelBounds() const {
  const Desktop& desktop = form_.Desktop();
  PixelRect origin{};
  // Frames are added up recursively, each level converted to pixels by itself. At 15 twips a
  // pixel, a control at 150 inside a frame at 1500 starts at pixel 10 + 100 = 110.
  if (container_ != nullptr) origin = container_->PixelBounds();
  return PixelRect{origin.x + desktop.TwipsToPixelsX(place_.left),
                   origin.y + desktop.TwipsToPixelsY(place_.top),
                   desktop.TwipsToPixelsX(place_.width), desktop.TwipsToPixelsY(place_.height)};
}

void Control::SaveDesign() {
  designPlace_ = place_;
  hasDesign_ = true;
}

void Control::RestoreDesign() {
  // Compared before the design overwrites the current place; afterwards the sizes would always be
  // equal.
  const bool resized = place_.width != designPlace_.width || place_.height != designPlace_.height;
  place_ = designPlace_;
  if (resized) Resized();
  Changed();
}

PixelRect Control::Extent() const {
  if (!place_.visible) return PixelRect{};
  const PixelRect bounds = PixelBounds();
  const int32_t left = OverhangLeft();
  // The left overhang moves the start and widens the rectangle too: x 100 and width 50 with
  // overhangs of 5 and 10 give x 95 and width 65.
  PixelRect extent{bounds.x - left, bounds.y, bounds.w + left + OverhangRight(), bounds.h};
  for (const Frame* frame = container_; frame != nullptr; frame = frame->Container()) {
    if (!frame->Visible()) return PixelRect{};
    extent = Intersect(extent, frame->PixelBounds());
  }
  return extent;
}

void Control::Changed() {
  // Raised ahead of the early return, since caches keyed on the version must notice the change
  // even when the whole form is repainted.
  ++version_;
  // A form about to be drawn whole needs no parts; where each control lies is taken then.
  if (form_.RepaintsWhole()) return;
  // Both where it was and where it is now: a move or a hide uncovers what lies beneath.
  form_.Damage(extent_);
  extent_ = Extent();
  form_.Damage(extent_);
}

// Changed leaves the extent untouched while a whole repaint is due, so without this the next
// change would damage an outdated rectangle.
void Control::TakeExtent() { extent_ = Extent(); }

// ---- Image -----------------------------------------------------------------------------------

Image::Image(Form& form, Frame* container, std::string name)
    : Control(form, container, std::move(name), ControlKind::Image) {}

void Image::SetPicture(gdi::HBitmap bitmap) {
  picture_ = bitmap;
  gdi::BitmapInfo info;
  if (bitmap != gdi::kNullHandle && gdi::GetBitmapInfo(bitmap, info)) {
    // Like the desktop's image control without stretching: it takes the picture's size.
    const Desktop& desktop = OwnerForm().Desktop();
    Move(Left(), Top(), desktop.PixelsToTwipsX(info.width), desktop.PixelsToTwipsY(info.height));
  }
  // Needed even after Move, which returns early when the new picture has the same size as the old.
  // A null handle keeps the old size and paints nothing.
  Changed();
}

void Image::Paint(Canvas& canvas, const PixelRect& bounds) {
  if (picture_ == gdi::kNullHandle) return;
  canvas.PushClip(bounds);
  canvas.DrawBitmap(picture_, bounds.x, bounds.y);
  canvas.PopClip();
}

void Image::SaveDesign() {
  Control::SaveDesign();
  designPicture_ = picture_;
}

void Image::RestoreDesign() {
  Control::RestoreDesign();
  // Set directly and not through SetPicture, which would replace the designed size with the
  // picture's.
  picture_ = designPicture_;
}

}  // namespace ui
