// The anchor for the window benchmarks: a small plain SDL2 program doing the game's kind of
// work the way SDL's own documentation would have it done. In a window of the screen's size
// it draws a scrolling 1701 x 1080 background and 600 moving colour-keyed 32 x 32 sprites with
// SDL_RenderCopy through SDL's default renderer (whatever SDL picks, or what its own hints
// such as SDL_RENDER_DRIVER say), paced as the game is: at least 14 ms a frame, waiting in
// 1 ms sleeps on the unsigned tick difference.
//
//   window_sprite_anchor [--warm-up N] [--frames N]
// Prints one RESULT line (see frame_meter.h) with the renderer's name.

#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frame_meter.h"
#include "plain_window.h"

namespace {

constexpr int kPlayWidth = 1701;
constexpr int kPlayHeight = 1080;
constexpr int kSprites = 600;
constexpr int kSpriteSize = 32;
constexpr uint32_t kFrameMilliseconds = 14;
constexpr int kScrollStep = 2;

struct Sprite {
  float x, y, vx, vy;
};

// A fixed little generator, so every run moves the sprites alike.
uint32_t NextRandom(uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return state >> 8;
}

SDL_Texture* MakeBackground(SDL_Renderer* renderer) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kPlayWidth, kPlayHeight, 32, SDL_PIXELFORMAT_XRGB8888);
  if (surface == nullptr) return nullptr;
  // Fields and rivers of 8 x 8 blocks with some grain, so that no two rows are alike.
  for (int y = 0; y < kPlayHeight; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                            static_cast<ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < kPlayWidth; ++x) {
      const auto block = static_cast<uint32_t>((x / 8) * 7 + (y / 8) * 13);
      const auto grain = static_cast<uint32_t>((x * 5 + y * 3) & 15);
      const bool water = ((x / 64 + y / 96) % 5) == 0;
      const uint32_t r = water ? 20 + grain : 40 + (block & 31) + grain;
      const uint32_t g = water ? 60 + grain : 90 + (block & 63);
      const uint32_t b = water ? 140 + (block & 31) : 30 + grain;
      row[x] = (r << 16) | (g << 8) | b;
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  return texture;
}

// A ship-like shape on a magenta key colour; SDL turns the key into transparency.
SDL_Texture* MakeSprite(SDL_Renderer* renderer) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kSpriteSize, kSpriteSize, 32, SDL_PIXELFORMAT_XRGB8888);
  if (surface == nullptr) return nullptr;
  const uint32_t key = SDL_MapRGB(surface->format, 255, 0, 255);
  for (int y = 0; y < kSpriteSize; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                            static_cast<ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < kSpriteSize; ++x) {
      const int dx = x - kSpriteSize / 2;
      const int dy = y - kSpriteSize / 2;
      const bool body = dx * dx + dy * dy < 90 || (std::abs(dx) < 14 && std::abs(dy) < 3);
      row[x] = body ? SDL_MapRGB(surface->format, static_cast<Uint8>(200 + dx),
                                 static_cast<Uint8>(120 + 3 * dy), 40)
                    : key;
    }
  }
  SDL_SetColorKey(surface, SDL_TRUE, key);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  return texture;
}

int Argument(int argc, char** argv, std::string_view name, int fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (name == argv[i]) return std::atoi(argv[i + 1]);
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  const int warmUp = Argument(argc, argv, "--warm-up", 45);
  const int frames = Argument(argc, argv, "--frames", 300);
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer =
      windowbench::OpenScreenSizedWindow("window_sprite_anchor", "Sprite anchor", window);
  SDL_Texture* background = renderer != nullptr ? MakeBackground(renderer) : nullptr;
  SDL_Texture* sprite = renderer != nullptr ? MakeSprite(renderer) : nullptr;
  if (background == nullptr || sprite == nullptr) {
    std::fprintf(stderr, "window_sprite_anchor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);

  std::array<Sprite, kSprites> sprites{};
  uint32_t seed = 12345;
  for (Sprite& s : sprites) {
    s.x = static_cast<float>(NextRandom(seed) % (kPlayWidth - kSpriteSize));
    s.y = static_cast<float>(NextRandom(seed) % (kPlayHeight - kSpriteSize));
    s.vx = static_cast<float>(static_cast<int>(NextRandom(seed) % 9) - 4) * 0.75f;
    s.vy = static_cast<float>(static_cast<int>(NextRandom(seed) % 9) - 4) * 0.75f + 0.5f;
  }

  windowbench::FrameMeter meter(warmUp, frames);
  int scroll = 0;
  uint32_t lastTick = 0;
  bool firstFrame = true;
  bool running = true;
  while (running && !meter.Done()) {
    scroll = (scroll + kScrollStep) % kPlayHeight;
    SDL_SetRenderDrawColor(renderer, 64, 64, 64, 255);
    SDL_RenderClear(renderer);
    // The background scrolls down: its bottom rows come round again at the top.
    const SDL_Rect upperSource{0, kPlayHeight - scroll, kPlayWidth, scroll};
    const SDL_Rect upperPlace{0, 0, kPlayWidth, scroll};
    const SDL_Rect lowerSource{0, 0, kPlayWidth, kPlayHeight - scroll};
    const SDL_Rect lowerPlace{0, scroll, kPlayWidth, kPlayHeight - scroll};
    if (scroll > 0) SDL_RenderCopy(renderer, background, &upperSource, &upperPlace);
    SDL_RenderCopy(renderer, background, &lowerSource, &lowerPlace);
    for (Sprite& s : sprites) {
      s.x += s.vx;
      s.y += s.vy;
      if (s.x < 0 || s.x > kPlayWidth - kSpriteSize) s.vx = -s.vx;
      if (s.y < 0 || s.y > kPlayHeight - kSpriteSize) s.vy = -s.vy;
      const SDL_Rect place{static_cast<int>(s.x), static_cast<int>(s.y), kSpriteSize, kSpriteSize};
      SDL_RenderCopy(renderer, sprite, nullptr, &place);
    }
    SDL_RenderPresent(renderer);
    meter.FramePresented();

    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
      if (event.type == SDL_QUIT) running = false;
    if (!firstFrame) {
      // Unsigned difference: right across the wrap of the 32-bit tick count.
      while (SDL_GetTicks() - lastTick < kFrameMilliseconds) SDL_Delay(1);
    }
    firstFrame = false;
    lastTick = SDL_GetTicks();
  }
  windowbench::PrintResult("anchor", std::string("renderer=") + info.name + " " + meter.Figures());
  SDL_DestroyTexture(sprite);
  SDL_DestroyTexture(background);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
