// screen_probe: plays the real game in the real window from a seed and a key script to a
// chosen frame (or stops at the title, before Enter), then runs no more frames and keeps the
// window shown until its standard input closes, for a screenshot of the screen.
//
//   screen_probe --assets DIR [--seed N] [--script FILE] [--start-frame N] [--levels A,B,C]
//                (--title | --frame N)
//
// Options mean what they mean to quillon_runner. Output lines:
//   CONTROL <name> <x> <y> <w> <h>   each control shown on the main window, in screen pixels
//   RENDERER <name>                  the SDL renderer the main window draws with
//   READY title | READY frame <N>    the screen shows it now
// Exit status 0 once the input closes; 2 for a bad option; 1 when the game did not get there.

#include <poll.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "e2e/window_game.h"
#include "platform/ui/controls.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"

namespace {

int32_t ToInt(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) {
    throw std::runtime_error("bad number: " + std::string(text));
  }
  return value;
}

struct ProbeOptions {
  e2e::WindowGameOptions game;
  bool title = false;
  int32_t frame = -1;
};

ProbeOptions Parse(int argc, char** argv) {
  ProbeOptions probe;
  runner::RunOptions& run = probe.game.run;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--title") {
      probe.title = true;
      continue;
    }
    if (i + 1 >= argc) {
      throw std::runtime_error("missing value after " + std::string(arg));
    }
    const std::string value = argv[++i];
    if (arg == "--assets") {
      run.programFolder = value.empty() || value.back() == '/' ? value : value + "/";
    } else if (arg == "--seed") {
      run.seed = static_cast<uint32_t>(std::stoul(value));
    } else if (arg == "--script") {
      std::ifstream in(value);
      if (!in) {
        throw std::runtime_error("cannot read " + value);
      }
      run.script = runner::ParseKeyScript(in);
    } else if (arg == "--start-frame") {
      run.startFrame = ToInt(value);
    } else if (arg == "--levels") {
      std::array<int32_t, 3> levels{};
      size_t start = 0;
      for (size_t w = 0; w < 3; ++w) {
        const size_t comma = std::min(value.find(',', start), value.size());
        levels[w] = ToInt(std::string_view(value).substr(start, comma - start));
        start = comma + 1;
      }
      run.levels = levels;
    } else if (arg == "--frame") {
      probe.frame = ToInt(value);
    } else {
      throw std::runtime_error("unknown option " + std::string(arg));
    }
  }
  if (probe.title == (probe.frame >= 0)) {
    throw std::runtime_error("give either --title or --frame N");
  }
  run.frames = probe.frame + 1;
  return probe;
}

void ReportControls(const ui::Form& form) {
  for (const auto& control : form.Controls()) {
    if (control->Shown()) {
      const ui::PixelRect r = control->PixelBounds();
      std::printf("CONTROL %s %d %d %d %d\n", control->Name().c_str(), r.x, r.y, r.w, r.h);
    }
  }
  std::printf("RENDERER %s\n", e2e::MainWindowRenderer().c_str());
}

// Keeps the window shown, and repainted when the display asks, until standard input closes.
void HoldUntilInputCloses(ui::Desktop& desktop) {
  for (;;) {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    if (::poll(&in, 1, 20) > 0) {
      char buffer[64];
      if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
        return;
      }
    }
    desktop.DoEvents();
    desktop.RepaintChanged();
  }
}

}  // namespace

int main(int argc, char** argv) {
  ProbeOptions probe;
  try {
    probe = Parse(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "screen_probe: %s\n", e.what());
    return 2;
  }
  bool held = false;
  probe.game.afterPresent = [&](game::Game& g, int32_t frame) {
    if (frame != probe.frame) {
      return;
    }
    ReportControls(*g.shell.U1);
    std::printf("READY frame %d\n", frame);
    std::fflush(stdout);
    HoldUntilInputCloses(g.platform->Desktop());
    held = true;
    throw e2e::StopPlay{};
  };
  try {
    e2e::WindowGame game(probe.game);
    if (!game.Open()) {
      std::fprintf(stderr, "screen_probe: a start-up check ended the program\n");
      return 1;
    }
    if (probe.title) {
      ReportControls(*game.Game().shell.U1);
      std::printf("READY title\n");
      std::fflush(stdout);
      HoldUntilInputCloses(game.Services().Desktop());
      return 0;
    }
    const runner::RunEnd end = game.Play();
    if (!held) {
      std::fprintf(stderr, "screen_probe: the game ended (%s) after %d frames\n",
                   runner::RunEndName(end), game.FramesRun());
      return 1;
    }
  } catch (const platform::ProgramEnded& ended) {
    std::fprintf(stderr, "screen_probe: the program ended with %d\n", ended.exitCode);
    return 1;
  }
  return 0;
}
