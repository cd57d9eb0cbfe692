/*
 * Feeds a script's key sets to the keyboard state that polling reads, and serves time from the
 * real clock or from a counter moved by Sleep alone.
 */
#include "e2e/scripted_window_services.h"

#include <utility>

namespace e2e {

ScriptedWindowServices::ScriptedWindowServices(std::string programFolder, bool countingClock)
    : programFolder_(std::move(programFolder)), countingClock_(countingClock) {}

void ScriptedWindowServices::HoldKeys(const std::set<int32_t>& keys) {
  for (const int32_t key : held_) {
    if (!keys.contains(key)) {
      keys_.KeyUp(key);
    }
  }
  // A key held across calls gets no second KeyDown, so it is not marked pressed again.
  for (const int32_t key : keys) {
    if (!held_.contains(key)) {
      keys_.KeyDown(key);
    }
  }
  held_ = keys;
}

uint32_t ScriptedWindowServices::GetTickCount() {
  return countingClock_ ? tick_ : real_.GetTickCount();
}

void ScriptedWindowServices::Sleep(uint32_t milliseconds) {
  if (countingClock_) {
    tick_ += milliseconds;
  } else {
    real_.Sleep(milliseconds);
  }
}

}  // namespace e2e
