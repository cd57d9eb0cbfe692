// Loading BMP pictures of every depth SDL writes, from a file and from memory, and refusing
// what is not a BMP.

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/gdi/gdi.h"
#include "support/temp_folder.h"

namespace {

using namespace gdi;
namespace fs = std::filesystem;

// Six different colours, so a flipped row, a shifted column or exchanged channels changes what the
// pixel checks read. Rgb(1, 2, 3) catches red and blue changing places even in a nearly black
// pixel.
const ColorRef kPicture[2][3] = {{Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255)},
                                 {Rgb(1, 2, 3), Rgb(255, 255, 255), Rgb(0, 0, 0)}};

class GdiFiles : public ::testing::Test {
 protected:
  // Writes the 3 x 2 picture as a BMP of the given SDL format.
  std::string Write(const std::string& name, uint32_t format) {
    // ABGR8888 keeps red in the low byte of the 32-bit value, the order ColorRef has, so a colour
    // needs just its alpha byte added to be stored here.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ABGR8888);
    for (int y = 0; y < 2; ++y) {
      // The pitch counts bytes, so the row offset is added to a byte pointer before the cast to
      // 32-bit pixels.
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < 3; ++x) {
        row[x] = kPicture[y][x] | 0xFF000000u;
      }
    }
    SDL_Surface* out = s;
    if (format == SDL_PIXELFORMAT_INDEX8) {
      // The 8-bit picture is built by hand, which fixes the palette order: entry y * 3 + x holds
      // the colour of pixel (x, y). Pixel (1, 1) stores index 4, and entry 4 is kPicture[1][1],
      // white.
      out = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 8, SDL_PIXELFORMAT_INDEX8);
      SDL_Color colors[6];
      for (int i = 0; i < 6; ++i) {
        const ColorRef c = kPicture[i / 3][i % 3];
        colors[i] = {static_cast<Uint8>(c), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c >> 16),
                     255};
      }
      SDL_SetPaletteColors(out->format->palette, colors, 0, 6);
      for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
          static_cast<uint8_t*>(out->pixels)[y * out->pitch + x] = static_cast<uint8_t>(y * 3 + x);
        }
      }
    } else if (format != SDL_PIXELFORMAT_ABGR8888) {
      // The conversion makes a second surface and leaves s alone, hence the separate free of out
      // below.
      out = SDL_ConvertSurfaceFormat(s, format, 0);
    }
    const std::string path = (folder_.Path() / name).string();
    // EXPECT rather than ASSERT: after a failed save the surfaces are still freed, and a function
    // that returns a value can't use ASSERT.
    EXPECT_EQ(SDL_SaveBMP(out, path.c_str()), 0) << SDL_GetError();
    if (out != s) {
      SDL_FreeSurface(out);
    }
    SDL_FreeSurface(s);
    return path;
  }

  // A failed ASSERT leaves this function but not the test that called it. The bitmap still belongs
  // to the caller afterwards; just the DC made here is deleted.
  static void ExpectPicture(HBitmap bitmap) {
    ASSERT_NE(bitmap, kNullHandle);
    BitmapInfo info;
    ASSERT_TRUE(GetBitmapInfo(bitmap, info));
    EXPECT_EQ(info.width, 3);
    EXPECT_EQ(info.height, 2);
    EXPECT_EQ(info.bitsPerPixel, 32);
    const Hdc dc = CreateCompatibleDC(kNullHandle);
    SelectObject(dc, bitmap);
    for (int32_t y = 0; y < 2; ++y) {
      for (int32_t x = 0; x < 3; ++x) {
        EXPECT_EQ(GetPixel(dc, x, y), kPicture[y][x]) << x << "," << y;
      }
    }
    DeleteDC(dc);
  }

  testsupport::TempFolder folder_{"quillon_gdi_files_"};
};

TEST_F(GdiFiles, LoadsEveryDepthAtItsOwnSizeInTheScreenFormat) {
  for (uint32_t format : {SDL_PIXELFORMAT_BGR24, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888,
                          SDL_PIXELFORMAT_INDEX8}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    const HBitmap bitmap = LoadImageFromFile(Write("p.bmp", format));
    ExpectPicture(bitmap);
    // Succeeds only if the bitmap outlived the DC it was selected into.
    EXPECT_TRUE(DeleteObject(bitmap));
  }
}

TEST_F(GdiFiles, LoadsFromMemory) {
  const std::string path = Write("m.bmp", SDL_PIXELFORMAT_BGR24);
  std::ifstream in(path, std::ios::binary);
  // The empty braces make the end-of-stream iterator, so the whole file is read.
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  const HBitmap bitmap = LoadImageFromMemory(bytes.data(), bytes.size());
  ExpectPicture(bitmap);
  DeleteObject(bitmap);
  // Twenty bytes hold the 14-byte file header and the start of the info header, so the size and
  // depth can't be read in full.
  EXPECT_EQ(LoadImageFromMemory(bytes.data(), 20), kNullHandle);  // cut short
  EXPECT_EQ(LoadImageFromMemory(nullptr, 0), kNullHandle);
}

TEST_F(GdiFiles, MissingOrNonBmpFilesGiveNull) {
  // Counted before the refused loads, so a bitmap left behind by one of them shows in the last
  // check.
  const HandleCounts before = CountLiveHandles();
  EXPECT_EQ(LoadImageFromFile((folder_.Path() / "absent.bmp").string()), kNullHandle);
  const fs::path text = folder_.Path() / "text.bmp";
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // load.
  std::ofstream(text) << "not a picture at all, just some words in a file";
  EXPECT_EQ(LoadImageFromFile(text.string()), kNullHandle);
  std::ofstream(folder_.Path() / "empty.bmp").close();
  EXPECT_EQ(LoadImageFromFile((folder_.Path() / "empty.bmp").string()), kNullHandle);
  EXPECT_EQ(LoadImageFromFile(folder_.Path().string()), kNullHandle);  // a folder
  EXPECT_EQ(CountLiveHandles().bitmaps, before.bitmaps);
}

}  // namespace
