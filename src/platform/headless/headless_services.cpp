/*
 * Drives the forms toolkit from a script and draws what it shows into memory. Most script calls
 * build a ui::InputEvent and post it to the backend's queue, so they return before a form has seen
 * anything; key calls also change the desktop's keyboard at once. The desktop owns the backend,
 * and the raw pointer kept beside it serves for posting events and reading records back. Pictures
 * are painted on request into an RgbImage through a canvas over its pixels.
 */
#include "platform/headless/headless_services.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/bmp/bmp_bytes.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/canvas.h"
#include "platform/ui/desktop.h"
#include "platform/ui/text_renderer.h"

namespace platform {

namespace {

// A variable that is set but empty counts as unset. Each branch leaves at least one character in
// folder, which the back() below relies on.
std::string DefaultProgramFolder() {
  std::string folder;
  if (const char* runtime = std::getenv("QUILLON_RUNTIME_DIR"); runtime != nullptr && *runtime)
    folder = runtime;
  else if (char* base = SDL_GetBasePath(); base != nullptr) {
    // SDL hands over a buffer the caller must free, so the text is copied out first.
    folder = base;
    SDL_free(base);
  } else {
    folder = "./";
  }
  if (folder.back() != '/') folder.push_back('/');
  return folder;
}

}  // namespace

// The encoder fetches pixels through At, which checks no bounds, so pixels must hold width *
// height entries.
bool RgbImage::SaveBmp(const std::string& path) const {
  bmpbytes::BmpFormat format;
  format.width = width;
  format.height = height;
  format.pixelsPerMetre = 0;
  return bmpbytes::WriteBytes(
      path, bmpbytes::EncodeBmp(format, [this](int32_t x, int32_t y) { return At(x, y); }));
}

// A folder given in the options is taken unchanged; only the default one gets a missing '/' added.
HeadlessServices::HeadlessServices(const HeadlessOptions& options)
    : tick_(options.startTick),
      programFolder_(options.programFolder.empty() ? DefaultProgramFolder()
                                                   : options.programFolder) {
  auto backend = std::make_unique<HeadlessBackend>(
      ui::ScreenInfo{options.screenWidth, options.screenHeight, options.dpi},
      options.messageBoxWindows, options.keepWindowImages);
  // Taken before the move below, which leaves the local unique_ptr null.
  backend_ = backend.get();
  desktop_ = std::make_unique<ui::Desktop>(std::move(backend));
}

// Defined here because the header only forward-declares ui::Desktop, and unique_ptr needs the
// complete type to delete it.
HeadlessServices::~HeadlessServices() = default;

int16_t HeadlessServices::GetAsyncKeyState(int32_t virtualKey) {
  return desktop_->GetAsyncKeyState(virtualKey);
}

int32_t HeadlessServices::ShowCursor(bool show) { return desktop_->ShowCursor(show); }

uint32_t HeadlessServices::SendSoundCommand(const std::string& command) {
  // The text is not parsed, so a malformed command is recorded and answered 0 too.
  soundCommands_.push_back(command);
  return 0;
}

bool HeadlessServices::FileExists(const std::string& path) {
  // With an error_code the check does not throw; a missing path or a folder gives false.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

ui::Desktop& HeadlessServices::Desktop() { return *desktop_; }

void HeadlessServices::EndProgram(int exitCode) { throw ProgramEnded{exitCode}; }

// ---- Script ----------------------------------------------------------------------------------

void HeadlessServices::PressKey(int32_t virtualKey, int32_t shift) {
  // Read before KeyDown changes the state: a first press gives false, a second without a release
  // between gives true.
  const bool repeat = desktop_->Keyboard().IsDown(virtualKey);
  desktop_->Keyboard().KeyDown(virtualKey);
  ui::InputEvent event;
  event.type = ui::InputEvent::Type::KeyDown;
  event.keyCode = virtualKey;
  event.shift = shift;
  event.repeat = repeat;
  backend_->Post(std::move(event));
}

void HeadlessServices::ReleaseKey(int32_t virtualKey, int32_t shift) {
  desktop_->Keyboard().KeyUp(virtualKey);
  ui::InputEvent event;
  event.type = ui::InputEvent::Type::KeyUp;
  event.keyCode = virtualKey;
  event.shift = shift;
  backend_->Post(std::move(event));
}

// The key is up again on return, so a later poll can notice the tap only through the
// pressed-since-last-query bit.
void HeadlessServices::TapKey(int32_t virtualKey, int32_t shift) {
  PressKey(virtualKey, shift);
  ReleaseKey(virtualKey, shift);
}

// The whole string travels as one event and no key state changes. It is copied because the view
// may not outlive the wait in the queue.
void HeadlessServices::TypeText(std::string_view utf8) {
  ui::InputEvent event;
  event.type = ui::InputEvent::Type::Text;
  event.text = std::string(utf8);
  backend_->Post(std::move(event));
}

void HeadlessServices::Compose(std::string_view utf8) {
  ui::InputEvent event;
  event.type = ui::InputEvent::Type::Composition;
  event.text = std::string(utf8);
  backend_->Post(std::move(event));
}

void HeadlessServices::ClickAt(ui::Form& form, int32_t x, int32_t y) {
  ui::InputEvent down;
  down.type = ui::InputEvent::Type::MouseDown;
  down.form = &form;
  down.x = x;
  down.y = y;
  // Copied while down is still intact, before it is moved into the queue. Both events hold a plain
  // pointer to the form, which must live until they are handled.
  ui::InputEvent up = down;
  up.type = ui::InputEvent::Type::MouseUp;
  backend_->Post(std::move(down));
  backend_->Post(std::move(up));
}

bool HeadlessServices::Click(ui::Form& form, std::string_view controlName) {
  ui::Control* control = form.FindControl(controlName);
  if (control == nullptr || !control->Shown()) return false;
  // The point is fixed now, so a control that moves before the event is handled is not followed.
  // With x 10 and w 25 the click lands at 10 + 12 = 22.
  const ui::PixelRect bounds = control->PixelBounds();
  ClickAt(form, bounds.x + bounds.w / 2, bounds.y + bounds.h / 2);
  return true;
}

void HeadlessServices::CloseWindow(ui::Form& form) {
  ui::InputEvent event;
  event.type = ui::InputEvent::Type::Close;
  event.form = &form;
  backend_->Post(std::move(event));
}

void HeadlessServices::SetWindowFocus(ui::Form& form, bool focused) {
  ui::InputEvent event;
  event.type = focused ? ui::InputEvent::Type::FocusGained : ui::InputEvent::Type::FocusLost;
  event.form = &form;
  backend_->Post(std::move(event));
}

void HeadlessServices::SetIdleHandler(std::function<bool()> handler) {
  backend_->SetIdleHandler(std::move(handler));
}

// ---- Records ---------------------------------------------------------------------------------

const std::vector<RecordedMessageBox>& HeadlessServices::MessageBoxes() const {
  return backend_->MessageBoxes();
}

int32_t HeadlessServices::CursorCounter() const { return desktop_->CursorCounter(); }

bool HeadlessServices::CursorVisible() const { return backend_->CursorVisible(); }

bool HeadlessServices::TextInputOn() const { return backend_->TextInputOn(); }

// The picture stays the backend's and later presents draw into it, so copy it to compare before
// and after.
const RgbImage* HeadlessServices::WindowImage(const ui::Form& form) const {
  return backend_->WindowImage(form);
}

const std::vector<ui::PixelRect>* HeadlessServices::LastPresentParts(const ui::Form& form) const {
  return backend_->LastParts(form);
}

// ---- Screen ----------------------------------------------------------------------------------

namespace {

// Sizes below 1 are raised to 1, so a form with no client area still gives a one-pixel picture
// with storage behind it.
RgbImage BlackImage(int32_t width, int32_t height) {
  RgbImage image;
  image.width = std::max(1, width);
  image.height = std::max(1, height);
  image.pixels.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height), 0);
  return image;
}

// A canvas over the picture whose client pixel (0, 0) lands on (x, y).
ui::Canvas CanvasOver(RgbImage& image, int32_t x, int32_t y) {
  // The canvas draws straight into the image's storage, so pixels must not be resized while it is
  // in use.
  return ui::Canvas(image.pixels.data(), image.width, image.width, image.height, x, y,
                    ui::PixelLayout::RedLow);
}

}  // namespace

