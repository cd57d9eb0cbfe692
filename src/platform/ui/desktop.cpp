/*
 * Keeps a program's forms, decides which one is active and how they stack, and turns backend
 * events into calls on forms and controls. DoEvents, Run and RunModal take events from the backend
 * and hand them to Dispatch, which picks the form and the action for the event type. Forms report
 * back through FormShown, FormHidden, FormUnloaded and FocusChanged, which keep the stacking
 * order, the active form and text input in step. Handlers can hide or unload a form in the middle
 * of a call, so Activate and KeyDown order their steps around them.
 */
#include "platform/ui/desktop.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/message_box.h"
#include "platform/ui/names.h"
#include "platform/ui/text_renderer.h"
#include "platform/virtual_keys.h"

namespace ui {

Desktop::Desktop(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
  backend_->Attach(*this);
  screen_ = backend_->Screen();
  // The dpi is the divisor in TwipsPerPixelX and TwipsPerPixelY, so zero must not get through; it
  // is settled before the text renderer is built from it.
  if (screen_.dpi <= 0) screen_.dpi = 96;
  text_ = std::make_unique<TextRenderer>(screen_.dpi);
}

// Windows are destroyed directly, without Unload, so no form handler runs here. They go first,
// while the forms and the backend still exist.
Desktop::~Desktop() {
  for (auto& form : forms_)
    if (form->BackendWindow() != nullptr) backend_->DestroyWindow(*form);
  messageBox_.reset();
  forms_.clear();
  text_.reset();
}

// ---- Forms -----------------------------------------------------------------------------------

Form& Desktop::CreateForm(std::string_view name) {
  // Each form sits behind its own pointer, so the reference returned here and the raw pointers in
  // zOrder_ and activeForm_ stay valid when the vector grows.
  forms_.push_back(std::make_unique<Form>(*this, std::string(name)));
  return *forms_.back();
}

Form* Desktop::FindForm(std::string_view name) const {
  for (const auto& form : forms_)
    if (EqualsIgnoringCase(form->Name(), name)) return form.get();
  return nullptr;
}

void Desktop::Activate(Form& form) {
  // A form that is already active returns here, so its OnActivate does not fire twice; a hidden
  // form cannot become active.
  if (!form.Visible() || activeForm_ == &form) return;
  Form* previous = activeForm_;
  // Set before the backend call and the handler, so a nested Activate of the same form stops at
  // the check above.
  activeForm_ = &form;
  auto it = std::find(zOrder_.begin(), zOrder_.end(), &form);
  if (it != zOrder_.end()) {
    zOrder_.erase(it);
    zOrder_.push_back(&form);
  }
  KeepDialogsOnTop();
  backend_->FocusWindow(form);
  form.FocusLookChanged();
  if (previous != nullptr) previous->FocusLookChanged();
  UpdateTextInput();
  // The handler runs last because it may activate or unload other forms; no step after it relies
  // on the state set above.
  if (form.OnActivate) form.OnActivate();
}

void Desktop::FormShown(Form& form) {
  // Removing the form first keeps it in the list once, however it got here. The back of the list
  // is the top of the stack.
  zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &form), zOrder_.end());
  zOrder_.push_back(&form);
  KeepDialogsOnTop();
  backend_->ShowWindow(form);
}

// The partition is stable, so the order within each group survives: dialog D, then A, then B
// becomes A, B, D.
void Desktop::KeepDialogsOnTop() {
  // A dialog belongs to the window beneath it and stays over it, as the real backend asks the
  // window manager to keep it; an activated main form does not cover it.
  std::stable_partition(zOrder_.begin(), zOrder_.end(), [](const Form* f) {
    return f->BorderStyle() != FormBorderStyle::FixedDialog;
  });
}

