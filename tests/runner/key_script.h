#pragma once
// A key script: lines "frame: keys held". From that frame on exactly those keys are held, until
// the next line. Keys by name (Left, Up, Right, Down, Z, X, Enter, Esc); '#' starts a comment;
// an empty list releases every key.

#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace runner {

struct KeyScript {
  // Frame -> the virtual keys held from that frame on.
  std::map<int32_t, std::set<int32_t>> changes;

  // The keys held during a frame.
  std::set<int32_t> HeldAt(int32_t frame) const;
};

// The virtual-key code of a key name (letter case ignored), or nothing.
std::optional<int32_t> KeyCodeOf(std::string_view name);
// Throws std::runtime_error naming the line for a malformed line, an unknown key or frames out
// of order.
KeyScript ParseKeyScript(std::istream& in);
KeyScript ParseKeyScript(std::string_view text);

}  // namespace runner
