// A bare SDL window, for the start-up comparison: SDL's video started, a window of the
// screen's size opened and shown with one present through SDL's default renderer, then the
// program ends. What a plain SDL program costs to show its first full window.
//
//   window_bare
// Prints one RESULT line: startup_ms from the launch time the benchmark script gives in
// WINDOW_BENCH_LAUNCH (the process's start, loading included) to the first present, and
// main_ms from main's start to the same point.

#include <SDL.h>

#include <cstdio>
#include <string>

#include "frame_meter.h"
#include "plain_window.h"

int main() {
  const double mainStart = windowbench::NowMilliseconds();
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = windowbench::OpenScreenSizedWindow("window_bare", "Bare window", window);
  if (renderer == nullptr) {
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 64, 64, 64, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  const double shown = windowbench::NowMilliseconds();
  const double sinceLaunch = windowbench::MillisecondsSinceLaunch();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  char figures[160];
  std::snprintf(figures, sizeof figures, "renderer=%s startup_ms=%.2f main_ms=%.2f", info.name,
                sinceLaunch, shown - mainStart);
  windowbench::PrintResult("bare", figures);
  // Shown a moment longer, for the watch that times the picture from outside.
  SDL_Delay(300);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
