#pragma once
// What the plain SDL programs of the window benchmarks open: a borderless window of the
// screen's size, shown, with SDL's default renderer (or the one its hints name).

#include <SDL.h>

#include <cstdio>

namespace windowbench {

// Null (and a line on standard error under `program`'s name) when SDL cannot give one.
inline SDL_Renderer* OpenScreenSizedWindow(const char* program, const char* title,
                                           SDL_Window*& window) {
  window = nullptr;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "%s: %s\n", program, SDL_GetError());
    return nullptr;
  }
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(0, &mode);
  window = SDL_CreateWindow(title, 0, 0, mode.w, mode.h, SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (renderer == nullptr) std::fprintf(stderr, "%s: %s\n", program, SDL_GetError());
  return renderer;
}

}  // namespace windowbench
