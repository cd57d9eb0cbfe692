#pragma once
// Uncompressed BMP files as bytes: the 14-byte file header, the 40-byte info header, the
// palette if any, then the rows bottom-up, each padded to 4 bytes. Header only, so that the
// picture generator and the tests share it with the headless screenshots, linking nothing.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace bmpbytes {

struct BmpFormat {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bitsPerPixel = 24;  // 8 (with the palette), 24 or 32
  uint32_t pixelsPerMetre = 2835;
  // The info header's count of image bytes; an uncompressed file may leave it 0.
  bool recordsImageSize = true;
  std::vector<uint32_t> palette;  // 0x00BBGGRR, at most 256 entries
};

// A row's bytes, padded to a multiple of 4.
inline size_t RowBytes(int32_t width, int32_t bitsPerPixel) {
  return (static_cast<size_t>(width) * static_cast<size_t>(bitsPerPixel) + 31) / 32 * 4;
}

inline void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Blue, green, red: the order a BMP keeps a 0x00BBGGRR colour in.
inline void PutBgr(std::vector<uint8_t>& out, uint32_t colour) {
  out.push_back(static_cast<uint8_t>((colour >> 16) & 0xFF));
  out.push_back(static_cast<uint8_t>((colour >> 8) & 0xFF));
  out.push_back(static_cast<uint8_t>(colour & 0xFF));
}

// Everything in front of the rows: the two headers and the palette. The rows that follow are
// bottom-up, each RowBytes long.
inline std::vector<uint8_t> EncodeBmpHeaders(const BmpFormat& format) {
  const size_t offset = 14 + 40 + format.palette.size() * 4;
  const size_t imageBytes =
      RowBytes(format.width, format.bitsPerPixel) * static_cast<size_t>(format.height);
  std::vector<uint8_t> out;
  out.reserve(offset + imageBytes);
  out.push_back('B');
  out.push_back('M');
  Put32(out, static_cast<uint32_t>(offset + imageBytes));
  Put32(out, 0);
  Put32(out, static_cast<uint32_t>(offset));
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(format.width));
  Put32(out, static_cast<uint32_t>(format.height));  // positive: bottom-up
  Put16(out, 1);
  Put16(out, static_cast<uint32_t>(format.bitsPerPixel));
  Put32(out, 0);  // BI_RGB
  Put32(out, format.recordsImageSize ? static_cast<uint32_t>(imageBytes) : 0);
  Put32(out, format.pixelsPerMetre);
  Put32(out, format.pixelsPerMetre);
  Put32(out, static_cast<uint32_t>(format.palette.size()));
  Put32(out, 0);
  for (uint32_t colour : format.palette) {
    PutBgr(out, colour);
    out.push_back(0);
  }
  return out;
}

// pixelAt(x, y), counted from the top left, gives 0x00BBGGRR at 24 and 32 bits and the
// palette index at 8.
template <typename PixelAt>
std::vector<uint8_t> EncodeBmp(const BmpFormat& format, PixelAt pixelAt) {
  const size_t rowBytes = RowBytes(format.width, format.bitsPerPixel);
  std::vector<uint8_t> out = EncodeBmpHeaders(format);
  for (int32_t y = format.height - 1; y >= 0; --y) {
    const size_t rowStart = out.size();
    for (int32_t x = 0; x < format.width; ++x) {
      const uint32_t pixel = pixelAt(x, y);
      if (format.bitsPerPixel == 8) {
        out.push_back(static_cast<uint8_t>(pixel));
        continue;
      }
      PutBgr(out, pixel);
      if (format.bitsPerPixel == 32) out.push_back(0);
    }
    out.resize(rowStart + rowBytes, 0);
  }
  return out;
}

// Returns false when the file cannot be written.
inline bool WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace bmpbytes
