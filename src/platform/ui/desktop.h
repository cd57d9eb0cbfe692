#pragma once
// The forms toolkit of one program: its forms, the active form, the event pump, message boxes,
// the screen's size and twips, the cursor counter and the key table behind key polling.
//
//   ui::Form& u1 = services.Desktop().CreateForm("U1");   // design: properties, controls
//   ui::Label& label = u1.AddLabel("Label10", left, top, width, height);
//   u1.OnActivate = ...;  u1.OnKeyDown = ...;
//   u1.Show();                      // Initialize, Load, the window, Activate
//   services.Desktop().Run();       // until no form is loaded (or ProgramEnded is thrown)

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/backend.h"
#include "platform/ui/form.h"
#include "platform/ui/keyboard_state.h"

namespace ui {

class MessageBoxWindow;
class TextRenderer;

// Indexes of the desktop's system metrics (pixels).
constexpr int32_t SM_CXSCREEN = 0;
constexpr int32_t SM_CYSCREEN = 1;
constexpr int32_t SM_CYCAPTION = 4;
constexpr int32_t SM_CXDLGFRAME = 7;
constexpr int32_t SM_CYDLGFRAME = 8;
constexpr int32_t SM_CXFRAME = 32;
constexpr int32_t SM_CYFRAME = 33;
constexpr int32_t SM_CYSMCAPTION = 51;

class Desktop {
 public:
  explicit Desktop(std::unique_ptr<Backend> backend);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // ---- Forms -----------------------------------------------------------------------------
  // A new, unloaded form; the desktop owns it for the whole run.
  Form& CreateForm(std::string_view name);
  // Lookup ignoring letter case; null when no form has that name.
  Form* FindForm(std::string_view name) const;
  // The program's active form, or null when none is shown.
  Form* ActiveForm() const { return activeForm_; }
  // Makes the form the active one; fires its Activate when it was not. Called by Show and by
  // clicks; a window regaining the focus from another program is the same form again.
  void Activate(Form& form);

  // ---- Event pump ------------------------------------------------------------------------
  // Dispatches every pending event. Handlers may call it again (a game runs inside a key
  // event); each event is taken from the queue before its handler runs.
  void DoEvents();
  // Dispatches events, waiting for each without using the processor, until no form is loaded
  // (or, headless, until no event will come). Repaints what changed before each wait.
  void Run();
  // Dispatches the events of one shown form only, waiting for each, until it is hidden or
  // unloaded; the other forms stay as they are (a modal box). False when no event will ever
  // come, so the form could not be answered.
  bool RunModal(Form& form);

  // ---- Services --------------------------------------------------------------------------
  // Modal, information icon, one OK button, drawn as a form of our own. Where no window can
  // show it, the backend says it another way (standard error, or a record in tests).
  void MessageBox(const std::string& text, const std::string& caption);
  // The cursor's display counter: shown while >= 0. Returns the new counter.
  int32_t ShowCursor(bool show);
  int32_t CursorCounter() const { return cursorCounter_; }
  // Takes the input method away from the picture box (no composition while it has focus).
  void DetachIme(PictureBox& box);
  // Bit 15 while the key is down, bit 0 when pressed since the last query of that key.
  int16_t GetAsyncKeyState(int32_t virtualKey);
  KeyboardState& Keyboard() { return keyboard_; }

  // ---- Screen ----------------------------------------------------------------------------
  // 1440 / dpi: 15 at 96, 12 at 120.
  float TwipsPerPixelX() const;
  float TwipsPerPixelY() const;
  int32_t ScreenWidthPixels() const { return screen_.width; }
  int32_t ScreenHeightPixels() const { return screen_.height; }
  float ScreenWidth() const;  // twips
  float ScreenHeight() const;
  int32_t GetSystemMetrics(int32_t index) const;
  // Twips to pixels (rounded half to even) and back.
  int32_t TwipsToPixelsX(float twips) const;
  int32_t TwipsToPixelsY(float twips) const;
  float PixelsToTwipsX(int32_t pixels) const;
  float PixelsToTwipsY(int32_t pixels) const;

  // ---- For forms, controls and backends ----------------------------------------------------
  Backend& GetBackend() { return *backend_; }
  TextRenderer& Text() { return *text_; }
  const std::vector<std::unique_ptr<Form>>& Forms() const { return forms_; }
  // Visible forms, bottom to top.
  const std::vector<Form*>& ZOrder() const { return zOrder_; }
  void FormShown(Form& form);
  void FormHidden(Form& form);
  void FormUnloaded(Form& form);
  // A text box took the focus of its form, or lost it: text input follows.
  void FocusChanged(Form& form);
  // Repaints and presents every visible form marked in need of it.
  void RepaintChanged();

 private:
  void Dispatch(InputEvent& event);
  void KeyDown(Form& form, int32_t keyCode, int32_t shift);
  void MouseDown(Form& form, int32_t x, int32_t y);
  void MouseUp(Form& form, int32_t x, int32_t y);
  void UpdateTextInput();
  void ActivateTopmost();
  void KeepDialogsOnTop();

  std::unique_ptr<Backend> backend_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<MessageBoxWindow> messageBox_;
  ScreenInfo screen_;
  std::vector<std::unique_ptr<Form>> forms_;
  std::vector<Form*> zOrder_;
  Form* activeForm_ = nullptr;
  Control* mouseCapture_ = nullptr;
  KeyboardState keyboard_;
  int32_t cursorCounter_ = 0;
  bool textInputOn_ = false;
};

}  // namespace ui
