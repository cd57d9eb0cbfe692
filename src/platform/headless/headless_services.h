#pragma once
// The desktop services without a display, sound card or real clock, for tests and the headless
// game runner: a chosen screen, forms kept as off-screen surfaces, a scripted keyboard, a fake
// clock that Sleep advances, and records of sound commands, message boxes, opened addresses
// and the cursor counter.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"
#include "platform/ui/backend.h"

namespace ui {
class Desktop;
class Form;
}  // namespace ui

namespace platform {

// A picture of what the screen shows: row-major from the top, each pixel 0x00BBGGRR.
struct RgbImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int32_t x, int32_t y) const {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
  // Writes a 24-bit BMP file; false when it cannot be written.
  bool SaveBmp(const std::string& path) const;
};

struct HeadlessOptions {
  HeadlessOptions() = default;
  HeadlessOptions(int32_t width, int32_t height, int32_t dotsPerInch, uint32_t tick = 0)
      : screenWidth(width), screenHeight(height), dpi(dotsPerInch), startTick(tick) {}
  int32_t screenWidth = 1920;
  int32_t screenHeight = 1080;
  int32_t dpi = 96;
  uint32_t startTick = 0;
  // Ending with '/'; empty: $QUILLON_RUNTIME_DIR if set, else the executable's folder.
  std::string programFolder;
  // Message boxes show as forms of their own, as on a real display, instead of being only
  // recorded; a test then answers them through the idle handler.
  bool messageBoxWindows = false;
  // Each present draws the parts it was given into a picture kept per form, as the real window
  // keeps its image; a test compares that with the form drawn whole (see WindowImage).
  bool keepWindowImages = false;
};

struct RecordedMessageBox {
  std::string text;
  std::string caption;
};

class HeadlessBackend;

class HeadlessServices : public Services {
 public:
  explicit HeadlessServices(const HeadlessOptions& options = {});
  ~HeadlessServices() override;

  int16_t GetAsyncKeyState(int32_t virtualKey) override;
  uint32_t GetTickCount() override { return tick_; }
  void Sleep(uint32_t milliseconds) override { tick_ += milliseconds; }
  int32_t ShowCursor(bool show) override;
  // Recorded and answered 0.
  uint32_t SendSoundCommand(const std::string& command) override;
  void OpenUrl(const std::string& address) override { openedUrls_.push_back(address); }
  std::string ProgramFolder() override { return programFolder_; }
  bool FileExists(const std::string& path) override;
  ui::Desktop& Desktop() override;
  [[noreturn]] void EndProgram(int exitCode) override;

  // ---- Script ----------------------------------------------------------------------------
  // The key goes down (up) at once for polling; its KeyDown (KeyUp) event reaches the active
  // form at the next DoEvents. A key already down sends a repeat KeyDown.
  void PressKey(int32_t virtualKey, int32_t shift = 0);
  void ReleaseKey(int32_t virtualKey, int32_t shift = 0);
  // Down and up before the next DoEvents: a tap.
  void TapKey(int32_t virtualKey, int32_t shift = 0);
  // Text typed into the focused text box of the active form at the next DoEvents.
  void TypeText(std::string_view utf8);
  // An input method's composition in progress (empty ends it).
  void Compose(std::string_view utf8);
  // A click (mouse down and up at its centre) on the named control of the form; false when
  // the form has no shown control of that name.
  bool Click(ui::Form& form, std::string_view controlName);
  // A click on the form's client area at a pixel.
  void ClickAt(ui::Form& form, int32_t x, int32_t y);
  // The form's close box.
  void CloseWindow(ui::Form& form);
  // The form's window gets (or loses) the input focus, as when the user switches programs.
  void SetWindowFocus(ui::Form& form, bool focused);
  // Called when the program would wait for an event (Desktop::Run); it may script more
  // events and returns false to end the run.
  void SetIdleHandler(std::function<bool()> handler);

  // ---- Records ---------------------------------------------------------------------------
  const std::vector<std::string>& SoundCommands() const { return soundCommands_; }
  void ClearSoundCommands() { soundCommands_.clear(); }
  const std::vector<RecordedMessageBox>& MessageBoxes() const;
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
  int32_t CursorCounter() const;
  bool CursorVisible() const;
  // Text input (and the input method) is on: a text box has the focus.
  bool TextInputOn() const;

  // ---- Screen ----------------------------------------------------------------------------
  // What the screen shows now: every visible form composed in its place over a black
  // desktop, text drawn with SDL_ttf as on the real screen.
  RgbImage Screenshot();
  // One form's client area alone.
  RgbImage ComposeForm(ui::Form& form);
  // With keepWindowImages: the form's client area as its presents have drawn it so far, part by
  // part, and the parts of its last present; null before its first present.
  const RgbImage* WindowImage(const ui::Form& form) const;
  const std::vector<ui::PixelRect>* LastPresentParts(const ui::Form& form) const;

 private:
  HeadlessBackend* backend_ = nullptr;  // owned by the desktop
  std::unique_ptr<ui::Desktop> desktop_;
  uint32_t tick_ = 0;
  std::string programFolder_;
  std::vector<std::string> soundCommands_;
  std::vector<std::string> openedUrls_;
};

}  // namespace platform
