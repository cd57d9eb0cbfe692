/*
 * Turns the text of a key script into a map from frame to held keys, and answers which keys are
 * down at a given frame. The parser strips comments and blanks, splits each line at its colon, and
 * looks up the key names; the first bad line ends it with an exception. Each entry holds the
 * complete set of keys, not a change to the previous one, so a lookup needs just one entry.
 */
#include "runner/key_script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/services.h"

namespace runner {

namespace {

constexpr std::array<std::pair<std::string_view, int32_t>, 8> kKeyNames = {{
    {"left", platform::kVkLeft},
    {"up", platform::kVkUp},
    {"right", platform::kVkRight},
    {"down", platform::kVkDown},
    {"z", platform::kVkZ},
    {"x", platform::kVkX},
    {"enter", platform::kVkReturn},
    {"esc", platform::kVkEscape},
}};

// The result is a view into the argument's characters and is valid only as long as they are;
// all-blank text gives an empty view.
std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) {
    return {};
  }
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

[[noreturn]] void Fail(int lineNumber, const std::string& why) {
  throw std::runtime_error("key script line " + std::to_string(lineNumber) + ": " + why);
}

}  // namespace

std::set<int32_t> KeyScript::HeldAt(int32_t frame) const {
  // upper_bound finds the first entry after the frame, so the one before it is in force. With
  // entries at 3 and 10, frame 9 finds 10 and steps back to 3; frame 2 finds the first entry and
  // holds nothing.
  auto it = changes.upper_bound(frame);
  if (it == changes.begin()) {
    return {};
  }
  return std::prev(it)->second;
}

std::optional<int32_t> KeyCodeOf(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  for (const auto& [keyName, code] : kKeyNames) {
    if (lower == keyName) {
      return code;
    }
  }
  return std::nullopt;
}

KeyScript ParseKeyScript(std::istream& in) {
  KeyScript script;
  std::string raw;
  int lineNumber = 0;
  int32_t lastFrame = -1;
  while (std::getline(in, raw)) {
    ++lineNumber;
    std::string_view line(raw);
    // Without a '#', find gives npos and substr keeps the whole line.
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) {
      continue;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) {
      Fail(lineNumber, "expected \"frame: keys\"");
    }
    const std::string_view frameText = Trim(line.substr(0, colon));
    int32_t frame = 0;
    const auto [end, error] =
        std::from_chars(frameText.data(), frameText.data() + frameText.size(), frame);
    // The end check refuses trailing characters such as "5x"; a negative number parses, so it
    // needs its own test.
    if (error != std::errc{} || end != frameText.data() + frameText.size() || frame < 0) {
      Fail(lineNumber, "bad frame number");
    }
    // Starting from -1 lets frame 0 through, and <= also refuses the same frame twice.
    if (frame <= lastFrame) {
      Fail(lineNumber, "frames must increase");
    }
    lastFrame = frame;
    std::set<int32_t> held;
    std::istringstream keys{std::string(line.substr(colon + 1))};
    std::string name;
    while (keys >> name) {
      // Names may also be separated by commas or plus signs.
      std::replace(name.begin(), name.end(), ',', ' ');
      // One word can hold several keys: "Up+X" becomes "Up X" and is split again below.
      std::replace(name.begin(), name.end(), '+', ' ');
      std::istringstream parts(name);
      std::string part;
      while (parts >> part) {
        const auto code = KeyCodeOf(part);
        if (!code) {
          Fail(lineNumber, "unknown key \"" + part + "\"");
        }
        held.insert(*code);
      }
    }
    // An empty set is stored too; that is how "12:" releases everything from frame 12 on.
    script.changes[frame] = std::move(held);
  }
  return script;
}

KeyScript ParseKeyScript(std::string_view text) {
  std::istringstream in{std::string(text)};
  return ParseKeyScript(in);
}

}  // namespace runner
