// quillon_runner: plays the real game headless from a key script and writes what was asked.
// See the README's section for developers.

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runner/game_runner.h"

namespace {

// The values in parentheses are the defaults, which live in RunOptions and Outputs, so a change
// there must be repeated here. The text goes to standard output for --help and to standard error
// after a failure.
constexpr const char* kUsage =
    "usage: quillon_runner [options]\n"
    "  --screen WxH         screen size in pixels (1920x1080)\n"
    "  --dpi N              dots per inch: 96 gives 15 twips per pixel, 120 gives 12 (96)\n"
    "  --seed N             the generator's seed when the game starts (1)\n"
    "  --script FILE        key script, lines \"frame: keys held\" (none: no keys)\n"
    "  --frames N           frames to run at most (600)\n"
    "  --start-frame N      begin the game at this FrameCount\n"
    "  --levels A,B,C       begin with these Gatling, Laser, Bubble levels (0 to 4)\n"
    "  --assets DIR         the folder holding bmp/ and se/ (the build folder)\n"
    "  --digests FILE       one line per frame: frame number and the back buffer's digest\n"
    "  --bmp N[,N...]       write these frames' back buffer as BMP files\n"
    "  --bmp-prefix PREFIX  file names of those: PREFIX + frame + .bmp (frame_)\n"
    "  --dump N[,N...]      the game state after these frames as JSON lines\n"
    "  --dump-file FILE     where the JSON lines go (standard output)\n"
    "  --screenshots N[,N...] the whole screen after these frames as BMP files\n"
    "                       (PREFIX + screen_ + frame + .bmp)\n"
    "  --title-shot FILE    the whole screen before the game starts, as a BMP file\n";

// The whole text must be one number that fits 32 bits. An empty text, a leading blank or plus
// sign, "12x" and an overflow all throw, with the option's name in the message.
int32_t ToInt(std::string_view text, const char* what) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) {
    throw std::runtime_error(std::string("bad number for ") + what + ": " + std::string(text));
  }
  return value;
}

std::vector<int32_t> ToInts(std::string_view text, const char* what) {
  std::vector<int32_t> values;
  size_t start = 0;
  while (start <= text.size()) {
    // At the last number find gives npos, cut here to the text's size, so start ends one past it
    // and the loop stops. "0,59" gives "0", then "59", then start = 5 > 4. An empty item, as in
    // "3,,5" or an empty text, reaches ToInt and throws.
    const size_t comma = std::min(text.find(',', start), text.size());
    values.push_back(ToInt(text.substr(start, comma - start), what));
    start = comma + 1;
  }
  return values;
}

// Where the results go. These are kept apart from RunOptions because the runner only collects
// results in memory and main writes them.
struct Outputs {
  std::string digests;
  std::string bmpPrefix = "frame_";
  std::string dumpFile;
  std::string titleShot;
};

// Fills the runner's options as the return value and the file names through out. Every option but
// help takes exactly one value, and for single-valued options a later use replaces an earlier one.
runner::RunOptions ParseArguments(int argc, char** argv, Outputs& out) {
  runner::RunOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Tested before the check for a value, since help has none; it ends the process right here.
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      std::exit(0);
    }
    if (i + 1 >= argc) {
      throw std::runtime_error("missing value after " + std::string(arg));
    }
    // Moves past the value, so the loop's own step lands on the next option. A value that itself
    // begins with dashes is still taken as a value.
    const std::string_view value = argv[++i];
    if (arg == "--screen") {
      const auto x = value.find('x');
      if (x == std::string_view::npos) {
        throw std::runtime_error("--screen takes WxH");
      }
      options.screenWidth = ToInt(value.substr(0, x), "--screen");
      options.screenHeight = ToInt(value.substr(x + 1), "--screen");
    } else if (arg == "--dpi") {
      options.dpi = ToInt(value, "--dpi");
    } else if (arg == "--seed") {
      // ToInt stops at 2147483647, while a seed may use all 32 unsigned bits. Text that isn't a
      // number makes stoul throw, which main reports like other errors.
      options.seed = static_cast<uint32_t>(std::stoul(std::string(value)));
    } else if (arg == "--script") {
      std::ifstream in{std::string(value)};
      if (!in) {
        throw std::runtime_error("cannot read " + std::string(value));
      }
      // The script is parsed while the arguments are read, so a mistake in it is reported before a
      // game is built.
      options.script = runner::ParseKeyScript(in);
    } else if (arg == "--frames") {
      options.frames = ToInt(value, "--frames");
    } else if (arg == "--start-frame") {
      options.startFrame = ToInt(value, "--start-frame");
    } else if (arg == "--levels") {
      const auto levels = ToInts(value, "--levels");
      // The three indexes below rely on this count.
      if (levels.size() != 3) {
        throw std::runtime_error("--levels takes three levels");
      }
      options.levels = {levels[0], levels[1], levels[2]};
    } else if (arg == "--assets") {
      options.programFolder = std::string(value);
      // RunOptions wants a closing slash, so "assets" becomes "assets/". An empty value stays
      // empty, because that selects the default folder.
      if (!options.programFolder.empty() && options.programFolder.back() != '/') {
        options.programFolder += '/';
      }
    } else if (arg == "--digests") {
      out.digests = value;
      // The path alone records nothing: the runner looks at this flag, and main looks at the path.
      options.digests = true;
    } else if (arg == "--bmp") {
      for (const int32_t f : ToInts(value, "--bmp")) {
        // The frames go into a set, so their order and repeats don't matter, and a frame the run
        // never reaches just yields no picture.
        options.pictureFrames.insert(f);
      }
    } else if (arg == "--bmp-prefix") {
      out.bmpPrefix = value;
    } else if (arg == "--dump") {
      for (const int32_t f : ToInts(value, "--dump")) {
        options.dumpFrames.insert(f);
      }
    } else if (arg == "--screenshots") {
      for (const int32_t f : ToInts(value, "--screenshots")) {
        options.screenshotFrames.insert(f);
      }
    } else if (arg == "--title-shot") {
      out.titleShot = value;
      options.titleScreenshot = true;
    } else if (arg == "--dump-file") {
      out.dumpFile = value;
    } else {
      throw std::runtime_error("unknown option " + std::string(arg));
    }
  }
  return options;
}

