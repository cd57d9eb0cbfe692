#include "platform/ui/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/stderr_line.h"
#include "platform/ui/desktop.h"
#include "platform/ui/screen_target.h"
#include "platform/ui/x11_desktop.h"
#include "platform/virtual_keys.h"

namespace ui {

struct SdlBackend::Window {
  SDL_Window* window = nullptr;
  std::unique_ptr<ScreenTarget> target;
  uint32_t id = 0;
  gdi::HBitmap icon = gdi::kNullHandle;
};

namespace {

// These drivers show nothing to a user, and a null name means that video is not started.
bool HeadlessDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver == nullptr || std::strcmp(driver, "dummy") == 0 ||
         std::strcmp(driver, "offscreen") == 0;
}

int32_t ShiftState(uint16_t mod) {
  int32_t shift = 0;
  if ((mod & KMOD_SHIFT) != 0) shift |= kShiftMask;
  if ((mod & KMOD_CTRL) != 0) shift |= kCtrlMask;
  if ((mod & KMOD_ALT) != 0) shift |= kAltMask;
  return shift;
}

// The surface borrows the bitmap's pixels instead of copying them, so it must be freed before the
// bitmap changes or goes. Null when the bitmap has no readable pixels.
SDL_Surface* IconSurface(gdi::HBitmap bitmap) {
  gdi::BitmapInfo info;
  int32_t stride = 0;
  const uint32_t* pixels = gdi::GetBitmapPixels32(bitmap, stride);
  if (pixels == nullptr || !gdi::GetBitmapInfo(bitmap, info)) return nullptr;
  // Read only: SDL copies the icon when it is set.
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), info.width, info.height,
                                            32, stride * 4, SDL_PIXELFORMAT_XBGR8888);
}

std::string WithoutCarriageReturns(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '\r') out.push_back(c);
  return out;
}

}  // namespace

int32_t VirtualKeyFromSdl(int32_t key) {
  if (key >= SDLK_a && key <= SDLK_z) return key - SDLK_a + platform::kVkA;
  if (key >= SDLK_0 && key <= SDLK_9) return key - SDLK_0 + platform::kVk0;
  if (key >= SDLK_F1 && key <= SDLK_F12) return key - SDLK_F1 + platform::kVkF1;
  // SDL numbers the keypad 1 to 9, then 0.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return key - SDLK_KP_1 + platform::kVkNumpad0 + 1;
  switch (key) {
    case SDLK_KP_0:
      return platform::kVkNumpad0;
    case SDLK_BACKSPACE:
      return platform::kVkBack;
    case SDLK_TAB:
      return platform::kVkTab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return platform::kVkReturn;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return platform::kVkShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return platform::kVkControl;
    case SDLK_LALT:
    case SDLK_RALT:
      return platform::kVkMenu;
    case SDLK_PAUSE:
      return platform::kVkPause;
    case SDLK_ESCAPE:
      return platform::kVkEscape;
    case SDLK_SPACE:
      return platform::kVkSpace;
    case SDLK_PAGEUP:
      return platform::kVkPrior;
    case SDLK_PAGEDOWN:
      return platform::kVkNext;
    case SDLK_END:
      return platform::kVkEnd;
    case SDLK_HOME:
      return platform::kVkHome;
    case SDLK_LEFT:
      return platform::kVkLeft;
    case SDLK_UP:
      return platform::kVkUp;
    case SDLK_RIGHT:
      return platform::kVkRight;
    case SDLK_DOWN:
      return platform::kVkDown;
    case SDLK_INSERT:
      return platform::kVkInsert;
    case SDLK_DELETE:
      return platform::kVkDelete;
    default:
      return 0;
  }
}

namespace {

// A GPU renderer where OpenGL runs on a graphics card, or where the user asks for one by
// SDL's own hint; otherwise the window's image, filled by our own row loops, goes to the
// display as it is: fewer copies and no software OpenGL threads.
bool UseGpuRenderer() {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (asked != nullptr && *asked != '\0') return SDL_strcasecmp(asked, "software") != 0;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && std::strcmp(driver, "x11") == 0) return HasGpuRendering();
  return true;
}

}  // namespace

