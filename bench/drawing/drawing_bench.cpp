// The blits a frame is made of, beside what they are measured against: DrawSprite beside SDL's
// colour-keyed blit of the same cell, a full-frame SRCCOPY beside memcpy of the same bytes, and
// the disc and fade the frames also use. The ratios are printed at the end of the run.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "drawing/release_lists.h"
#include "drawing/shapes.h"
#include "drawing/sprites.h"
#include "game/game.h"
#include "platform/gdi/gdi.h"
#include "platform/null_services.h"
#include "support/temp_folder.h"

namespace {

constexpr int32_t kFrameWidth = 1701;
constexpr int32_t kFrameHeight = 1080;
constexpr gdi::ColorRef kKey = gdi::Rgb(0, 0, 255);

// A sheet of one cell: a round opaque body on the key colour, like the game's sprites.
std::vector<uint32_t> CellPixels(int32_t size) {
  std::mt19937 rng(static_cast<uint32_t>(size));
  std::vector<uint32_t> pixels(static_cast<size_t>(size * size));
  const double c = (size - 1) / 2.0;
  for (int32_t y = 0; y < size; ++y) {
    for (int32_t x = 0; x < size; ++x) {
      const bool inside = (x - c) * (x - c) + (y - c) * (y - c) <= c * c;
      pixels[static_cast<size_t>(y * size + x)] = inside ? (rng() & 0xFFFFFFu) | 0x000080u : kKey;
    }
  }
  return pixels;
}

struct World {
  platform::NullServices services;
  game::Game g{services};
  gdi::Hdc back = gdi::kNullHandle;
  std::map<int32_t, drawing::TSpriteSet> sprites;

  World() {
    const testsupport::TempFolder folder("quillon_drawing_bench_");
    g.drawing.BmpDir = folder.Folder();
    back = drawing::CreateBufferDC(g, kFrameWidth, kFrameHeight);
    for (int32_t size : {32, 36, 64}) {
      const std::vector<uint32_t> pixels = CellPixels(size);
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ABGR8888);
      for (int32_t y = 0; y < size; ++y) {
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                    &pixels[static_cast<size_t>(y * size)], static_cast<size_t>(size) * 4);
      }
      const std::string name = "cell" + std::to_string(size) + ".bmp";
      SDL_SaveBMP(s, (folder.Path() / name).string().c_str());
      SDL_FreeSurface(s);
      sprites[size] = drawing::LoadSprite(g, name, size, size, kKey);
    }
  }
};

World& TheWorld() {
  static World world;
  return world;
}

void Repeated(benchmark::internal::Benchmark* b) { b->Repetitions(5)->ReportAggregatesOnly(true); }

// Sprites land at a few places over the frame, as they do in play.
constexpr int32_t kPlaces = 16;
int32_t PlaceX(int32_t i) { return 37 + i * 97; }
int32_t PlaceY(int32_t i) { return 23 + i * 61; }

void BM_DrawSprite(benchmark::State& state) {
  World& w = TheWorld();
  const auto size = static_cast<int32_t>(state.range(0));
  const drawing::TSpriteSet& spr = w.sprites[size];
  int32_t i = 0;
  for (auto _ : state) {
    drawing::DrawSprite(w.back, PlaceX(i), PlaceY(i), size, size, spr, 0, 0);
    i = (i + 1) % kPlaces;
  }
  benchmark::ClobberMemory();
}
BENCHMARK(BM_DrawSprite)->Arg(32)->Arg(64)->Apply(Repeated);

