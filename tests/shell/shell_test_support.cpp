#include "shell/shell_test_support.h"

#include "platform/bmp/bmp_bytes.h"

namespace shelltest {

std::vector<uint8_t> SolidBmp(int32_t width, int32_t height, uint32_t colour) {
  bmpbytes::BmpFormat format;
  format.width = width;
  format.height = height;
  return bmpbytes::EncodeBmp(format, [colour](int32_t, int32_t) { return colour; });
}

}  // namespace shelltest
