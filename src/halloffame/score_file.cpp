// SaveScoreFile and LoadScoreFile: the whole table through the codec, in the format's order.

#include "halloffame/score_file.h"

#include <exception>
#include <string>

#include "halloffame/score_codec.h"
#include "halloffame/score_layout.h"
#include "halloffame/score_picture.h"
#include "platform/stderr_line.h"
#include "platform/text/code_page.h"

namespace halloffame {

namespace {

// Turns the table in ScoreData into pixels of the score picture and back. A save joins the fields
// with commas, checks that they fit, reads the present picture into PixelGrid, lays the code
// table, marker and two bit streams over it, and writes the file. A load reads the same grid and
// undoes those steps. Both directions pass intermediate results through g.hallOfFame, which the
// codec calls fill as they go, so the order of calls matters. The two outer functions turn
// standard exceptions into a line on standard error and false.
constexpr size_t kTableFields = 4;
constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr const char* kEightZeros = "00000000";

std::string JoinTable(const std::vector<std::string>& fields) {
  std::string joined;
  for (size_t i = 0; i < kTableFields; ++i) {
    if (i > 0) joined += ',';
    if (i < fields.size()) joined += fields[i];
  }
  return joined;
}

void EmptyWorkingStorage(HallOfFameState& hof) {
  hof.CharLengthCodes.clear();
  hof.CharHexLengths.clear();
  hof.NibbleCodeArray.clear();
  hof.PixelGrid.Empty();
}

// Drops a remainder, so the bits must already be padded: 50 bits would count as 2 pixels and lose
// the last 2.
int32_t PixelCount(size_t bits) { return static_cast<int32_t>(bits / 24); }

}  // namespace

void EncodeScoreText(game::Game& g, std::string_view s) {
  auto& hof = g.hallOfFame;
  const auto length = static_cast<int32_t>(text::CountCharacters(s));
  MakeNibbleCodeTable(g);
  // HexToNibbleCodes looks digits up in NibbleCodeArray, so the new table has to be copied there
  // before any digit is encoded.
  hof.NibbleCodeArray.assign(hof.NibbleCodes.begin(), hof.NibbleCodes.end());

  std::string markerDigits;
  for (char c : ScoreMarker) {
    const auto code = static_cast<unsigned char>(c);
    markerDigits += kHexDigits[code >> 4];
    markerDigits += kHexDigits[code & 0xFu];
  }

  for (const DecoyPixel& decoy : kDecoys) {
    hof.PixelGrid(decoy.y + 1, decoy.x + 1) = PixelCell::Of(decoy.color);
  }

  // Sized before TextToHex runs, since that call stores each character's length code here. Entries
  // left empty add nothing to lengthBits.
  hof.CharLengthCodes.assign(static_cast<size_t>(length) + 6, std::string());
  // The marker's 23 characters give 46 digits of 4 bits, 184 bits; the 8 zeros make 192, exactly
  // kMarkerPixels pixels.
  const std::string markerBits = HexToNibbleCodes(g, markerDigits) + kEightZeros;
  std::string dataBits = HexToNibbleCodes(g, TextToHex(g, s));
  std::string lengthBits;
  for (const std::string& code : hof.CharLengthCodes) {
    lengthBits += code;
  }
  if (dataBits.size() % 24 != 0) dataBits = PadToPixelBits(dataBits);
  if (lengthBits.size() % 24 != 0) lengthBits = PadToPixelBits(lengthBits);

  WriteColumnStream(g, PixelCount(dataBits.size()), dataBits, kDataFirstColumn);
  WriteColumnStream(g, PixelCount(lengthBits.size()), lengthBits, kLengthFirstColumn);

  std::string tableBits;
  for (const std::string& code : hof.NibbleCodes) {
    tableBits += code;
  }
  tableBits += kEightZeros;
  WriteRowStream(g, kCodeTablePixels, tableBits, kCodeTableFirstX, kBottomRow);
  WriteRowStream(g, kMarkerPixels, markerBits, kMarkerFirstX, kBottomRow);
  hof.PixelGrid(kLengthPixelY + 1, kLengthPixelX + 1) = PixelCell::Of(ScoreLengthOffset - length);
}

namespace {

bool SaveScoreFileSteps(game::Game& g, std::string& why) {
  auto& hof = g.hallOfFame;
  const std::string s = JoinTable(hof.ScoreData);
  if (!ScoreTableFits(s)) {
    why = "the table is too long for the score picture";  // it would run into the other areas
    return false;
  }
  // The read sets the grid's size and fills it, so pixels that the encoder does not overwrite go
  // back into the file with their old colours.
  if (!ReadScoreBitmap(g)) {
    why = ScorePicturePath(g) + " can no longer be read as the score picture";
    return false;
  }

  EncodeScoreText(g, s);
  const bool written = WriteScoreBitmap(g, &why);
  EmptyWorkingStorage(hof);
  return written;
}

void SayNotSaved(const std::string& why) {
  platform::SayOnStderr("the hall of fame was not saved: " + why);
}

}  // namespace

bool DecodeScoreGrid(game::Game& g) {
  auto& hof = g.hallOfFame;
  const int32_t lengthPixel = CellColor(g, kLengthPixelX, kLengthPixelY);
  if (lengthPixel < 1 || lengthPixel > kPureWhite) {
    return false;
  }
  const int32_t length = ScoreLengthOffset - lengthPixel;
  // Six 4-bit length codes fill one pixel, rounded up: 50 characters need 9 pixels.
  const int32_t lengthPixels = length / 6 + (length % 6 != 0 ? 1 : 0);
  if (!VerifyScoreMarker(g)) {
    return false;
  }
  // The length codes must end before the last pixel of their area, or nothing marks their end.
  if (length < 1 || lengthPixels >= kLengthAreaPixels) {
    return false;
  }

  // Padding in the last pixel can yield up to five digits beyond the real ones: 49 characters take
  // 9 pixels, which hold 54 digits, or length + 5.
  hof.CharHexLengths.assign(static_cast<size_t>(length) + 5, 0);
  const std::string lengthDigits =
      ReadColumnStream(g, kLengthFirstColumn, kLengthLastColumn, lengthPixels, true);
  if (lengthDigits.size() > hof.CharHexLengths.size()) {
    return false;
  }
  for (size_t i = 0; i < lengthDigits.size(); ++i) {
    const char digit = lengthDigits[i];
    hof.CharHexLengths[i] = digit <= '9' ? digit - '0' : digit - 'A' + 10;
  }
  // The length serves as the pixel limit because a character takes at most 4 digits, 16 bits, and
  // so never needs more than one pixel of its own. HexToText cuts these digits by CharHexLengths,
  // which must be filled by now.
  const std::string dataDigits =
      ReadColumnStream(g, kDataFirstColumn, kDataLastColumn, length, false);
  const std::string decoded = HexToText(g, dataDigits);
  std::string table;
  size_t taken = 0;
  // Counts whole characters, not bytes, as the saved length does; whatever the padding decoded to
  // after them is cut off.
  for (std::string_view character : text::SplitCharacters(decoded)) {
    if (taken++ == static_cast<size_t>(length)) break;
    table += character;
  }
  EmptyWorkingStorage(hof);

  // A fault in the streams arrives here as an empty text. ScoreData is assigned only after this
  // test, so a refused table does not replace it.
  if (table.empty() || table.find(',') == std::string::npos) {
    return false;
  }
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t comma = table.find(',', start);
    fields.push_back(table.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // The panel and the name dialog use four fields; missing ones show as empty.
  while (fields.size() < kTableFields) {
    fields.emplace_back();
  }
  hof.ScoreData = std::move(fields);
  return true;
}

namespace {

bool LoadScoreFileSteps(game::Game& g) { return ReadScoreBitmap(g) && DecodeScoreGrid(g); }

}  // namespace

bool ScoreTableFits(std::string_view joinedTable) {
  text::Cp932Converter converter;
  const std::vector<text::CharCode> codes = converter.Encode(joinedTable);
  if (codes.empty() || codes.size() > static_cast<size_t>(kLargestStorableLength)) {
    return false;
  }
  size_t digits = 0;
  for (text::CharCode code : codes) {
    digits += code < 0x10u ? 1 : code < 0x100u ? 2 : 4;
  }
  // Rounds up to whole pixels: 100 digits are 400 bits, and (400 + 23) / 24 gives 17.
  const size_t dataPixels = (digits * 4 + 23) / 24;
  return dataPixels + 1 <= static_cast<size_t>(kDataAreaPixels);  // and the white end pixel
}

bool SaveScoreFile(game::Game& g) {
  try {
    std::string why;
    if (SaveScoreFileSteps(g, why)) {
      return true;
    }
    SayNotSaved(why);
    return false;
  } catch (const std::exception& e) {
    // The shutdown goes on whatever the save met; the old picture stays.
    g.hallOfFame.PixelGrid.Empty();
    SayNotSaved(e.what());
    return false;
  }
}

bool LoadScoreFile(game::Game& g) {
  try {
    return LoadScoreFileSteps(g);
  } catch (const std::exception& e) {
    // Start-up then stops with its own box; this says what lay behind it.
    platform::SayOnStderr(std::string("the hall of fame could not be read: ") + e.what());
    return false;
  }
}

}  // namespace halloffame
