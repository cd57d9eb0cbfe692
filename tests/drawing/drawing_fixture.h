#pragma once
// A small world for the drawing routines: a Game over services that are never reached, a bitmap
// folder of our own pictures, the screen DC and a back buffer with the colours of Picture2.

#include <string>
#include <vector>

#include "game/game.h"
#include "platform/gdi/gdi.h"
#include "platform/null_services.h"
#include "support/test_bmp_folder.h"

namespace drawingtest {

class DrawingWorld {
 public:
  static constexpr int32_t kBackWidth = 64;
  static constexpr int32_t kBackHeight = 48;

  DrawingWorld();
  ~DrawingWorld();
  DrawingWorld(const DrawingWorld&) = delete;
  DrawingWorld& operator=(const DrawingWorld&) = delete;

  // Writes a 24-bit BMP into the bitmap folder; pixels row-major from the top.
  void WriteBmp(const std::string& name, int32_t w, int32_t h,
                const std::vector<gdi::ColorRef>& pixels) const {
    bmp.WriteBmp(name, w, h, pixels);
  }
  // The pixels of a DC's bitmap, row-major from the top.
  static std::vector<gdi::ColorRef> Pixels(gdi::Hdc dc, int32_t x, int32_t y, int32_t w, int32_t h);
  void FillBack(gdi::ColorRef color);

  platform::NullServices services;
  game::Game g{services};
  testsupport::TestBmpFolder bmp{"quillon_drawing_"};
  gdi::Hdc back = gdi::kNullHandle;

 private:
  gdi::HBitmap backBitmap_ = gdi::kNullHandle;
  gdi::HBitmap backDefault_ = gdi::kNullHandle;
};

}  // namespace drawingtest
