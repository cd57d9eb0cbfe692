// The score picture's file: the size test, the pixel read and the 24-bit write.

#include "halloffame/score_picture.h"

#include <cstdio>
#include <limits>
#include <vector>

#include "game/numbers.h"
#include "halloffame/replace_file.h"
#include "halloffame/score_layout.h"
#include "platform/bmp/bmp_bytes.h"
#include "platform/gdi/gdi.h"

namespace halloffame {

namespace {

// Moves the score picture between its file and PixelGrid. Reading first measures the file and
// accepts only a 240 x 240 picture, which sets GridWidth and GridHeight; the pixel loops and the
// writer rely on those two values. Writing paints the grid into a bitmap through ScoreBitmapDC,
// fetches the finished rows, puts BMP headers before them and hands the bytes to
// ReplaceFileContents. The grid counts rows and columns from 1 while pixels count from 0, hence
// the (y + 1, x + 1) in both directions.
constexpr const char* kScorePictureName = "tokuten.bmp";
constexpr const char* kUnsupportedSizeText = "このファイルには対応していません";
constexpr const char* kUnreadableText =
    "ファイルが存在しない、またはファイル形式が対象外、\r\n"
    "又はフォルダへのアクセスが制限されています。";
// Slightly above the exact 96 / 2540, so sizes come back only after rounding: 240 pixels are 6350
// HIMETRIC, and 6350 * 0.0378 = 240.03 gives 240 again.
constexpr double kPixelsPerHimetric = 0.0378;

// HIMETRIC at 96 pixels per inch, rounded to the nearest unit.
int64_t PixelsToHimetric(int64_t pixels) { return (pixels * 2540 + 48) / 96; }

// Pictures up to this side are loaded whole to prove they are pictures; a larger one is
// measured from its header alone, since its size refuses it anyway.
constexpr int64_t kLargestLoadedSide = 2048;

// Little-endian, for at most 4 bytes: F0 00 00 00 reads as 240.
uint32_t Get(const uint8_t* bytes, size_t count) {
  uint32_t value = 0;
  for (size_t i = count; i > 0; --i) value = (value << 8) | bytes[i - 1];
  return value;
}

// The width and height a BMP file's header gives; false when it has no BMP header.
bool ReadBmpHeaderSize(const std::string& path, int64_t& width, int64_t& height) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  // 14 bytes of file header and the info header up to the end of its height field; a shorter file
  // is refused.
  uint8_t header[26] = {};
  const size_t got = std::fread(header, 1, sizeof header, file);
  std::fclose(file);
  if (got < 26 || header[0] != 'B' || header[1] != 'M') return false;
  const uint32_t infoSize = Get(header + 14, 4);
  if (infoSize == 12) {  // the old OS/2 header: 16-bit sizes
    width = Get(header + 18, 2);
    height = Get(header + 20, 2);
  } else if (infoSize >= 40) {
    // The cast through int32_t keeps the sign, so a negative width fails the last test instead of
    // passing as a huge one.
    width = static_cast<int32_t>(Get(header + 18, 4));
    height = static_cast<int32_t>(Get(header + 22, 4));
    // Negated in 64 bits, where even -2147483648 has a positive counterpart.
    height = height < 0 ? -height : height;  // top-down rows
  } else {
    return false;
  }
  return width > 0 && height > 0;
}

}  // namespace

// No separator is put in between, so BmpDir has to end with its own.
std::string ScorePicturePath(const game::Game& g) { return g.drawing.BmpDir + kScorePictureName; }

bool MeasurePictureHimetric(const std::string& path, int64_t& width, int64_t& height) {
  int64_t headerWidth = 0;
  int64_t headerHeight = 0;
  if (!ReadBmpHeaderSize(path, headerWidth, headerHeight)) {
    return false;
  }
  if (headerWidth > kLargestLoadedSide || headerHeight > kLargestLoadedSide) {
    width = PixelsToHimetric(headerWidth);
    height = PixelsToHimetric(headerHeight);
    return true;
  }
  const gdi::HBitmap bitmap = gdi::LoadImageFromFile(path);
  if (bitmap == gdi::kNullHandle) {
    return false;
  }
  gdi::BitmapInfo info;
  const bool measured = gdi::GetBitmapInfo(bitmap, info);
  // Released before the result is tested, so the failing path frees the bitmap too.
  gdi::DeleteObject(bitmap);
  if (!measured) {
    return false;
  }
  width = PixelsToHimetric(info.width);
  height = PixelsToHimetric(info.height);
  return true;
}

bool ReadScoreBitmap(game::Game& g) {
  const std::string path = ScorePicturePath(g);
  if (!g.platform->FileExists(path)) {
    return false;
  }
  // Has to come before LoadBitmapPixels, whose loops run over the GridWidth and GridHeight that an
  // accepted size sets. An empty ErrorText means accepted.
  if (!GetBitmapSize(g, path).ErrorText.empty()) {
    return false;
  }
  return LoadBitmapPixels(g, path);
}

