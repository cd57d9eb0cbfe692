#pragma once
// The real display: one SDL window per shown form, drawn through its screen target (the
// window's image, or a GPU texture), SDL's event queue, key tracking as events arrive (so
// polling sees taps between two polls), the cursor and text input with the input method.

#include <cstdint>
#include <map>
#include <memory>

#include "platform/ui/backend.h"

union SDL_Event;
struct SDL_Window;

namespace ui {

// The virtual-key code of an SDL key; 0 for keys the desktop has no code for.
int32_t VirtualKeyFromSdl(int32_t sdlKeycode);

class SdlBackend : public Backend {
 public:
  // `video`: SDL's video subsystem is up and can show windows.
  explicit SdlBackend(bool video);
  ~SdlBackend() override;

  void Attach(Desktop& desktop) override;
  ScreenInfo Screen() override;
  void ShowWindow(Form& form) override;
  void HideWindow(Form& form) override;
  void DestroyWindow(Form& form) override;
  void UpdateWindow(Form& form) override;
  void Present(Form& form) override;
  void FocusWindow(Form& form) override;
  bool PollEvent(InputEvent& event) override;
  bool WaitEvent(InputEvent& event) override;
  void PumpKeyboard() override;
  bool ShowsWindows() const override { return canWait_; }
  void MessageBox(const std::string& text, const std::string& caption) override;
  void SetCursorVisible(bool visible) override;
  void StartTextInput(Form& form, const PixelRect& caret) override;
  void StopTextInput() override;

 private:
  struct Window;
  Window* WindowOf(const Form& form) const;
  Window& Create(Form& form);
  void Place(Form& form, Window& window);
  bool Translate(const SDL_Event& sdl, InputEvent& event);
  Form* FormOfWindowId(uint32_t id) const;
  static int Watch(void* userdata, SDL_Event* event);

  bool video_;
  bool canWait_;
  bool gpu_;
  Desktop* desktop_ = nullptr;
  std::map<uint32_t, Form*> formsById_;
};

}  // namespace ui
