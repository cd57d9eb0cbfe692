/*
 * Makes repeatable random pictures, encodes them as BMP bytes and decodes 24-bit BMP bytes, so
 * that tests can compare a file with the colours they began with. In memory a picture runs from
 * the top row down with red in the low byte; decoding turns the stored rows and the blue, green,
 * red byte order back into that form. The decoder reads size and pixel offset from the header and
 * takes a 24-bit bottom-up layout for granted.
 */
#include "halloffame/score_test_support.h"

#include <map>
#include <random>
#include <stdexcept>

#include "platform/bmp/bmp_bytes.h"

namespace halloffametest {

namespace {

// Low byte first. at() throws when the data is too short, and the casts keep a high byte shifted
// by 24 out of signed arithmetic.
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint32_t>(b.at(at)) | (static_cast<uint32_t>(b.at(at + 1)) << 8) |
         (static_cast<uint32_t>(b.at(at + 2)) << 16) | (static_cast<uint32_t>(b.at(at + 3)) << 24);
}

}  // namespace

bool ClockServices::FileExists(const std::string& path) {
  return std::filesystem::is_regular_file(path);
}

// The standard fixes the output of mt19937, so a seed gives the same picture on every platform.
TestPicture MakePicture(int32_t width, int32_t height, uint32_t seed) {
  TestPicture picture{width, height, {}};
  std::mt19937 random(seed);
  picture.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (uint32_t& pixel : picture.pixels) {
    pixel = random() & 0xFFFFFFu;
  }
  return picture;
}

std::vector<uint8_t> EncodeBmp(const TestPicture& picture, int32_t bitsPerPixel) {
  bmpbytes::BmpFormat format;
  format.width = picture.width;
  format.height = picture.height;
  format.bitsPerPixel = bitsPerPixel;
  format.pixelsPerMetre = 3780;  // 96 dots per inch
  std::map<uint32_t, uint8_t> index;
  if (bitsPerPixel == 8) {
    for (uint32_t pixel : picture.pixels) {
      // A colour seen before is not inserted again and keeps its index; a new one gets the
      // palette's size before the push, which is its position there. The 257th colour throws
      // before its wrapped index can be used.
      if (index.emplace(pixel, static_cast<uint8_t>(format.palette.size())).second) {
        format.palette.push_back(pixel);
        if (format.palette.size() > 256) throw std::invalid_argument("too many colours for 8 bits");
      }
    }
  }
  return bmpbytes::EncodeBmp(format, [&](int32_t x, int32_t y) -> uint32_t {
    const uint32_t c = picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) +
                                      static_cast<size_t>(x)];
    return bitsPerPixel == 8 ? index.at(c) : c;
  });
}

TestPicture DecodeBmp24(const std::vector<uint8_t>& bytes) {
  TestPicture picture;
  picture.width = static_cast<int32_t>(Get32(bytes, 18));
  picture.height = static_cast<int32_t>(Get32(bytes, 22));
  const size_t offset = Get32(bytes, 10);
  // Rows are padded to 4 bytes: 3 pixels are 72 bits, (72 + 31) / 32 * 4 = 12 bytes.
  const size_t rowBytes = (static_cast<size_t>(picture.width) * 24 + 31) / 32 * 4;
  picture.pixels.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
  for (int32_t y = 0; y < picture.height; ++y) {
    const size_t row = offset + static_cast<size_t>(picture.height - 1 - y) * rowBytes;
    for (int32_t x = 0; x < picture.width; ++x) {
      const size_t at = row + static_cast<size_t>(x) * 3;
      picture.At(x, y) = static_cast<uint32_t>(bytes.at(at + 2)) |
                         (static_cast<uint32_t>(bytes.at(at + 1)) << 8) |
                         (static_cast<uint32_t>(bytes.at(at)) << 16);
    }
  }
  return picture;
}

}  // namespace halloffametest