// Visibility is not checked, so a hidden form can be pictured too.
RgbImage HeadlessServices::ComposeForm(ui::Form& form) {
  RgbImage image = BlackImage(form.ClientWidthPixels(), form.ClientHeightPixels());
  ui::Canvas canvas = CanvasOver(image, 0, 0);
  form.Paint(canvas);
  return image;
}

RgbImage HeadlessServices::Screenshot() {
  RgbImage image = BlackImage(desktop_->ScreenWidthPixels(), desktop_->ScreenHeightPixels());
  ui::Canvas screen = CanvasOver(image, 0, 0);
  // Later forms paint over earlier ones, so the list has to run from the bottom form to the top.
  for (ui::Form* form : desktop_->ZOrder()) {
    if (!form->Visible()) continue;
    const ui::PixelRect outer = form->OuterPixels();
    const int32_t left = form->FrameLeftPixels();
    const int32_t top = form->FrameTopPixels();
    if (left > 0 || top > 0) {
      // A plain frame and title bar where a window manager would draw its own.
      screen.Fill(outer, 0xC8D0D4);
      if (form->HasCaptionBar()) {
        // The side frame's width also serves as the top edge. With outer at (100, 50), 300 wide,
        // left 4 and top 26, the bar starts at (104, 54), 292 wide and 22 high.
        const ui::PixelRect bar{outer.x + left, outer.y + left, outer.w - 2 * left, top - left};
        screen.Fill(bar, 0x6A240A);
        ui::TextRenderer& text = desktop_->Text();
        const ui::FontSpec font{"MS UI Gothic", 9.0f, true, false, 128};
        SDL_Surface* title = ui::TextRenderer::NewSurface(text.MeasureWidth(font, form->Caption()),
                                                          text.LineHeight(font));
        text.DrawLine(title, font, form->Caption(), 0, 0, 0xFFFFFF, true);
        // Cuts a long caption at the bar's edge. The pop matters because the next form's frame is
        // drawn on this same canvas.
        screen.PushClip(bar);
        screen.DrawSurface(title, bar.x + 4, bar.y + (bar.h - title->h) / 2);
        screen.PopClip();
        SDL_FreeSurface(title);
      }
    }
    // Painted after the frame, whose fill covers the client area as well.
    ui::Canvas client = CanvasOver(image, outer.x + left, outer.y + top);
    form->Paint(client);
  }
  return image;
}

}  // namespace platform