SdlBackend::SdlBackend(bool video)
    : video_(video), canWait_(video && !HeadlessDriver()), gpu_(canWait_ && UseGpuRenderer()) {
  if (video_) {
    // Text input (and with it the input method) is on only while a text box has the focus.
    SDL_StopTextInput();
  }
  // SDL would route the window's image through an OpenGL texture by default; where we chose
  // the image for being cheaper, it goes to the display straight (the user's hint still wins).
  if (canWait_ && !gpu_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

SdlBackend::~SdlBackend() {
  // SDL finds the watch by function and argument together, so both must match those given in
  // Attach.
  if (desktop_ != nullptr) SDL_DelEventWatch(&SdlBackend::Watch, desktop_);
}

void SdlBackend::Attach(Desktop& desktop) {
  desktop_ = &desktop;
  // Keys are tracked as they enter SDL's queue, not when they are dispatched, so that key
  // polling between two pumps of the event loop sees every press.
  SDL_AddEventWatch(&SdlBackend::Watch, desktop_);
}

int SdlBackend::Watch(void* userdata, SDL_Event* event) {
  auto* desktop = static_cast<Desktop*>(userdata);
  if (event->type == SDL_KEYDOWN)
    desktop->Keyboard().KeyDown(VirtualKeyFromSdl(event->key.keysym.sym));
  else if (event->type == SDL_KEYUP)
    desktop->Keyboard().KeyUp(VirtualKeyFromSdl(event->key.keysym.sym));
  // SDL ignores the result of a watch; the event stays in the queue for PollEvent.
  return 0;
}

ScreenInfo SdlBackend::Screen() {
  ScreenInfo info;
  // Without video the defaults of ScreenInfo stand.
  if (!video_) return info;
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    info.width = mode.w;
    info.height = mode.h;
  }
  // The logical resolution, as the desktop scales text and twips: 96 unless the user set
  // another. The monitor's physical size (what X reports) would give odd factors such as
  // 14.4 twips per pixel, which no layout in twips is made for.
  const char* driver = SDL_GetCurrentVideoDriver();
  const int logical = driver != nullptr && std::strcmp(driver, "x11") == 0 ? LogicalDpi() : 0;
  // Other drivers yield 0, which falls outside the range like any implausible value, and the
  // default stays. At 96 a pixel is 15 twips.
  if (logical >= 48 && logical <= 480) info.dpi = logical;
  return info;
}

SdlBackend::Window* SdlBackend::WindowOf(const Form& form) const {
  return static_cast<Window*>(form.BackendWindow());
}

// Null for an unknown number, such as that of a window destroyed while its events were still
// queued.
Form* SdlBackend::FormOfWindowId(uint32_t id) const {
  auto it = formsById_.find(id);
  return it != formsById_.end() ? it->second : nullptr;
}

SdlBackend::Window& SdlBackend::Create(Form& form) {
  auto* window = new Window();
  form.SetBackendWindow(window);
  if (!video_) return *window;
  const PixelRect outer = form.OuterPixels();
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (!form.HasCaptionBar()) flags |= SDL_WINDOW_BORDERLESS;
  if (!form.ShowInTaskbar()) flags |= SDL_WINDOW_SKIP_TASKBAR;
  if (form.BorderStyle() == FormBorderStyle::Sizable ||
      form.BorderStyle() == FormBorderStyle::SizableToolWindow)
    flags |= SDL_WINDOW_RESIZABLE;
  // Created in place at its full size: a maximized borderless form covers the screen from
  // (0, 0) also where no window manager would maximize it.
  window->window = SDL_CreateWindow(form.Caption().c_str(), outer.x + form.FrameLeftPixels(),
                                    outer.y + form.FrameTopPixels(), form.ClientWidthPixels(),
                                    form.ClientHeightPixels(), flags);
  if (window->window == nullptr) {
    platform::SayOnStderr(std::string("cannot open a window: ") + SDL_GetError());
    return *window;
  }
  window->id = SDL_GetWindowID(window->window);
  formsById_[window->id] = &form;
  if (gpu_) window->target = MakeTextureTarget(window->window);
  if (window->target == nullptr && !gpu_) window->target = MakeX11SharedImageTarget(window->window);
  if (window->target == nullptr) window->target = MakeSurfaceTarget(window->window);
  if (form.BorderStyle() == FormBorderStyle::FixedDialog) {
    SDL_Window* owner = nullptr;
    for (Form* other : desktop_->ZOrder())
      if (other != &form && WindowOf(*other) != nullptr && WindowOf(*other)->window != nullptr)
        owner = WindowOf(*other)->window;
    MakeDialogWindow(window->window, owner);
  }
  Place(form, *window);
  return *window;
}

void SdlBackend::Place(Form& form, Window& window) {
  if (window.window == nullptr) return;
  const PixelRect outer = form.OuterPixels();
  SDL_SetWindowTitle(window.window, form.Caption().c_str());
  SDL_SetWindowBordered(window.window, form.HasCaptionBar() ? SDL_TRUE : SDL_FALSE);
  // SDL rejects a size of zero, so a form with an empty client area gets one pixel.
  SDL_SetWindowSize(window.window, std::max(1, form.ClientWidthPixels()),
                    std::max(1, form.ClientHeightPixels()));
  SDL_SetWindowPosition(window.window, outer.x + form.FrameLeftPixels(),
                        outer.y + form.FrameTopPixels());
  // A new record holds no icon, so the first call sets the form's icon if it has one; later calls
  // skip the work while the handle is the same.
  if (form.Icon() != window.icon) {
    window.icon = form.Icon();
    if (SDL_Surface* icon = IconSurface(window.icon)) {
      SDL_SetWindowIcon(window.window, icon);
      SDL_FreeSurface(icon);
    }
  }
}

void SdlBackend::ShowWindow(Form& form) {
  Window* window = WindowOf(form);
  if (window == nullptr) window = &Create(form);
  if (window->window == nullptr) return;
  // Drawn at the next repaint, once the form's Activate has laid it out: a first picture now
  // would show the design's places for a moment.
  SDL_ShowWindow(window->window);
  SDL_RaiseWindow(window->window);
}

void SdlBackend::HideWindow(Form& form) {
  if (Window* window = WindowOf(form); window != nullptr && window->window != nullptr)
    SDL_HideWindow(window->window);
}

void SdlBackend::DestroyWindow(Form& form) {
  Window* window = WindowOf(form);
  if (window == nullptr) return;
  window->target.reset();
  if (window->window != nullptr) {
    formsById_.erase(window->id);
    SDL_DestroyWindow(window->window);
  }
  delete window;
  form.SetBackendWindow(nullptr);
}

void SdlBackend::UpdateWindow(Form& form) {
  // A form without a record needs no update, since Create reads its properties when it is first
  // shown.
  if (Window* window = WindowOf(form)) Place(form, *window);
}

void SdlBackend::Present(Form& form) {
  Window* window = WindowOf(form);
  if (window == nullptr || window->target == nullptr || !form.Visible()) return;
  const std::vector<PixelRect> parts = form.TakeDamage();
  if (parts.empty()) return;
  window->target->Present(
      parts, [&form](Canvas& canvas, const PixelRect& part) { form.PaintRect(canvas, part); });
}

void SdlBackend::FocusWindow(Form& form) {
  Window* window = WindowOf(form);
  if (window == nullptr || window->window == nullptr) return;
  // A shown dialog stays over the main window: raising the main one would bury it where no
  // window manager keeps the dialog on top.
  bool raise = true;
  if (form.BorderStyle() != FormBorderStyle::FixedDialog)
    for (const Form* other : desktop_->ZOrder())
      if (other != &form && other->Visible() &&
          other->BorderStyle() == FormBorderStyle::FixedDialog)
        raise = false;
  if (raise) SDL_RaiseWindow(window->window);
  // Raising asks a window manager for the focus; where none runs, nobody would give it, and
  // the keys would go nowhere once the window that had them is gone. The program's own
  // active form takes the keys itself.
  SDL_SetWindowInputFocus(window->window);
}

bool SdlBackend::Translate(const SDL_Event& sdl, InputEvent& event) {
  // The caller's event may hold values from the last one, so every field starts from its default.
  event = InputEvent{};
  switch (sdl.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      event.type = sdl.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
      event.form = FormOfWindowId(sdl.key.windowID);
      event.keyCode = VirtualKeyFromSdl(sdl.key.keysym.sym);
      event.shift = ShiftState(sdl.key.keysym.mod);
      event.repeat = sdl.key.repeat != 0;
      // Keys without a virtual key code are dropped. The form may be null here, unlike for mouse
      // and window events.
      return event.keyCode != 0;
    case SDL_TEXTINPUT:
      event.type = InputEvent::Type::Text;
      event.form = FormOfWindowId(sdl.text.windowID);
      event.text = sdl.text.text;
      return true;
    case SDL_TEXTEDITING:
      event.type = InputEvent::Type::Composition;
      event.form = FormOfWindowId(sdl.edit.windowID);
      event.text = sdl.edit.text;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      event.type =
          sdl.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
      event.form = FormOfWindowId(sdl.button.windowID);
      event.x = sdl.button.x;
      event.y = sdl.button.y;
      event.button = sdl.button.button;
      return event.form != nullptr;
    case SDL_WINDOWEVENT:
      event.form = FormOfWindowId(sdl.window.windowID);
      if (event.form == nullptr) return false;
      switch (sdl.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          event.type = InputEvent::Type::FocusGained;
          return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          event.type = InputEvent::Type::FocusLost;
          return true;
        case SDL_WINDOWEVENT_CLOSE:
          event.type = InputEvent::Type::Close;
          return true;
        // Each of these can leave the window's content outdated, so they all ask for a repaint.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          event.type = InputEvent::Type::Expose;
          return true;
        default:
          return false;
      }
    // SDL has lost texture contents here; the event names no window, so the form stays null.
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      event.type = InputEvent::Type::Expose;
      return true;
    case SDL_QUIT:
      event.type = InputEvent::Type::Quit;
      return true;
    default:
      return false;
  }
}

bool SdlBackend::PollEvent(InputEvent& event) {
  SDL_Event sdl;
  // Events that Translate does not use are discarded, so false means that the queue is empty.
  while (SDL_PollEvent(&sdl) != 0)
    if (Translate(sdl, event)) return true;
  return false;
}

bool SdlBackend::WaitEvent(InputEvent& event) {
  // Without a real display no event will ever come; waiting would hang the program.
  if (!canWait_) return false;
  SDL_Event sdl;
  // SDL returns 0 only on an error, which ends the wait without an event.
  while (SDL_WaitEvent(&sdl) != 0)
    if (Translate(sdl, event)) return true;
  return false;
}

void SdlBackend::PumpKeyboard() {
  // Pumping runs the watch, which updates the key table, but takes no event out of the queue.
  if (video_) SDL_PumpEvents();
}

void SdlBackend::MessageBox(const std::string& text, const std::string& caption) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), WithoutCarriageReturns(text).c_str());
}

void SdlBackend::SetCursorVisible(bool visible) {
  if (video_) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlBackend::StartTextInput(Form&, const PixelRect& caret) {
  if (!video_) return;
  SDL_Rect rect{caret.x, caret.y, caret.w, caret.h};
  // The rectangle is passed on at each call so that the input method's window can follow the
  // caret; input itself is started only if it is off.
  SDL_SetTextInputRect(&rect);
  if (SDL_IsTextInputActive() == SDL_FALSE) SDL_StartTextInput();
}

void SdlBackend::StopTextInput() {
  if (video_) SDL_StopTextInput();
}

}  // namespace ui
