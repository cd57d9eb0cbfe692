/*
 * Saves a picture as a BMP file by handing the encoder a format and a pixel callback, then writing
 * the encoded bytes.
 */
#include "pictures/bmp_file.h"

#include <cstdint>

#include "platform/bmp/bmp_bytes.h"

namespace picturegen {

bool WriteBmp24(const std::filesystem::path& path, const Image& image) {
  bmpbytes::BmpFormat format;
  format.width = image.Width();
  format.height = image.Height();
  format.bitsPerPixel = 24;
  format.pixelsPerMetre = 2835;  // 72 dots per inch
  const auto bytes = bmpbytes::EncodeBmp(format, [&image](int32_t x, int32_t y) {
    const Rgb c = image.At(x, y);
    // Red takes the lowest byte: r 255, g 128, b 0 packs to 0x0080FF.
    return (static_cast<uint32_t>(c.b) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.r;
  });
  return bmpbytes::WriteBytes(path, bytes);
}

}  // namespace picturegen
