#pragma once
// The one interface through which the game reaches the desktop services: keys, clock, cursor,
// sound commands, files, the browser, the forms toolkit and the end of the program. The real
// implementation runs on SDL2; the headless one (tests) plays scripted keys on a fake clock.

#include <cstdint>
#include <string>

#include "platform/virtual_keys.h"

namespace ui {
class Desktop;
}

namespace platform {

// Thrown by EndProgram so that the program leaves through every nested handler at once; only
// main (or a test) catches it. Deliberately not a std::exception, so that handlers which swallow
// game faults let it pass.
struct ProgramEnded {
  int exitCode = 0;
};

class Services {
 public:
  virtual ~Services() = default;

  // Bit 15 (0x8000) while the key is down; bit 0 when it was pressed since the last query of
  // that key, so a tap shorter than a frame is still seen.
  virtual int16_t GetAsyncKeyState(int32_t virtualKey) = 0;
  // Milliseconds, 32 bits, wrapping.
  virtual uint32_t GetTickCount() = 0;
  virtual void Sleep(uint32_t milliseconds) = 0;
  // The cursor's display counter: shown while >= 0. Returns the new counter.
  virtual int32_t ShowCursor(bool show) = 0;

  // The command-string sound service ("Open \"path\" alias a", "Play a from 0", "close all").
  // Returns 0 on success, a non-zero error code otherwise; never throws.
  virtual uint32_t SendSoundCommand(const std::string& command) = 0;

  // Opens an address in the user's default browser; reports nothing.
  virtual void OpenUrl(const std::string& address) = 0;
  // The folder of the program file, ending with '/'.
  virtual std::string ProgramFolder() = 0;
  virtual bool FileExists(const std::string& path) = 0;

  // Forms, controls, the event pump and message boxes.
  virtual ui::Desktop& Desktop() = 0;

  // Ends the program at once by throwing ProgramEnded.
  [[noreturn]] virtual void EndProgram(int exitCode) = 0;
};

}  // namespace platform