// SDL's picture of a cell: the same pixels, the key colour set, no blending.
struct SdlCell {
  explicit SdlCell(int32_t size) {
    const std::vector<uint32_t> pixels = CellPixels(size);
    cell = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ABGR8888);
    for (int32_t y = 0; y < size; ++y) {
      std::memcpy(static_cast<uint8_t*>(cell->pixels) + y * cell->pitch,
                  &pixels[static_cast<size_t>(y * size)], static_cast<size_t>(size) * 4);
    }
    SDL_SetSurfaceBlendMode(cell, SDL_BLENDMODE_NONE);
    SDL_SetColorKey(cell, SDL_TRUE, kKey | 0xFF000000u);
    frame =
        SDL_CreateRGBSurfaceWithFormat(0, kFrameWidth, kFrameHeight, 32, SDL_PIXELFORMAT_ABGR8888);
  }
  ~SdlCell() {
    SDL_FreeSurface(frame);
    SDL_FreeSurface(cell);
  }
  SdlCell(const SdlCell&) = delete;
  SdlCell& operator=(const SdlCell&) = delete;
  void Blit(int32_t x, int32_t y, int32_t size) {
    SDL_Rect to{x, y, size, size};
    SDL_BlitSurface(cell, nullptr, frame, &to);
  }
  SDL_Surface* cell = nullptr;
  SDL_Surface* frame = nullptr;
};

void BM_SdlColorKeyBlit(benchmark::State& state) {
  const auto size = static_cast<int32_t>(state.range(0));
  SdlCell sdl(size);
  int32_t i = 0;
  for (auto _ : state) {
    sdl.Blit(PlaceX(i), PlaceY(i), size);
    i = (i + 1) % kPlaces;
  }
  benchmark::ClobberMemory();
}
BENCHMARK(BM_SdlColorKeyBlit)->Arg(32)->Arg(64)->Apply(Repeated);

// Timings of two routines run in turn, and the first's over the second's.
using Clock = std::chrono::steady_clock;
double Ratio(Clock::duration ours, Clock::duration theirs) {
  return std::chrono::duration<double>(ours).count() /
         std::chrono::duration<double>(theirs).count();
}

// Both blits in turn, a batch of each per iteration, so that a busy machine slows both alike;
// the counter "ratio" is DrawSprite's time over SDL's. Cells 36 wide, like the game's item and
// blast cells, are not a whole number of vector steps.
void BM_DrawSpriteOverSdlInTurn(benchmark::State& state) {
  World& w = TheWorld();
  const auto size = static_cast<int32_t>(state.range(0));
  const drawing::TSpriteSet& spr = w.sprites[size];
  SdlCell sdl(size);
  Clock::duration ours{}, theirs{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int32_t i = 0; i < kPlaces; ++i) {
      drawing::DrawSprite(w.back, PlaceX(i), PlaceY(i), size, size, spr, 0, 0);
    }
    const auto t1 = Clock::now();
    for (int32_t i = 0; i < kPlaces; ++i) {
      sdl.Blit(PlaceX(i), PlaceY(i), size);
    }
    const auto t2 = Clock::now();
    ours += t1 - t0;
    theirs += t2 - t1;
  }
  benchmark::ClobberMemory();
  state.counters["ratio"] = Ratio(ours, theirs);
}
BENCHMARK(BM_DrawSpriteOverSdlInTurn)->Arg(32)->Arg(36)->Arg(64)->Apply(Repeated);

void BM_FullFrameSrcCopy(benchmark::State& state) {
  World& w = TheWorld();
  const gdi::Hdc screen = drawing::CreateBufferDC(w.g, kFrameWidth, kFrameHeight);
  for (auto _ : state) {
    gdi::BitBlt(screen, 0, 0, kFrameWidth, kFrameHeight, w.back, 0, 0, gdi::SRCCOPY);
  }
  benchmark::ClobberMemory();
  state.SetBytesProcessed(state.iterations() * kFrameWidth * kFrameHeight * 4);
}
BENCHMARK(BM_FullFrameSrcCopy)->Apply(Repeated);

void BM_FullFrameMemcpy(benchmark::State& state) {
  const size_t bytes = size_t{kFrameWidth} * kFrameHeight * 4;
  std::vector<uint8_t> from(bytes, 1), to(bytes, 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
  }
  benchmark::ClobberMemory();
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_FullFrameMemcpy)->Apply(Repeated);

