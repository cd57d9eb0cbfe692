#pragma once
// The one copy of a picture to the screen: a row of the raster layer's 0x00BBGGRR pixels into
// a row of 0x00RRGGBB ones. The screen's image is read by the display, not by us, so the rows
// are streamed past the caches where the processor can.

#include <cstdint>

namespace ui {

// 0x00BBGGRR into 0x00RRGGBB and back: red and blue change places, the top byte goes.
constexpr uint32_t SwapRedBlue(uint32_t p) {
  return (p & 0x0000FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
}

// Copies n pixels with red and blue changing places (and the top byte 0).
void CopyRowSwappingRedBlue(uint32_t* __restrict d, const uint32_t* __restrict s, int32_t n);
// Makes the streamed stores of the rows before visible to whoever reads them next.
void FinishStreamedRows();

}  // namespace ui
