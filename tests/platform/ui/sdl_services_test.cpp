// The real services where no display can show anything (SDL's dummy video driver, as the test
// environment sets it): nothing may hang, and keys still travel SDL's queue.

#include "platform/ui/sdl_services.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/ui/desktop.h"
#include "platform/ui/sdl_backend.h"

namespace {

class SdlServicesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

  // A key event as the display would queue it.
  static void PushKey(bool down, SDL_Keycode key, Uint32 windowId = 0) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.windowID = windowId;
    SDL_PushEvent(&event);
  }

  platform::SdlServices services;
  ui::Desktop& desktop = services.Desktop();
};

TEST_F(SdlServicesTest, MessageBoxGoesToStandardErrorAndReturns) {
  testing::internal::CaptureStderr();
  desktop.MessageBox("/x/se/SE_Add.wav が見つかりません｡ \r\nもしくは", "Quillon");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Quillon"), std::string::npos) << err;
  EXPECT_NE(err.find("SE_Add.wav が見つかりません｡"), std::string::npos) << err;
  EXPECT_EQ(err.find('\r'), std::string::npos);
}

// The desktop's own codes, written out: a wrong entry in our table of them fails here.
TEST(VirtualKeyFromSdl, GivesTheDesktopsCodes) {
  const struct {
    SDL_Keycode sdl;
    int32_t code;
  } cases[] = {
      {SDLK_a, 65},      {SDLK_x, 88},        {SDLK_z, 90},        {SDLK_0, 48},
      {SDLK_9, 57},      {SDLK_F1, 112},      {SDLK_F12, 123},     {SDLK_KP_0, 96},
      {SDLK_KP_1, 97},   {SDLK_KP_9, 105},    {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},
      {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_LSHIFT, 16},   {SDLK_RCTRL, 17},
      {SDLK_RALT, 18},   {SDLK_PAUSE, 19},    {SDLK_ESCAPE, 27},   {SDLK_SPACE, 32},
      {SDLK_PAGEUP, 33}, {SDLK_PAGEDOWN, 34}, {SDLK_END, 35},      {SDLK_HOME, 36},
      {SDLK_LEFT, 37},   {SDLK_UP, 38},       {SDLK_RIGHT, 39},    {SDLK_DOWN, 40},
      {SDLK_INSERT, 45}, {SDLK_DELETE, 46},   {SDLK_CAPSLOCK, 0},  {SDLK_F13, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::VirtualKeyFromSdl(c.sdl), c.code) << SDL_GetKeyName(c.sdl);
  }
}

TEST_F(SdlServicesTest, PollingSeesTapsThatNeverReachedTheHandlers) {
  PushKey(true, SDLK_z);
  PushKey(false, SDLK_z);
  PushKey(true, SDLK_LEFT);
  EXPECT_EQ(services.GetAsyncKeyState(platform::kVkZ), 1);
  EXPECT_EQ(services.GetAsyncKeyState(platform::kVkZ), 0);
  EXPECT_EQ(services.GetAsyncKeyState(platform::kVkLeft), static_cast<int16_t>(0x8001));
  EXPECT_EQ(services.GetAsyncKeyState(platform::kVkLeft), static_cast<int16_t>(0x8000));
  PushKey(false, SDLK_LEFT);
  EXPECT_EQ(services.GetAsyncKeyState(platform::kVkLeft), 0);
  desktop.DoEvents();  // nothing is shown: the queued keys go nowhere
}

TEST_F(SdlServicesTest, KeysReachTheShownFormAndRunDoesNotHang) {
  ui::Form& form = desktop.CreateForm("U1");
  form.SetCaption("Quillon");
  form.SetBorderStyle(ui::FormBorderStyle::None);
  form.SetWindowState(ui::WindowState::Maximized);
  form.SetKeyPreview(true);
  ui::Label& label = form.AddLabel("Label7", 3000, 3000, 3000, 400);
  label.SetCaption("勝者の名前");
  ui::PictureBox& picture = form.AddPictureBox("Picture1", 0, 0, 1500, 1500);
  std::vector<int32_t> keys;
  form.OnKeyDown = [&](int32_t key, int32_t) { keys.push_back(key); };
  form.Show();
  picture.Refresh();  // drawn and presented through the window's renderer
  PushKey(true, SDLK_RETURN);
  PushKey(false, SDLK_RETURN);
  PushKey(true, SDLK_ESCAPE);
  desktop.DoEvents();
  EXPECT_EQ(keys, (std::vector<int32_t>{platform::kVkReturn, platform::kVkEscape}));
  desktop.Run();  // no event can ever come from the dummy display: returns at once
  EXPECT_TRUE(form.Loaded());
}

TEST_F(SdlServicesTest, ClockCursorFilesAndEnd) {
  const uint32_t before = services.GetTickCount();
  services.Sleep(5);
  EXPECT_GE(services.GetTickCount() - before, 5u);
  EXPECT_EQ(services.ShowCursor(false), -1);
  EXPECT_EQ(services.ShowCursor(true), 0);
  const std::string folder = services.ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_FALSE(services.FileExists(folder));  // a folder is no file
  EXPECT_FALSE(services.FileExists(folder + "no such file"));
  EXPECT_THROW(services.EndProgram(2), platform::ProgramEnded);
}

TEST_F(SdlServicesTest, SoundCommandsReachTheMixerService) {
  // No audio device under the test environment, or an unknown alias: a failure code, no throw.
  EXPECT_NE(services.SendSoundCommand("Play 0_0 from 0"), 0u);
  EXPECT_NE(services.SendSoundCommand("Dance 0_0"), 0u);
}

// A sleep lasts until the tick count has gone on by as much: the frame's wait for its 14th
// tick then ends on it. Ticks count from the services' start and never go back.
TEST_F(SdlServicesTest, SleepEndsOnceTheTickCountHasAdvancedByIt) {
  for (uint32_t ms : {1u, 1u, 2u, 5u}) {
    const uint32_t before = services.GetTickCount();
    services.Sleep(ms);
    const uint32_t after = services.GetTickCount();
    EXPECT_GE(after - before, ms);
  }
  uint32_t last = services.GetTickCount();
  for (int i = 0; i < 200; ++i) {
    const uint32_t now = services.GetTickCount();
    EXPECT_LE(last, now);
    last = now;
  }
}

}  // namespace
