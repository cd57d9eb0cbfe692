// The canvas's own row loops against SDL's blits: the same text and pictures come out the same
// on the raster layer's pixel layout and on the display's, clipped, and through an origin.

#include "platform/ui/canvas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// A surface of glyph-like pixels: every alpha from clear to opaque, in every colour.
SDL_Surface* TextLikeSurface(int32_t w, int32_t h, uint32_t seed) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  std::mt19937 rng(seed);
  for (int32_t y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int32_t x = 0; x < w; ++x) {
      const uint32_t alpha = (x * 37 + y * 11) % 5 == 0 ? 0 : rng() % 256;
      row[x] = (alpha << 24) | (rng() & 0x00FFFFFFu);
    }
  }
  return s;
}

std::vector<uint32_t> Background(int32_t w, int32_t h) {
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  std::mt19937 rng(5);
  for (uint32_t& p : pixels) p = rng() & 0x00FFFFFFu;
  return pixels;
}

constexpr uint32_t SwapRedBlue(uint32_t p) {
  return (p & 0x0000FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
}

// On the raster layer's layout text blends as SDL's blit blends it there (the pictures the
// headless screen was made with); on the display's layout to the same colours.
TEST(Canvas, BlendsTextAsSdlBlitsItAndAlikeInBothLayouts) {
  constexpr int32_t w = 61;
  constexpr int32_t h = 23;
  const std::vector<uint32_t> background = Background(w, h);
  std::vector<uint32_t> low = background;
  std::vector<uint32_t> sdls = background;
  std::vector<uint32_t> high(background.size());
  for (size_t i = 0; i < background.size(); ++i) high[i] = SwapRedBlue(background[i]);
  SDL_Surface* text = TextLikeSurface(40, 17, 9);
  SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);

  ui::Canvas redLow(low.data(), w, w, h, 0, 0, ui::PixelLayout::RedLow);
  redLow.DrawSurface(text, 7, 3);
  ui::Canvas redHigh(high.data(), w, w, h, 0, 0, ui::PixelLayout::RedHigh);
  redHigh.DrawSurface(text, 7, 3);
  SDL_Surface* target =
      SDL_CreateRGBSurfaceWithFormatFrom(sdls.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_XBGR8888);
  SDL_Rect at{7, 3, 40, 17};
  ASSERT_EQ(SDL_BlitSurface(text, nullptr, target, &at), 0);
  int32_t blended = 0;
  for (size_t i = 0; i < low.size(); ++i) {
    ASSERT_EQ(low[i] & 0x00FFFFFFu, sdls[i] & 0x00FFFFFFu) << "pixel " << i;
    ASSERT_EQ(SwapRedBlue(high[i]), low[i]) << "pixel " << i;
    blended += low[i] != background[i] ? 1 : 0;
  }
  EXPECT_GT(blended, 400);
  SDL_FreeSurface(target);
  SDL_FreeSurface(text);
}

TEST(Canvas, CopiesBitmapsAndFillsInTheTargetsLayout) {
  const gdi::HBitmap bitmap = gdi::CreateCompatibleBitmap(gdi::kNullHandle, 3, 2);
  const gdi::Hdc dc = gdi::CreateCompatibleDC(gdi::kNullHandle);
  const gdi::HGdiObj old = gdi::SelectObject(dc, bitmap);
  gdi::SetPixel(dc, 0, 0, gdi::Rgb(0x12, 0x34, 0x56));
  gdi::SetPixel(dc, 2, 1, gdi::Rgb(0xFF, 0x00, 0x80));
  gdi::SelectObject(dc, old);
  gdi::DeleteDC(dc);

  std::vector<uint32_t> low(12, 0);
  std::vector<uint32_t> high(12, 0);
  ui::Canvas redLow(low.data(), 4, 4, 3, 0, 0, ui::PixelLayout::RedLow);
  ui::Canvas redHigh(high.data(), 4, 4, 3, 0, 0, ui::PixelLayout::RedHigh);
  for (ui::Canvas* c : {&redLow, &redHigh}) {
    c->Fill(ui::PixelRect{0, 0, 4, 3}, gdi::Rgb(0xAA, 0xBB, 0xCC));
    c->DrawBitmap(bitmap, 1, 1);
  }
  EXPECT_EQ(low[0], 0x00CCBBAAu);
  EXPECT_EQ(high[0], 0x00AABBCCu);
  EXPECT_EQ(low[1 * 4 + 1], 0x00563412u);
  EXPECT_EQ(high[1 * 4 + 1], 0x00123456u);
  EXPECT_EQ(low[2 * 4 + 3], 0x008000FFu);
  EXPECT_EQ(high[2 * 4 + 3], 0x00FF0080u);
  gdi::DeleteObject(bitmap);
}