void Desktop::FormHidden(Form& form) {
  backend_->HideWindow(form);
  zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &form), zOrder_.end());
  if (activeForm_ == &form) {
    // Cleared before the next form is chosen, so Activate does not treat the hidden form as the
    // previous one, and null remains when no visible form is left.
    activeForm_ = nullptr;
    ActivateTopmost();
  }
}

void Desktop::FormUnloaded(Form& form) {
  backend_->DestroyWindow(form);
  zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &form), zOrder_.end());
  // A button press still held on a control of this form is forgotten, so the later release cannot
  // click it.
  if (mouseCapture_ != nullptr && &mouseCapture_->OwnerForm() == &form) mouseCapture_ = nullptr;
  if (activeForm_ == &form) {
    activeForm_ = nullptr;
    ActivateTopmost();
  }
}

void Desktop::ActivateTopmost() {
  for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
    if ((*it)->Visible()) {
      Activate(**it);
      // Activate reorders zOrder_, which invalidates the iterator, so the walk must end here.
      return;
    }
  }
  // Reached when no form is visible; the callers have cleared activeForm_, so this turns text
  // input off.
  UpdateTextInput();
}

void Desktop::FocusChanged(Form& form) {
  if (&form == activeForm_) UpdateTextInput();
}

void Desktop::UpdateTextInput() {
  Form* form = activeForm_;
  auto* box = form != nullptr ? dynamic_cast<TextBox*>(form->ActiveControl()) : nullptr;
  if (box != nullptr && box->Shown()) {
    // Called even when text input is already on, because the focus may have moved to another box
    // with other bounds.
    backend_->StartTextInput(*form, box->PixelBounds());
    textInputOn_ = true;
  } else if (textInputOn_) {
    backend_->StopTextInput();
    textInputOn_ = false;
  }
}

void Desktop::RepaintChanged() {
  // A copy: presenting runs no handlers, but keep the walk safe against changes anyway.
  const std::vector<Form*> forms = zOrder_;
  for (Form* form : forms)
    if (form->Visible() && form->NeedsRepaint()) backend_->Present(*form);
}

// ---- Event pump ------------------------------------------------------------------------------

void Desktop::DoEvents() {
  InputEvent event;
  while (backend_->PollEvent(event)) Dispatch(event);
}

void Desktop::Run() {
  const auto anyLoaded = [this]() {
    return std::any_of(forms_.begin(), forms_.end(), [](const auto& f) { return f->Loaded(); });
  };
  while (anyLoaded()) {
    DoEvents();
    // DoEvents may have unloaded the last form; waiting now could block with nothing left to
    // close.
    if (!anyLoaded()) break;
    RepaintChanged();
    InputEvent event;
    if (!backend_->WaitEvent(event)) return;
    Dispatch(event);
  }
}

bool Desktop::RunModal(Form& form) {
  while (form.Loaded() && form.Visible()) {
    RepaintChanged();
    InputEvent event;
    if (!backend_->WaitEvent(event)) return false;
    // Quit hides only this form and counts as an answer. It does not reach Dispatch, so no form is
    // unloaded here.
    if (event.type == InputEvent::Type::Quit) {
      form.Hide();
      return true;
    }
    // Input for other forms is taken from the queue and dropped, which is what makes the form
    // modal. Only their Expose is kept, as a mark for the next RepaintChanged.
    Form* target = event.form != nullptr ? event.form : activeForm_;
    if (target == &form)
      Dispatch(event);
    else if (target != nullptr && event.type == InputEvent::Type::Expose)
      target->Invalidate();
  }
  return true;
}

