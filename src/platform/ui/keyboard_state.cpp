/*
 * Holds two flags per key code, held and pressed since last asked, which KeyDown and KeyUp write
 * and Query reports. Codes outside the table are ignored.
 */
#include "platform/ui/keyboard_state.h"

namespace ui {

namespace {
bool InRange(int32_t virtualKey) { return virtualKey >= 0 && virtualKey < 256; }
size_t Index(int32_t virtualKey) { return static_cast<size_t>(virtualKey); }
}  // namespace

void KeyboardState::KeyDown(int32_t virtualKey) {
  if (!InRange(virtualKey)) return;
  // Only the transition marks a press: an auto-repeat of a held key is no new press.
  if (!down_[Index(virtualKey)]) pressedSinceQuery_[Index(virtualKey)] = true;
  down_[Index(virtualKey)] = true;
}

// The press mark stays, so a key tapped and released between two queries still reads 1 once.
void KeyboardState::KeyUp(int32_t virtualKey) {
  if (!InRange(virtualKey)) return;
  down_[Index(virtualKey)] = false;
}

void KeyboardState::ReleaseAll() { down_.fill(false); }

int16_t KeyboardState::Query(int32_t virtualKey) {
  if (!InRange(virtualKey)) return 0;
  uint16_t state = 0;
  if (down_[Index(virtualKey)]) state |= 0x8000u;
  if (pressedSinceQuery_[Index(virtualKey)]) state |= 0x0001u;
  pressedSinceQuery_[Index(virtualKey)] = false;
  // Bit 15 is the sign: a held key reads negative, -32767 on its first query and -32768 after
  // that.
  return static_cast<int16_t>(state);
}

bool KeyboardState::IsDown(int32_t virtualKey) const {
  return InRange(virtualKey) && down_[Index(virtualKey)];
}

}  // namespace ui
