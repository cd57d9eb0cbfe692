#pragma once
// The steps that hide the score table in the pixel grid and find it again. Bits travel as texts
// of "0" and "1", hexadecimal digits as texts of "0"-"9" and "A"-"F".

#include <cstdint>
#include <string>
#include <string_view>

#include "game/game.h"

namespace halloffame {

struct TRgbBytes {
  uint8_t R = 0;
  uint8_t G = 0;
  uint8_t B = 0;
};

// ---- Writer ---------------------------------------------------------------------------------

// Draws a new code table: 0 and 15 keep their own patterns, 1 to 14 get the other 14 in a
// random order. Seeds the generator from the clock first.
void MakeNibbleCodeTable(game::Game& g);
// The hexadecimal digits of every character's code page code, without leading zeros (1, 2 or
// 4 digits); CharLengthCodes(i) receives the code of character i's digit count.
std::string TextToHex(game::Game& g, std::string_view utf8);
// The code of each digit, looked up in NibbleCodeArray.
std::string HexToNibbleCodes(const game::Game& g, std::string_view digits);
// Filled on the right with "0" to the next multiple of 24.
std::string PadToPixelBits(std::string_view bits);
// Up to 8 bits, most significant first, filled on the right with "0" to 8.
int32_t BitsToByte(std::string_view bits);
// n pixels of a column stream from column x0 (1: the data stream, followed by the end text;
// 196: the length stream, every byte complemented).
void WriteColumnStream(game::Game& g, int32_t n, std::string_view bits, int32_t x0);
// n pixels leftwards from (firstX, y), not complemented.
void WriteRowStream(game::Game& g, int32_t n, std::string_view bits, int32_t firstX, int32_t y);

// ---- Reader ---------------------------------------------------------------------------------

TRgbBytes SplitColor(int32_t value);
std::string ByteToBits(int32_t value);
// Each half of 8 bits becomes the digit of the lowest code equal to it; an unknown half
// gives no digit.
std::string NibbleCodesToHex(const game::Game& g, std::string_view bits);
// The digits of a column stream; empty when the stream does not end inside its area or a data
// stream runs past `count` pixels.
std::string ReadColumnStream(const game::Game& g, int32_t firstColumn, int32_t lastColumn,
                             int32_t count, bool lengthMode);
// The characters of the digits, cut by CharHexLengths; empty on any fault.
std::string HexToText(game::Game& g, std::string_view digits);
// Refills NibbleCodes from the picture's code table and checks the marker.
bool VerifyScoreMarker(game::Game& g);

// The colour value of pixel (x, y) of the grid: a text cell reads as the white it is painted.
int32_t CellColor(const game::Game& g, int32_t x, int32_t y);

}  // namespace halloffame
