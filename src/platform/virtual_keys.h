#pragma once
// The desktop's virtual-key codes: what the key events carry and what the key poll takes.
// Letters and digits are their upper-case ASCII codes.

#include <cstdint>

namespace platform {

constexpr int32_t kVkBack = 8;
constexpr int32_t kVkTab = 9;
constexpr int32_t kVkReturn = 13;
constexpr int32_t kVkShift = 16;
constexpr int32_t kVkControl = 17;
constexpr int32_t kVkMenu = 18;  // Alt
constexpr int32_t kVkPause = 19;
constexpr int32_t kVkEscape = 27;
constexpr int32_t kVkSpace = 32;
constexpr int32_t kVkPrior = 33;  // Page Up
constexpr int32_t kVkNext = 34;   // Page Down
constexpr int32_t kVkEnd = 35;
constexpr int32_t kVkHome = 36;
constexpr int32_t kVkLeft = 37;
constexpr int32_t kVkUp = 38;
constexpr int32_t kVkRight = 39;
constexpr int32_t kVkDown = 40;
constexpr int32_t kVkInsert = 45;
constexpr int32_t kVkDelete = 46;
constexpr int32_t kVk0 = '0';
constexpr int32_t kVkA = 'A';
constexpr int32_t kVkX = 'X';
constexpr int32_t kVkZ = 'Z';
constexpr int32_t kVkNumpad0 = 96;
constexpr int32_t kVkF1 = 112;

}  // namespace platform
