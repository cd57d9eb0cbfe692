#pragma once
// The key table behind key polling: whether each virtual key is down, and whether it went down
// since the last query of that key, so that a tap shorter than a frame is still seen.

#include <array>
#include <cstddef>
#include <cstdint>

namespace ui {

class KeyboardState {
 public:
  void KeyDown(int32_t virtualKey);
  void KeyUp(int32_t virtualKey);
  // Every key up; the pressed marks stay until they are queried.
  void ReleaseAll();
  // Bit 15 while the key is down; bit 0 when it went down since the previous query of this
  // key. The query clears that mark. Codes outside 0..255 read 0.
  int16_t Query(int32_t virtualKey);
  bool IsDown(int32_t virtualKey) const;

 private:
  std::array<bool, 256> down_{};
  std::array<bool, 256> pressedSinceQuery_{};
};

}  // namespace ui
