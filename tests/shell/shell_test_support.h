#pragma once
// What the shell tests share beyond the common support: score pictures of a chosen size.

#include <cstdint>
#include <vector>

namespace shelltest {

// A 24-bit BMP of the given size, all one colour.
std::vector<uint8_t> SolidBmp(int32_t width, int32_t height, uint32_t colour);

}  // namespace shelltest
