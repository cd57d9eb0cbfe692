// The writer's steps: the code table, characters to digits to bits, bits to pixels.

#include <array>
#include <cmath>

#include "halloffame/score_codec.h"
#include "halloffame/score_layout.h"
#include "platform/text/code_page.h"

namespace halloffame {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// 5 gives "0101".
std::string FourBits(int32_t value) {
  std::string bits(4, '0');
  for (int32_t bit = 0; bit < 4; ++bit) {
    if ((value >> (3 - bit)) & 1) {
      bits[static_cast<size_t>(bit)] = '1';
    }
  }
  return bits;
}

// Returns -1 for anything else, which HexToNibbleCodes skips.
int32_t DigitValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return -1;
}

// Converts from coordinates counted from 0 to the grid's from 1; a pixel outside the grid is
// dropped silently.
void SetCell(game::Game& g, int32_t x, int32_t y, PixelCell cell) {
  const int32_t row = y + 1;
  const int32_t col = x + 1;
  if (CellGrid::Contains(row, col)) {
    g.hallOfFame.PixelGrid(row, col) = cell;
  }
}

}  // namespace

void MakeNibbleCodeTable(game::Game& g) {
  g.random.Seed(g.platform->GetTickCount());
  std::array<bool, 15> used{};
  std::array<int32_t, 15> order{};
  for (size_t i = 1; i <= 14; ++i) {
    int32_t n = 0;
    // Draws again until an unused number comes up. One is always left, since 14 numbers fill 14
    // places. A draw of 0.5 gives floor(7.0) + 1 = 8, and the clamp keeps n a valid index of used.
    do {
      const float r = g.random.Next();
      n = static_cast<int32_t>(std::floor(r * 14.0f)) + 1;
      n = n > 14 ? 14 : n;
    } while (used[static_cast<size_t>(n)]);
    used[static_cast<size_t>(n)] = true;
    order[i] = n;
  }
  auto& codes = g.hallOfFame.NibbleCodes;
  codes[0] = "0000";
  codes[15] = "1111";
  for (size_t j = 1; j <= 14; ++j) {
    codes[j] = FourBits(order[j]);
  }
}

std::string TextToHex(game::Game& g, std::string_view utf8) {
  auto& hof = g.hallOfFame;
  text::Cp932Converter converter;
  std::string digits;
  size_t index = 0;
  for (text::CharCode code : converter.Encode(utf8)) {
    std::string hex;
    // The hex.empty() test gives code 0 one digit, "0". 0x41 becomes "41" and 0x82A0 becomes
    // "82A0".
    for (text::CharCode rest = code; rest != 0 || hex.empty(); rest >>= 4) {
      hex.insert(hex.begin(), kHexDigits[rest & 0xFu]);
    }
    digits += hex;
    // The digit count is itself written as a nibble code, so NibbleCodeArray must be filled and
    // CharLengthCodes sized before the call; otherwise the entry is skipped.
    if (index < hof.CharLengthCodes.size() && hex.size() < hof.NibbleCodeArray.size()) {
      hof.CharLengthCodes[index] = hof.NibbleCodeArray[hex.size()];
    }
    ++index;
  }
  return digits;
}

// Digits without a table entry add no bits, so an empty NibbleCodeArray gives an empty result.
std::string HexToNibbleCodes(const game::Game& g, std::string_view digits) {
  const auto& table = g.hallOfFame.NibbleCodeArray;
  std::string bits;
  bits.reserve(digits.size() * 4);
  for (char digit : digits) {
    const int32_t value = DigitValue(digit);
    if (value >= 0 && static_cast<size_t>(value) < table.size()) {
      bits += table[static_cast<size_t>(value)];
    }
  }
  return bits;
}

std::string PadToPixelBits(std::string_view bits) {
  std::string padded(bits);
  // 28 bits get 20 zeros to make 48. The outer remainder leaves a length that is already a
  // multiple of 24 as it is, instead of adding a whole pixel.
  padded.append((24 - padded.size() % 24) % 24, '0');
  return padded;
}

// "101" counts as 10100000, which is 160.
int32_t BitsToByte(std::string_view bits) {
  int32_t value = 0;
  for (size_t i = 0; i < 8; ++i) {
    value = (value << 1) | (i < bits.size() && bits[i] == '1' ? 1 : 0);
  }
  return value;
}

void WriteColumnStream(game::Game& g, int32_t n, std::string_view bits, int32_t x0) {
  // The start column alone decides whether bytes are complemented; ReadColumnStream must be called
  // with the matching mode.
  const int32_t k = x0 == kLengthFirstColumn ? 255 : 0;
  for (int32_t i = 0; i < n; ++i) {
    const size_t at = static_cast<size_t>(i) * 24;
    const auto byteAt = [&](size_t offset) {
      const std::string_view part = at + offset < bits.size() ? bits.substr(at + offset, 8) : "";
      return std::abs(k - BitsToByte(part));
    };
    // The first 8 bits become red, the next green, the last blue, the order in which the reader
    // takes the bytes apart. Bits past the end count as zeros.
    const int32_t color = byteAt(0) | (byteAt(8) << 8) | (byteAt(16) << 16);
    SetCell(g, x0 + i / kStreamRows, kStreamFirstRow + i % kStreamRows, PixelCell::Of(color));
  }
  // The end text takes the place right after the last pixel, moving to the top of the next column
  // when n fills its columns exactly. The data area therefore needs room for n + 1 pixels.
  if (x0 == kDataFirstColumn) {
    SetCell(g, x0 + n / kStreamRows, kStreamFirstRow + n % kStreamRows, PixelCell::EndText());
  }
}

void WriteRowStream(game::Game& g, int32_t n, std::string_view bits, int32_t firstX, int32_t y) {
  for (int32_t i = 0; i < n; ++i) {
    const size_t at = static_cast<size_t>(i) * 24;
    const auto byteAt = [&](size_t offset) {
      return BitsToByte(at + offset < bits.size() ? bits.substr(at + offset, 8) : "");
    };
    // Same byte order as the column streams, but stored as it is.
    const int32_t color = byteAt(0) | (byteAt(8) << 8) | (byteAt(16) << 16);
    SetCell(g, firstX - i, y, PixelCell::Of(color));
  }
}

}  // namespace halloffame
