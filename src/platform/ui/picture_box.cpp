#include <algorithm>

#include "platform/ui/backend.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"

namespace ui {

namespace {

// Paints the rectangle in one colour through the raster layer.
void FillDc(gdi::Hdc dc, int32_t width, int32_t height, gdi::ColorRef color) {
  // Rectangle outlines with the pen and fills with the brush, so both take the colour. The old
  // objects go back in before deletion, since an object must not be deleted while selected.
  const gdi::HPen pen = gdi::CreatePen(gdi::PS_SOLID, 1, color);
  const gdi::HBrush brush = gdi::CreateSolidBrush(color);
  const gdi::HGdiObj oldPen = gdi::SelectObject(dc, pen);
  const gdi::HGdiObj oldBrush = gdi::SelectObject(dc, brush);
  gdi::Rectangle(dc, 0, 0, width, height);
  gdi::SelectObject(dc, oldPen);
  gdi::SelectObject(dc, oldBrush);
  gdi::DeleteObject(pen);
  gdi::DeleteObject(brush);
}

constexpr int32_t kBorderPixels = 2;

}  // namespace

PictureBox::PictureBox(Form& form, Frame* container, std::string name)
    : Control(form, container, std::move(name), ControlKind::PictureBox) {
  dc_ = gdi::CreateCompatibleDC(gdi::kNullHandle);
  gdi::SetBkColor(dc_, p_.backColor);
  gdi::SetTextColor(dc_, p_.foreColor);
  ResizeImage(false);
}

PictureBox::~PictureBox() {
  // The context's first bitmap goes back in so that ours is no longer selected when it is deleted.
  if (firstBitmap_ != gdi::kNullHandle) gdi::SelectObject(dc_, firstBitmap_);
  gdi::DeleteObject(bitmap_);
  gdi::DeleteDC(dc_);
}

void PictureBox::ResizeImage(bool keepContent) {
  const PixelRect bounds = PixelBounds();
  const int32_t border = p_.borderStyle == ui::BorderStyle::FixedSingle ? kBorderPixels : 0;
  const int32_t width = std::max(1, bounds.w - 2 * border);
  const int32_t height = std::max(1, bounds.h - 2 * border);
  if (bitmap_ != gdi::kNullHandle && width == imageWidth_ && height == imageHeight_) return;
  const gdi::HBitmap fresh = gdi::CreateCompatibleBitmap(gdi::kNullHandle, width, height);
  if (fresh == gdi::kNullHandle) return;
  const gdi::HGdiObj previous = gdi::SelectObject(dc_, fresh);
  if (firstBitmap_ == gdi::kNullHandle) firstBitmap_ = previous;
  // A new bitmap is black already; painting it black would only cost its memory at once.
  if (p_.backColor != 0) FillDc(dc_, width, height, p_.backColor);
  if (bitmap_ != gdi::kNullHandle) {
    if (keepContent) {
      // The persistent image keeps what was drawn where the old and new sizes overlap.
      const gdi::Hdc scratch = gdi::CreateCompatibleDC(dc_);
      const gdi::HGdiObj scratchDefault = gdi::SelectObject(scratch, bitmap_);
      gdi::BitBlt(dc_, 0, 0, std::min(width, imageWidth_), std::min(height, imageHeight_), scratch,
                  0, 0, gdi::SRCCOPY);
      gdi::SelectObject(scratch, scratchDefault);
      gdi::DeleteDC(scratch);
    }
    gdi::DeleteObject(bitmap_);
  }
  bitmap_ = fresh;
  imageWidth_ = width;
  imageHeight_ = height;
}

void PictureBox::Resized() { ResizeImage(true); }

void PictureBox::SetBackColor(gdi::ColorRef color) {
  p_.backColor = color;
  gdi::SetBkColor(dc_, color);
  // A new back colour erases everything drawn so far.
  FillDc(dc_, imageWidth_, imageHeight_, color);
  Changed();
}

void PictureBox::SetForeColor(gdi::ColorRef color) {
  p_.foreColor = color;
  // Only text drawn from now on takes the colour; the image stays as it is, so no change is
  // reported.
  gdi::SetTextColor(dc_, color);
}

void PictureBox::SetBorderStyle(ui::BorderStyle style) {
  if (style == p_.borderStyle) return;
  p_.borderStyle = style;
  ResizeImage(true);
  Changed();
}

void PictureBox::Refresh() {
  ++refreshCount_;
  Form& form = OwnerForm();
  if (!Shown()) return;
  // Only the image changed: the rest of the window is not drawn again.
  form.Damage(Extent());
  form.Desktop().GetBackend().Present(form);
}

void PictureBox::Paint(Canvas& canvas, const PixelRect& bounds) {
  const int32_t border = p_.borderStyle == ui::BorderStyle::FixedSingle ? kBorderPixels : 0;
  canvas.PushClip(bounds);
  if (border > 0) {
    canvas.Edge(bounds, 0xA0A0A0, 0xFFFFFF);
    canvas.Edge(PixelRect{bounds.x + 1, bounds.y + 1, bounds.w - 2, bounds.h - 2}, 0x696969,
                0xE3E3E3);
  }
  const PixelRect inner{bounds.x + border, bounds.y + border, bounds.w - 2 * border,
                        bounds.h - 2 * border};
  canvas.PushClip(inner);
  if (imageWidth_ < inner.w || imageHeight_ < inner.h) canvas.Fill(inner, p_.backColor);
  canvas.DrawBitmap(bitmap_, inner.x, inner.y);
  canvas.PopClip();
  canvas.PopClip();
}

void PictureBox::SaveDesign() {
  Control::SaveDesign();
  design_ = p_;
}

void PictureBox::RestoreDesign() {
  p_ = design_;
  Control::RestoreDesign();
  gdi::SetBkColor(dc_, p_.backColor);
  gdi::SetTextColor(dc_, p_.foreColor);
  ResizeImage(false);
  // ResizeImage returns early when the size is unchanged, so the old drawing has to be erased
  // here.
  FillDc(dc_, imageWidth_, imageHeight_, p_.backColor);
}

}  // namespace ui
