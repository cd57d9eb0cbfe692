#include "platform/headless/headless_backend.h"

#include "platform/ui/canvas.h"
#include "platform/ui/form.h"

namespace platform {

void HeadlessBackend::Present(ui::Form& form) {
  std::vector<ui::PixelRect> parts = form.TakeDamage();
  // Nothing to show on; what the screen shows is composed on demand, unless a test wants the
  // window's image kept the way the real window keeps it.
  if (!keepWindowImages_) return;
  Shown& shown = shown_[&form];
  const int32_t width = form.ClientWidthPixels();
  const int32_t height = form.ClientHeightPixels();
  if (shown.image.width != width || shown.image.height != height) {
    shown.image.width = width;
    shown.image.height = height;
    shown.image.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    parts.assign(1, ui::PixelRect{0, 0, width, height});
  }
  ui::Canvas canvas(shown.image.pixels.data(), width, width, height, 0, 0, ui::PixelLayout::RedLow);
  for (const ui::PixelRect& part : parts) form.PaintRect(canvas, part);
  shown.lastParts = std::move(parts);
}

const RgbImage* HeadlessBackend::WindowImage(const ui::Form& form) const {
  auto it = shown_.find(&form);
  return it != shown_.end() ? &it->second.image : nullptr;
}

const std::vector<ui::PixelRect>* HeadlessBackend::LastParts(const ui::Form& form) const {
  auto it = shown_.find(&form);
  return it != shown_.end() ? &it->second.lastParts : nullptr;
}

bool HeadlessBackend::PollEvent(ui::InputEvent& event) {
  if (queue_.empty()) return false;
  event = std::move(queue_.front());
  queue_.pop_front();
  return true;
}

bool HeadlessBackend::WaitEvent(ui::InputEvent& event) {
  // The program would wait here: the script may add events, or end the run.
  // A handler that asks to go on but scripts nothing ends the run as well, rather than hang.
  if (queue_.empty() && (!idle_ || !idle_())) return false;
  return PollEvent(event);
}

void HeadlessBackend::MessageBox(const std::string& text, const std::string& caption) {
  messageBoxes_.push_back(RecordedMessageBox{text, caption});
}

}  // namespace platform