void Desktop::Dispatch(InputEvent& event) {
  Form* form = event.form != nullptr ? event.form : activeForm_;
  if (event.type == InputEvent::Type::Quit) {
    // The session ends: every form is asked, the first one (the main form) first.
    for (const auto& each : forms_)
      if (each->Loaded()) each->Unload();
    return;
  }
  // An event can name a form that an earlier handler has unloaded; it is dropped.
  if (form == nullptr || !form->Loaded()) return;
  switch (event.type) {
    case InputEvent::Type::KeyDown:
      KeyDown(*form, event.keyCode, event.shift);
      break;
    case InputEvent::Type::Text:
      if (auto* box = dynamic_cast<TextBox*>(form->ActiveControl())) box->InsertText(event.text);
      break;
    case InputEvent::Type::Composition:
      if (auto* box = dynamic_cast<TextBox*>(form->ActiveControl()))
        box->SetComposition(event.text);
      break;
    case InputEvent::Type::MouseDown:
      if (event.button == 1) MouseDown(*form, event.x, event.y);
      break;
    case InputEvent::Type::MouseUp:
      if (event.button == 1) MouseUp(*form, event.x, event.y);
      break;
    case InputEvent::Type::FocusGained:
      form->FocusLookChanged();
      // Another of our forms took the focus (clicked): it becomes the active form. The active
      // form itself regaining it, on return from another program, is no activation.
      if (form->Visible() && activeForm_ != form) Activate(*form);
      break;
    case InputEvent::Type::FocusLost:
      form->FocusLookChanged();
      break;
    case InputEvent::Type::Close:
      // The result is ignored: if OnQueryUnload cancels, the form simply stays open.
      form->Unload();
      break;
    case InputEvent::Type::Expose:
      form->Invalidate();
      break;
    case InputEvent::Type::KeyUp:
    case InputEvent::Type::None:
    case InputEvent::Type::Quit:
      break;
  }
}

void Desktop::KeyDown(Form& form, int32_t keyCode, int32_t shift) {
  Control* focus = form.ActiveControl();
  auto* focusedButton = dynamic_cast<CommandButton*>(focus);
  if (keyCode == platform::kVkReturn) {
    // A focused button takes Return ahead of the default button. If the chosen button is not
    // shown, the key goes on as an ordinary one.
    CommandButton* target = focusedButton != nullptr ? focusedButton : form.DefaultButton();
    if (target != nullptr && target->Shown()) {
      target->Click();
      return;
    }
  }
  if ((form.KeyPreview() || focus == nullptr) && form.OnKeyDown) form.OnKeyDown(keyCode, shift);
  // The handler may have unloaded the form or moved the focus; the key is then not passed on, so
  // it cannot edit or click a control it was not meant for.
  if (!form.Loaded() || form.ActiveControl() != focus || focus == nullptr) return;
  if (auto* box = dynamic_cast<TextBox*>(focus)) box->HandleEditKey(keyCode);
  if (focusedButton != nullptr && keyCode == platform::kVkSpace) focusedButton->Click();
}

void Desktop::MouseDown(Form& form, int32_t x, int32_t y) {
  // Activation comes before the hit test, so controls that OnActivate moves or hides are found
  // where they now are.
  if (activeForm_ != &form) Activate(form);
  Control* control = form.ControlAt(x, y);
  // Null is stored too: MouseUp reads it as a press on the bare form.
  mouseCapture_ = control;
  if (control == nullptr) return;
  if (control->CanFocus()) form.SetActiveControl(control);
  if (auto* button = dynamic_cast<CommandButton*>(control)) button->SetPressed(true);
}

void Desktop::MouseUp(Form& form, int32_t x, int32_t y) {
  Control* captured = mouseCapture_;
  // Cleared before any click handler runs, so events dispatched from inside that handler start
  // without a capture.
  mouseCapture_ = nullptr;
  Control* control = form.ControlAt(x, y);
  // The button is released even when the pointer has left it and no click follows.
  if (auto* button = dynamic_cast<CommandButton*>(captured)) button->SetPressed(false);
  if (captured == nullptr) {
    if (control == nullptr && form.OnClick) form.OnClick();
    return;
  }
  if (captured != control) return;  // released elsewhere: no click
  // The control is not null here, since it equals the captured one; each cast relies on Kind
  // matching the real type.
  switch (control->Kind()) {
    case ControlKind::Label:
      if (auto& click = static_cast<Label*>(control)->OnClick) click();
      break;
    case ControlKind::Image:
      if (auto& click = static_cast<Image*>(control)->OnClick) click();
      break;
    case ControlKind::PictureBox:
      if (auto& click = static_cast<PictureBox*>(control)->OnClick) click();
      break;
    case ControlKind::CommandButton:
      static_cast<CommandButton*>(control)->Click();
      break;
    case ControlKind::Frame:
    case ControlKind::TextBox:
      break;
  }
}

