#include "drawing/drawing_fixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace drawingtest {

ui::Desktop& UnusedServices::Desktop() { std::abort(); }

void UnusedServices::EndProgram(int exitCode) { throw platform::ProgramEnded{exitCode}; }

DrawingWorld::DrawingWorld() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  folder = std::filesystem::temp_directory_path() /
           (std::string("quillon_drawing_") + test->test_suite_name() + "_" + test->name());
  std::filesystem::create_directories(folder);
  g.drawing.BmpDir = folder.string() + "/";
  g.drawing.ScreenDC = gdi::CreateCompatibleDC(gdi::kNullHandle);
  // Picture2: background black, text colour the window-text colour (black).
  back = gdi::CreateCompatibleDC(g.drawing.ScreenDC);
  backBitmap_ = gdi::CreateCompatibleBitmap(g.drawing.ScreenDC, kBackWidth, kBackHeight);
  backDefault_ = gdi::SelectObject(back, backBitmap_);
  gdi::SetBkColor(back, 0);
  gdi::SetTextColor(back, 0);
  g.drawing.BackBufferDC = back;
}

DrawingWorld::~DrawingWorld() {
  gdi::DeleteDC(back);
  gdi::DeleteObject(backBitmap_);
  gdi::DeleteDC(g.drawing.ScreenDC);
  std::filesystem::remove_all(folder);
}

void DrawingWorld::WriteBmp(const std::string& name, int32_t w, int32_t h,
                            const std::vector<gdi::ColorRef>& pixels) const {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_BGR24);
  ASSERT_NE(s, nullptr);
  for (int32_t y = 0; y < h; ++y) {
    auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    for (int32_t x = 0; x < w; ++x) {
      const gdi::ColorRef c = pixels[static_cast<size_t>(y * w + x)];
      row[x * 3 + 0] = static_cast<uint8_t>(c >> 16);  // blue first in memory
      row[x * 3 + 1] = static_cast<uint8_t>(c >> 8);
      row[x * 3 + 2] = static_cast<uint8_t>(c);
    }
  }
  ASSERT_EQ(SDL_SaveBMP(s, (folder / name).string().c_str()), 0) << SDL_GetError();
  SDL_FreeSurface(s);
}

std::vector<gdi::ColorRef> DrawingWorld::Pixels(gdi::Hdc dc, int32_t x, int32_t y, int32_t w,
                                                int32_t h) {
  std::vector<gdi::ColorRef> out;
  for (int32_t j = 0; j < h; ++j) {
    for (int32_t i = 0; i < w; ++i) {
      out.push_back(gdi::GetPixel(dc, x + i, y + j));
    }
  }
  return out;
}

void DrawingWorld::FillBack(gdi::ColorRef color) {
  for (int32_t y = 0; y < kBackHeight; ++y) {
    for (int32_t x = 0; x < kBackWidth; ++x) {
      gdi::SetPixel(back, x, y, color);
    }
  }
}

}  // namespace drawingtest