// The two in turn, as above; the counter "ratio" is SRCCOPY's time over memcpy's.
void BM_FullFrameSrcCopyOverMemcpyInTurn(benchmark::State& state) {
  World& w = TheWorld();
  const gdi::Hdc screen = drawing::CreateBufferDC(w.g, kFrameWidth, kFrameHeight);
  const size_t bytes = size_t{kFrameWidth} * kFrameHeight * 4;
  std::vector<uint8_t> from(bytes, 1), to(bytes, 0);
  Clock::duration ours{}, theirs{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    gdi::BitBlt(screen, 0, 0, kFrameWidth, kFrameHeight, w.back, 0, 0, gdi::SRCCOPY);
    const auto t1 = Clock::now();
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    const auto t2 = Clock::now();
    ours += t1 - t0;
    theirs += t2 - t1;
  }
  benchmark::ClobberMemory();
  state.counters["ratio"] = Ratio(ours, theirs);
}
BENCHMARK(BM_FullFrameSrcCopyOverMemcpyInTurn)->Apply(Repeated);

// A Gatling bullet: radius 4, no outline, light-yellow fill.
void BM_DrawCircleGatling(benchmark::State& state) {
  World& w = TheWorld();
  w.g.drawing.BackBufferDC = w.back;
  const gdi::HPen pen = drawing::CreatePenTracked(w.g, gdi::PS_NULL, 0, 0);
  const gdi::HBrush brush = drawing::CreateBrushTracked(w.g, gdi::Rgb(255, 255, 200));
  gdi::SelectObject(w.back, pen);
  gdi::SelectObject(w.back, brush);
  int32_t i = 0;
  for (auto _ : state) {
    drawing::DrawCircle(w.g, PlaceX(i) + 0.5, PlaceY(i), 4);
    i = (i + 1) % kPlaces;
  }
  benchmark::ClobberMemory();
}
BENCHMARK(BM_DrawCircleGatling)->Apply(Repeated);

// The boss's fade-in: 512 x 512 at a constant alpha.
void BM_AlphaBlend512(benchmark::State& state) {
  World& w = TheWorld();
  const gdi::Hdc work = drawing::CreateBufferDC(w.g, 512, 512);
  gdi::PatBlt(work, 0, 0, 512, 512, gdi::WHITENESS);
  for (auto _ : state) {
    gdi::AlphaBlend(w.back, 300, 0, 512, 512, work, 0, 0, 512, 512, gdi::BlendFunction(100));
  }
  benchmark::ClobberMemory();
}
BENCHMARK(BM_AlphaBlend512)->Apply(Repeated);

// Prints as usual and keeps each benchmark's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // The median of the repetitions when there are some: the machine may be busy.
      const std::string name =
          run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
      if ((run.run_type == Run::RT_Iteration && run.repetitions <= 1) ||
          (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")) {
        times[name] = run.GetAdjustedRealTime();
        if (const auto ratio = run.counters.find("ratio"); ratio != run.counters.end()) {
          ratios[name] = ratio->second.value;
        }
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
  std::map<std::string, double> ratios;
};

void PrintRatio(const RatioReporter& r, const std::string& ours, const std::string& theirs,
                double aim) {
  const auto a = r.times.find(ours);
  const auto b = r.times.find(theirs);
  if (a == r.times.end() || b == r.times.end() || b->second <= 0) {
    return;
  }
  const double ratio = a->second / b->second;
  std::printf("%-28s / %-28s = %5.2fx  (aim <= %.1fx: %s)\n", ours.c_str(), theirs.c_str(), ratio,
              aim, ratio <= aim ? "met" : "missed");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  PrintRatio(reporter, "BM_DrawSprite/32", "BM_SdlColorKeyBlit/32", 0.6);
  PrintRatio(reporter, "BM_DrawSprite/64", "BM_SdlColorKeyBlit/64", 0.6);
  PrintRatio(reporter, "BM_FullFrameSrcCopy", "BM_FullFrameMemcpy", 1.2);
  for (const auto& [name, ratio] : reporter.ratios) {
    const double aim = name.starts_with("BM_FullFrame") ? 1.2 : 0.6;
    std::printf("%-59s = %5.2fx  (aim <= %.1fx: %s)\n", name.c_str(), ratio, aim,
                ratio <= aim ? "met" : "missed");
  }
  benchmark::Shutdown();
  return 0;
}
