// Bitmap creation, pixel access and reading bitmaps back as device-independent rows.

#include <cstring>

#include "platform/gdi/objects.h"

namespace gdi {

using detail::BitmapObj;
using detail::DcObj;
using detail::Find;

namespace {

// Larger requests are refused rather than allowed to exhaust memory.
constexpr int64_t kMaxPixels = int64_t{1} << 28;
constexpr int32_t kMaxSide = 1 << 16;

// The product is taken in 64 bits because two sides at the limit give 2^32, too much for int32_t.
// Both limits apply: 65536 x 4096 is exactly 2^28 pixels and passes, 65536 x 4097 does not.
bool SizeOk(int32_t w, int32_t h) {
  return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide &&
         static_cast<int64_t>(w) * h <= kMaxPixels;
}

}  // namespace

// The reference is only checked for being a real device context or null; its format has no
// influence, and the result is 32-bit even for a monochrome one.
HBitmap CreateCompatibleBitmap(Hdc reference, int32_t w, int32_t h) {
  if ((reference != kNullHandle && Find<DcObj>(reference) == nullptr) || !SizeOk(w, h)) {
    return kNullHandle;
  }
  return detail::AddObject(detail::MakeBitmap(w, h, 32));
}

// Makes monochrome bitmaps only; other formats get a null handle. With null bits the pixels stay
// as MakeBitmap sets them up.
HBitmap CreateBitmap(int32_t w, int32_t h, uint32_t planes, uint32_t bitsPerPixel,
                     const void* bits) {
  if (planes != 1 || bitsPerPixel != 1 || !SizeOk(w, h)) {
    return kNullHandle;
  }
  BitmapObj b = detail::MakeBitmap(w, h, 1);
  if (bits != nullptr) {
    // Packed rows, leftmost pixel in the high bit, each row padded to 16 bits.
    const auto* in = static_cast<const uint8_t*>(bits);
    // A row 17 pixels wide needs two 16-bit units, so 4 bytes.
    const size_t rowBytes = ((static_cast<size_t>(w) + 15) / 16) * 2;
    for (int32_t y = 0; y < h; ++y) {
      const uint8_t* row = in + static_cast<size_t>(y) * rowBytes;
      // The stored form spends one byte per pixel and has no row padding, unlike the packed input.
      uint8_t* out = b.mono.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
      for (int32_t x = 0; x < w; ++x) {
        // Pixel 10, for example, is in byte 1 at shift 5, the third bit from the top.
        const bool set = ((row[x >> 3] >> (7 - (x & 7))) & 1) != 0;
        out[x] = set ? detail::kMonoWhite : detail::kMonoBlack;
      }
    }
  }
  return detail::AddObject(std::move(b));
}

// The sign of the height is dropped here: pixels are stored top row first either way, and only
// GetDIBits looks at the direction, in the header it is given.
HBitmap CreateDIBSection(Hdc reference, const BitmapInfoHeader& header) {
  if (reference != kNullHandle && Find<DcObj>(reference) == nullptr) {
    return kNullHandle;
  }
  const int32_t h = header.biHeight < 0 ? -header.biHeight : header.biHeight;
  if (header.biPlanes != 1 || header.biBitCount != 24 || header.biCompression != 0 ||
      !SizeOk(header.biWidth, h)) {
    return kNullHandle;
  }
  return detail::AddObject(detail::MakeBitmap(header.biWidth, h, 24));
}

// On failure `info` is left unchanged.
bool GetBitmapInfo(HBitmap bitmap, BitmapInfo& info) {
  const BitmapObj* b = Find<BitmapObj>(bitmap);
  if (b == nullptr) {
    return false;
  }
  info.width = b->width;
  info.height = b->height;
  info.bitsPerPixel = b->bitsPerPixel;
  return true;
}

// The pointer leads into the bitmap's own storage, so it must not be used after the bitmap is
// deleted. The stride counts pixels, not bytes. 24-bit bitmaps are refused, although their pixels
// lie in the same kind of array.
const uint32_t* GetBitmapPixels32(HBitmap bitmap, int32_t& stride) {
  const BitmapObj* b = Find<BitmapObj>(bitmap);
  if (b == nullptr || b->bitsPerPixel != 32) {
    return nullptr;
  }
  stride = b->width;
  return b->color.data();
}

// Positions outside the bitmap give kClrInvalid, so callers must keep their loops within its size
// if they store the result as a colour.
ColorRef GetPixel(Hdc dc, int32_t x, int32_t y) {
  const BitmapObj* b = detail::DcBitmap(dc);
  if (b == nullptr || x < 0 || y < 0 || x >= b->width || y >= b->height) {
    return kClrInvalid;
  }
  const size_t i = static_cast<size_t>(y) * static_cast<size_t>(b->width) + static_cast<size_t>(x);
  return b->bitsPerPixel == 1 ? detail::ColorFromMono(b->mono[i]) : b->color[i];
}

// Returns the colour actually stored, which may differ from the one passed: a monochrome bitmap
// reduces it to black or white, and the others mask it with kRgbMask.
ColorRef SetPixel(Hdc dc, int32_t x, int32_t y, ColorRef color) {
  BitmapObj* b = detail::DcBitmap(dc);
  if (b == nullptr || x < 0 || y < 0 || x >= b->width || y >= b->height) {
    return kClrInvalid;
  }
  const size_t i = static_cast<size_t>(y) * static_cast<size_t>(b->width) + static_cast<size_t>(x);
  if (b->bitsPerPixel == 1) {
    b->mono[i] = detail::MonoFromColor(color);
    return detail::ColorFromMono(b->mono[i]);
  }
  b->color[i] = color & detail::kRgbMask;
  return b->color[i];
}

// Copies up to `count` rows, numbered in the order the header's height sign selects, and returns
// how many were written; 0 means failure.
int32_t GetDIBits(Hdc dc, HBitmap bitmap, uint32_t start, uint32_t count, void* bits,
                  BitmapInfoHeader& header) {
  const BitmapObj* b = Find<BitmapObj>(bitmap);
  if (Find<DcObj>(dc) == nullptr || b == nullptr) {
    return 0;
  }
  if (bits == nullptr) {
    // Asked only for the bitmap's description.
    header.biWidth = b->width;
    header.biHeight = b->height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = 0;
    // Three bytes per pixel rounded up to a multiple of 4: a width of 5 gives 15, padded to 16.
    header.biSizeImage = static_cast<uint32_t>(((b->width * 3 + 3) & ~3) * b->height);
    return b->height;
  }
  // The width must match because the output rows are laid out from the bitmap's own width. Of the
  // height only the sign is used.
  if (header.biBitCount != 24 || header.biCompression != 0 || header.biWidth != b->width) {
    return 0;
  }
  const bool topDown = header.biHeight < 0;
  const auto height = static_cast<uint32_t>(b->height);
  if (start >= height) {
    return 0;
  }
  // Compared by subtraction so that a huge `count` cannot wrap around. For height 240, start 230
  // and count 100, 10 rows are left.
  const uint32_t lines = count < height - start ? count : height - start;
  const size_t rowBytes = (static_cast<size_t>(b->width) * 3 + 3) & ~size_t{3};
  auto* out = static_cast<uint8_t*>(bits);
  for (uint32_t line = 0; line < lines; ++line) {
    const uint32_t dibRow = start + line;
    // Bottom-up, row 0 of the output is y = 239 in a bitmap 240 high.
    const uint32_t y = topDown ? dibRow : height - 1 - dibRow;
    uint8_t* dst = out + static_cast<size_t>(line) * rowBytes;
    // Clears the padding bytes too, which the pixel loop does not reach.
    std::memset(dst, 0, rowBytes);
    const size_t rowStart = static_cast<size_t>(y) * static_cast<size_t>(b->width);
    for (int32_t x = 0; x < b->width; ++x) {
      const ColorRef c = b->bitsPerPixel == 1
                             ? detail::ColorFromMono(b->mono[rowStart + static_cast<size_t>(x)])
                             : b->color[rowStart + static_cast<size_t>(x)];
      // Colours are 0x00BBGGRR, so the highest of the three bytes is blue, which goes first.
      dst[x * 3 + 0] = static_cast<uint8_t>(c >> 16);
      dst[x * 3 + 1] = static_cast<uint8_t>(c >> 8);
      dst[x * 3 + 2] = static_cast<uint8_t>(c);
    }
  }
  return static_cast<int32_t>(lines);
}

}  // namespace gdi