// Rows of every length and start, as the screen's wide fast path and its edges meet them.
TEST(Canvas, CopiesWideBitmapsAtEveryOffsetIntoTheDisplaysLayout) {
  constexpr int32_t w = 77;
  const gdi::HBitmap bitmap = gdi::CreateCompatibleBitmap(gdi::kNullHandle, w, 3);
  const gdi::Hdc dc = gdi::CreateCompatibleDC(gdi::kNullHandle);
  const gdi::HGdiObj old = gdi::SelectObject(dc, bitmap);
  std::mt19937 rng(2);
  for (int32_t y = 0; y < 3; ++y)
    for (int32_t x = 0; x < w; ++x) gdi::SetPixel(dc, x, y, rng() & 0x00FFFFFFu);
  for (int32_t offset = 0; offset < 9; ++offset) {
    constexpr int32_t pitch = 100;
    std::vector<uint32_t> screen(pitch * 3, 0xDEADBEEFu);
    ui::Canvas canvas(screen.data(), pitch, pitch, 3, 0, 0, ui::PixelLayout::RedHigh);
    canvas.DrawBitmap(bitmap, offset, 0);
    for (int32_t y = 0; y < 3; ++y)
      for (int32_t x = 0; x < pitch; ++x) {
        const uint32_t got = screen[static_cast<size_t>(y * pitch + x)];
        if (x < offset) {
          ASSERT_EQ(got, 0xDEADBEEFu) << "written left of the picture at " << x;
        } else {
          const uint32_t want =
              x - offset < w ? SwapRedBlue(gdi::GetPixel(dc, x - offset, y)) : 0xDEADBEEFu;
          ASSERT_EQ(got, want) << "offset " << offset << ", pixel " << x << ", " << y;
        }
      }
  }
  gdi::SelectObject(dc, old);
  gdi::DeleteDC(dc);
  gdi::DeleteObject(bitmap);
}

// A texture's locked part is a canvas whose origin is the part's corner: drawing a scene into
// it part by part gives the pixels of drawing it whole, and nothing outside each part.
TEST(Canvas, DrawingInPartsThroughAnOriginEqualsDrawingWhole) {
  constexpr int32_t w = 50;
  constexpr int32_t h = 30;
  SDL_Surface* text = TextLikeSurface(30, 12, 3);
  const auto scene = [&](ui::Canvas& c) {
    c.Fill(ui::PixelRect{0, 0, w, h}, 0x404040);
    c.Outline(ui::PixelRect{5, 5, 30, 20}, 0xFFFFFF);
    c.PushClip(ui::PixelRect{8, 0, 40, 30});
    c.DrawSurface(text, 2, 9);
    c.PopClip();
  };
  std::vector<uint32_t> whole(static_cast<size_t>(w * h), 0);
  ui::Canvas all(whole.data(), w, w, h, 0, 0, ui::PixelLayout::RedHigh);
  scene(all);

  std::vector<uint32_t> parts(static_cast<size_t>(w * h), 0x77777777u);
  for (const ui::PixelRect part :
       {ui::PixelRect{0, 0, 20, 30}, ui::PixelRect{20, 0, 30, 13}, ui::PixelRect{20, 13, 30, 17}}) {
    // Only the part's pixels, as SDL_LockTexture hands them out.
    std::vector<uint32_t> locked(static_cast<size_t>(part.w * part.h), 0);
    ui::Canvas c(locked.data(), part.w, part.w, part.h, -part.x, -part.y, ui::PixelLayout::RedHigh);
    c.PushClip(part);
    scene(c);
    c.PopClip();
    for (int32_t y = 0; y < part.h; ++y)
      for (int32_t x = 0; x < part.w; ++x)
        parts[static_cast<size_t>((part.y + y) * w + part.x + x)] =
            locked[static_cast<size_t>(y * part.w + x)];
  }
  EXPECT_EQ(parts, whole);
  SDL_FreeSurface(text);
}

}  // namespace