// ---- Services --------------------------------------------------------------------------------

void Desktop::MessageBox(const std::string& text, const std::string& caption) {
  // The box is built on first use and kept for later calls. If Run returns false, the backend's
  // own message is used instead.
  if (backend_->ShowsWindows()) {
    if (messageBox_ == nullptr) messageBox_ = std::make_unique<MessageBoxWindow>(*this);
    if (messageBox_->Run(text, caption)) return;
  }
  backend_->MessageBox(text, caption);
}

int32_t Desktop::ShowCursor(bool show) {
  // Calls must balance: after two hides the counter is -2, and only the second show brings it back
  // to 0 and the cursor with it.
  cursorCounter_ += show ? 1 : -1;
  backend_->SetCursorVisible(cursorCounter_ >= 0);
  return cursorCounter_;
}

void Desktop::DetachIme(PictureBox& box) {
  box.SetImeDetached(true);
  UpdateTextInput();
}

int16_t Desktop::GetAsyncKeyState(int32_t virtualKey) {
  // Pumped before the query, so a loop that polls keys without running DoEvents does not depend on
  // the event pump.
  backend_->PumpKeyboard();
  return keyboard_.Query(virtualKey);
}

// ---- Screen ----------------------------------------------------------------------------------

float Desktop::TwipsPerPixelX() const { return 1440.0f / static_cast<float>(screen_.dpi); }
float Desktop::TwipsPerPixelY() const { return 1440.0f / static_cast<float>(screen_.dpi); }
float Desktop::ScreenWidth() const { return PixelsToTwipsX(screen_.width); }
float Desktop::ScreenHeight() const { return PixelsToTwipsY(screen_.height); }

int32_t Desktop::GetSystemMetrics(int32_t index) const {
  // The classic desktop's frame and caption sizes at 96 dpi, scaled to the display.
  const auto scaled = [this](int32_t pixels) {
    // At 120 dpi a caption of 23 becomes 28.75 and rounds to 29, while a frame of 4 becomes
    // exactly 5.
    return static_cast<int32_t>(std::nearbyint(pixels * screen_.dpi / 96.0));
  };
  switch (index) {
    case SM_CXSCREEN:
      return screen_.width;
    case SM_CYSCREEN:
      return screen_.height;
    case SM_CYCAPTION:
      return scaled(23);
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
      return scaled(3);
    case SM_CXFRAME:
    case SM_CYFRAME:
      return scaled(4);
    case SM_CYSMCAPTION:
      return scaled(17);
    default:
      return 0;
  }
}

int32_t Desktop::TwipsToPixelsX(float twips) const {
  // At 120 dpi a pixel is 12 twips: 30 twips are 2.5 pixels and give 2, while 42 are 3.5 and give
  // 4.
  return static_cast<int32_t>(std::nearbyint(twips / TwipsPerPixelX()));
}

int32_t Desktop::TwipsToPixelsY(float twips) const {
  return static_cast<int32_t>(std::nearbyint(twips / TwipsPerPixelY()));
}

float Desktop::PixelsToTwipsX(int32_t pixels) const {
  return static_cast<float>(pixels) * TwipsPerPixelX();
}

float Desktop::PixelsToTwipsY(int32_t pixels) const {
  return static_cast<float>(pixels) * TwipsPerPixelY();
}

}  // namespace ui