// An empty path or "-" means standard output, which is why --dump works without --dump-file.
// Testing the stream after the write also catches a file that could not be opened.
void WriteText(const std::string& path, const std::string& text) {
  if (path.empty() || path == "-") {
    std::cout << text;
    return;
  }
  std::ofstream file(path, std::ios::binary);
  file << text;
  if (!file) {
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace

// Runs one game, then writes its results. The exit code is 2 for a failed start or any
// std::exception and 0 for every other end, a game over included.
int main(int argc, char** argv) {
  try {
    Outputs out;
    runner::GameRunner game(ParseArguments(argc, argv, out));
    const runner::RunResult result = game.Run();
    // Boxes go to standard error, keeping standard output free for digests and JSON. They are
    // printed after a failed start as well, when they may be the only explanation.
    for (const auto& box : game.Services().MessageBoxes()) {
      std::cerr << "message box [" << box.caption << "]: " << box.text << "\n";
    }
    if (!out.digests.empty()) {
      std::ostringstream lines;
      for (size_t i = 0; i < result.digests.size(); ++i) {
        // Sixteen hex digits and the closing zero. Leading zeros are kept, so all digests have the
        // same width.
        char digest[17];
        std::snprintf(digest, sizeof digest, "%016llx",
                      static_cast<unsigned long long>(result.digests[i]));
        lines << i << ' ' << digest << '\n';
      }
      WriteText(out.digests, lines.str());
    }
    for (const auto& [frame, picture] : result.pictures) {
      const std::string path = out.bmpPrefix + std::to_string(frame) + ".bmp";
      if (!picture.SaveBmp(path)) {
        throw std::runtime_error("cannot write " + path);
      }
    }
    for (const auto& [frame, picture] : result.screenshots) {
      // The extra "screen_" keeps both pictures of one frame apart: with the default prefix, frame
      // 59 gives frame_59.bmp and frame_screen_59.bmp.
      const std::string path = out.bmpPrefix + "screen_" + std::to_string(frame) + ".bmp";
      if (!picture.SaveBmp(path)) {
        throw std::runtime_error("cannot write " + path);
      }
    }
    if (!out.titleShot.empty() && !result.titleScreenshot.SaveBmp(out.titleShot)) {
      throw std::runtime_error("cannot write " + out.titleShot);
    }
    // Without a recorded dump nothing is written, and the dump file isn't even created.
    if (!result.dumps.empty()) {
      std::string lines;
      for (const auto& [frame, json] : result.dumps) {
        // The state is already JSON and goes in unquoted, giving one object per line such as
        // {"frame":59,"state":...}.
        lines += "{\"frame\":" + std::to_string(frame) + ",\"state\":" + json + "}\n";
      }
      WriteText(out.dumpFile, lines);
    }
    std::cerr << "ended: " << runner::RunEndName(result.end) << " after " << result.framesRun
              << " frames\n";
    return result.end == runner::RunEnd::StartupFailed ? 2 : 0;
  } catch (const std::exception& e) {
    std::cerr << "quillon_runner: " << e.what() << "\n" << kUsage;
    return 2;
  }
}
