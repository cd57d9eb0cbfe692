#include "platform/headless/headless_backend.h"

#include "platform/ui/form.h"

namespace platform {

void HeadlessBackend::Present(ui::Form& form) {
  // Nothing to show on; what the screen would show is composed on demand.
  ++presents_;
  form.ClearRepaint();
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