TBitmapSizeInfo GetBitmapSize(game::Game& g, const std::string& path) {
  TBitmapSizeInfo info;
  int64_t himetricWidth = 0;
  int64_t himetricHeight = 0;
  if (!MeasurePictureHimetric(path, himetricWidth, himetricHeight)) {
    info.ErrorText = kUnreadableText;
    return info;
  }
  const auto toPixels = [](int64_t himetric, int32_t& pixels) {
    const double product = static_cast<double>(himetric) * kPixelsPerHimetric;
    // Refuses what would not fit an int32_t after rounding. A header width of 2147483647 comes
    // back as about 2147752000, beyond the limit, and the picture is reported as unreadable rather
    // than as the wrong size.
    if (!(product >= std::numeric_limits<int32_t>::min() - 0.5 &&
          product < std::numeric_limits<int32_t>::max() + 0.5)) {
      return false;
    }
    pixels = game::RoundHalfEven(product);
    return true;
  };
  if (!toPixels(himetricWidth, info.Width) || !toPixels(himetricHeight, info.Height)) {
    info.ErrorText = kUnreadableText;
    return info;
  }
  if (info.Width == kScoreSide && info.Height == kScoreSide) {
    g.hallOfFame.GridWidth = kScoreSide;
    g.hallOfFame.GridHeight = kScoreSide;
  } else {
    info.ErrorText = kUnsupportedSizeText;
  }
  return info;
}

bool LoadBitmapPixels(game::Game& g, const std::string& path) {
  auto& hof = g.hallOfFame;
  const gdi::HBitmap bitmap = gdi::LoadImageFromFile(path);
  if (bitmap == gdi::kNullHandle) {
    return false;
  }
  const gdi::Hdc dc = gdi::CreateCompatibleDC(gdi::kNullHandle);
  const gdi::HGdiObj previous = gdi::SelectObject(dc, bitmap);
  // Emptied only once the bitmap has loaded, so a failed load leaves the earlier cells in place.
  hof.PixelGrid.Empty();
  for (int32_t x = 0; x < hof.GridWidth; ++x) {
    for (int32_t y = 0; y < hof.GridHeight; ++y) {
      hof.PixelGrid(y + 1, x + 1) = PixelCell::Of(static_cast<int32_t>(gdi::GetPixel(dc, x, y)));
    }
  }
  // GDI does not delete a bitmap that is still selected into a device context, so the previous
  // object goes back first.
  gdi::SelectObject(dc, previous);
  gdi::DeleteDC(dc);
  gdi::DeleteObject(bitmap);
  return true;
}

bool WriteScoreBitmap(game::Game& g, std::string* why) {
  return SaveBitmapFile(g, ScorePicturePath(g), why);
}

bool SaveBitmapFile(game::Game& g, const std::string& path, std::string* why) {
  auto& hof = g.hallOfFame;
  gdi::BitmapInfoHeader header;
  header.biWidth = hof.GridWidth;
  header.biHeight = hof.GridHeight;
  header.biPlanes = 1;
  header.biBitCount = 24;

  // Kept in the shared state because PaintPixelGrid draws through it; it is valid only until the
  // cleanup below sets it back to null.
  hof.ScoreBitmapDC = gdi::CreateCompatibleDC(gdi::kNullHandle);
  const gdi::HBitmap dib = gdi::CreateDIBSection(hof.ScoreBitmapDC, header);
  const gdi::HGdiObj previous = gdi::SelectObject(hof.ScoreBitmapDC, dib);
  gdi::PatBlt(hof.ScoreBitmapDC, 0, 0, hof.GridWidth, hof.GridHeight, gdi::WHITENESS);
  PaintPixelGrid(g);

  // BMP rows are padded to a multiple of 4 bytes. At 240 pixels a row is 720 bytes and needs no
  // padding, so the whole picture takes 172800.
  const size_t rowBytes = bmpbytes::RowBytes(hof.GridWidth, header.biBitCount);
  std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(hof.GridHeight));
  const int32_t lines = gdi::GetDIBits(
      hof.ScoreBitmapDC, dib, 0, static_cast<uint32_t>(hof.GridHeight), pixels.data(), header);

  gdi::SelectObject(hof.ScoreBitmapDC, previous);
  gdi::DeleteObject(dib);
  gdi::DeleteDC(hof.ScoreBitmapDC);
  hof.ScoreBitmapDC = gdi::kNullHandle;
  // Tested after the cleanup, so both outcomes release the bitmap and the context. Fewer lines
  // than GridHeight would mean rows left as zeros in the buffer.
  if (dib == gdi::kNullHandle || lines != hof.GridHeight) {
    if (why != nullptr) *why = "the new picture could not be painted";
    return false;  // never put a picture we could not paint over the player's
  }

  // The rows as GetDIBits gave them. A score picture's header gives neither the image size nor
  // a resolution: both stay 0.
  bmpbytes::BmpFormat format;
  format.width = header.biWidth;
  format.height = header.biHeight;
  format.bitsPerPixel = header.biBitCount;
  format.pixelsPerMetre = 0;
  format.recordsImageSize = false;
  std::vector<uint8_t> file = bmpbytes::EncodeBmpHeaders(format);
  file.insert(file.end(), pixels.begin(), pixels.end());
  std::string failure;
  if (!ReplaceFileContents(path, file, failure)) {
    if (why != nullptr) *why = path + ": " + failure;
    return false;
  }
  return true;
}

void PaintPixelGrid(game::Game& g) {
  auto& hof = g.hallOfFame;
  for (int32_t x = 0; x < hof.GridWidth; ++x) {
    for (int32_t y = 0; y < hof.GridHeight; ++y) {
      const PixelCell cell = hof.PixelGrid.At(y + 1, x + 1);
      // A cell that is neither a colour nor text stays at 0 and is painted black, over the white
      // background laid down before.
      gdi::ColorRef color = 0;
      if (cell.kind == CellKind::Color) {
        color = static_cast<gdi::ColorRef>(cell.color) & 0xFFFFFFu;
      } else if (cell.kind == CellKind::Text) {
        color = static_cast<gdi::ColorRef>(kPureWhite);
      }
      gdi::SetPixel(hof.ScoreBitmapDC, x, y, color);
    }
  }
}

}  // namespace halloffame
