#pragma once
// The Japanese double-byte code page (CP932) that the score picture stores characters in,
// converted to and from the UTF-8 the program keeps in memory. Knows nothing of the game.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// A character's code: below 256 a single byte; otherwise lead byte * 256 + trail byte.
using CharCode = uint32_t;

constexpr CharCode kReplacementCode = '?';

// One conversion context in each direction, opened once and reused for many characters.
class Cp932Converter {
 public:
  Cp932Converter();
  ~Cp932Converter();
  Cp932Converter(const Cp932Converter&) = delete;
  Cp932Converter& operator=(const Cp932Converter&) = delete;

  // The code of every character of the text, in order. A character without a code in the
  // code page, and every byte that is not valid UTF-8, becomes "?".
  std::vector<CharCode> Encode(std::string_view utf8);
  // The UTF-8 of the character with this code; none when the code is no character (a lone
  // lead byte, an unassigned pair, a number above 0xFFFF).
  std::optional<std::string> Decode(CharCode code);

 private:
  void* toCp932_;
  void* fromCp932_;
};

// The number of characters (code points) of a UTF-8 text; an invalid byte counts as one.
size_t CountCharacters(std::string_view utf8);

// Splits UTF-8 into its characters (views into the text); an invalid byte stands alone.
std::vector<std::string_view> SplitCharacters(std::string_view utf8);

}  // namespace text
