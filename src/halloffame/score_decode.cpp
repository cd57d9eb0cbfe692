// The reader's steps: pixels to bits to digits, digits to characters, and the marker test.

#include <cstdlib>

#include "game/numbers.h"
#include "halloffame/score_codec.h"
#include "halloffame/score_layout.h"
#include "platform/text/code_page.h"

namespace halloffame {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr uint64_t kLargestCharCode = 0xFFFF;

// Also keeps negative values away from SplitColor, whose remainders would be wrong for them.
bool IsColorValue(int32_t value) { return value >= 0 && value <= kPureWhite; }

// Passes the red, green and blue bytes of `pixels` pixels of the bottom row, leftward from
// firstX, to take; false at the first pixel that is not a colour value.
template <class Take>
bool ReadBottomRowBytes(const game::Game& g, int32_t firstX, int32_t pixels, Take take) {
  for (int32_t i = 0; i < pixels; ++i) {
    const int32_t color = CellColor(g, firstX - i, kBottomRow);
    if (!IsColorValue(color)) {
      return false;
    }
    const TRgbBytes bytes = SplitColor(color);
    for (int32_t byte : {bytes.R, bytes.G, bytes.B}) {
      take(byte);
    }
  }
  return true;
}

}  // namespace

// Takes x and y from 0, while the grid counts from 1. There is no range test, so callers must stay
// inside the grid. An unset cell reads as 0, which passes as the colour black.
int32_t CellColor(const game::Game& g, int32_t x, int32_t y) {
  const PixelCell cell = g.hallOfFame.PixelGrid.At(y + 1, x + 1);
  switch (cell.kind) {
    case CellKind::Color:
      return cell.color;
    case CellKind::Text:
      return kPureWhite;
    case CellKind::Nothing:
      break;
  }
  return 0;
}

// Red is the lowest byte: 0x030201 gives R 1, G 2, B 3.
TRgbBytes SplitColor(int32_t value) {
  return {static_cast<uint8_t>(value % 256), static_cast<uint8_t>((value / 256) % 256),
          static_cast<uint8_t>((value / 65536) % 256)};
}

// 165 gives "10100101", the highest bit first.
std::string ByteToBits(int32_t value) {
  std::string bits(8, '0');
  for (int32_t bit = 0; bit < 8; ++bit) {
    if ((value >> (7 - bit)) & 1) {
      bits[static_cast<size_t>(bit)] = '1';
    }
  }
  return bits;
}

std::string NibbleCodesToHex(const game::Game& g, std::string_view bits) {
  const auto& codes = g.hallOfFame.NibbleCodes;
  std::string digits;
  for (size_t half = 0; half < 2; ++half) {
    // The min keeps substr from throwing when fewer than 4 bits came in; the second half is then
    // just empty.
    const std::string_view code = bits.substr(std::min(bits.size(), half * 4), 4);
    for (size_t v = 0; v < codes.size(); ++v) {
      if (codes[v] == code) {
        digits += kHexDigits[v];
        break;
      }
    }
  }
  return digits;
}

// Walks the area column by column, top to bottom, as WriteColumnStream fills it. A length stream
// ends by its pixel count, a data stream by the white end pixel.
std::string ReadColumnStream(const game::Game& g, int32_t firstColumn, int32_t lastColumn,
                             int32_t count, bool lengthMode) {
  // Length bytes are stored complemented: 250 reads as |255 - 250| = 5.
  const int32_t k = lengthMode ? 255 : 0;
  std::string digits;
  int32_t m = 0;
  for (int32_t x = firstColumn; x <= lastColumn; ++x) {
    for (int32_t y = kStreamFirstRow; y < kStreamFirstRow + kStreamRows; ++y) {
      ++m;
      if (lengthMode && m > count) {
        return digits;
      }
      const int32_t color = CellColor(g, x, y);
      if (!IsColorValue(color)) {
        return {};  // not a pixel of a 24-bit picture
      }
      // Tested before the count, so a data stream of exactly count pixels still passes when the
      // end pixel comes as number count + 1.
      if (!lengthMode && color == kPureWhite) {
        return digits;
      }
      if (!lengthMode && m > count) {
        return {};  // a data stream longer than its text
      }
      const TRgbBytes bytes = SplitColor(color);
      for (int32_t byte : {bytes.R, bytes.G, bytes.B}) {
        digits += NibbleCodesToHex(g, ByteToBits(std::abs(k - byte)));
      }
    }
  }
  return {};
}

// Each length says how many digits the next character takes: "4182A0" with lengths 2 and 4 gives
// the codes 0x41 and 0x82A0. A length below 1 ends the text, which is how the zero entries behind
// the last character work.
std::string HexToText(game::Game& g, std::string_view digits) {
  const auto& lengths = g.hallOfFame.CharHexLengths;
  text::Cp932Converter converter;
  std::string result;
  size_t p = 0;
  for (int32_t length : lengths) {
    if (length < 1) {
      break;
    }
    const size_t take = static_cast<size_t>(length);
    uint64_t code = 0;
    for (size_t i = p; i < p + take && i < digits.size(); ++i) {
      const char* at = std::char_traits<char>::find(kHexDigits, 16, digits[i]);
      // The size test before each multiplication keeps code from overflowing however long the
      // entry is; the test after the loop catches an excess from the last digit.
      if (at == nullptr || code > kLargestCharCode) {
        return {};
      }
      code = code * 16 + static_cast<uint64_t>(at - kHexDigits);
    }
    if (code > kLargestCharCode) {
      return {};
    }
    const auto character = converter.Decode(static_cast<text::CharCode>(code));
    if (!character) {
      return {};
    }
    result += *character;
    p += take;
  }
  return result;
}

// The code table has to be read first, because the marker's digits are looked up in it.
// DecodeScoreGrid depends on the same refill for both column streams. NibbleCodes is changed even
// when the marker turns out wrong.
bool VerifyScoreMarker(game::Game& g) {
  auto& hof = g.hallOfFame;
  std::string tableBits;
  if (!ReadBottomRowBytes(g, kCodeTableFirstX, kCodeTablePixels,
                          [&](int32_t byte) { tableBits += ByteToBits(byte); })) {
    return false;
  }
  // Sixteen codes of 4 bits use the first 64 bits; what follows them is ignored.
  for (size_t v = 0; v < 16; ++v) {
    hof.NibbleCodes[v] = tableBits.substr(4 * v, 4);
  }

  std::string markerDigits;
  if (!ReadBottomRowBytes(g, kMarkerFirstX, kMarkerPixels, [&](int32_t byte) {
        markerDigits += NibbleCodesToHex(g, ByteToBits(byte));
      })) {
    return false;
  }

  // Two digits per character, with the last two digits left out: 12 digits give 12 / 2 + 1 = 7
  // entries, the last two become 0, and the other five read 10 digits. With no digits the single
  // entry is 0 and the text is empty.
  const double d = static_cast<double>(markerDigits.size());
  const int32_t entries = game::RoundHalfEven(d / 2.0 + 1.0);
  // This overwrites the shared CharHexLengths, so the lengths of the real text must be set after
  // this call.
  hof.CharHexLengths.assign(static_cast<size_t>(entries), 2);
  for (size_t i = 0; i < 2 && i < hof.CharHexLengths.size(); ++i) {
    hof.CharHexLengths[hof.CharHexLengths.size() - 1 - i] = 0;
  }
  return HexToText(g, markerDigits) == ScoreMarker;
}

}  // namespace halloffame
