// The codec's small steps: bits, bytes, colours, digits and characters.

#include "halloffame/score_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "halloffame/score_test_support.h"

namespace {

using halloffametest::ScoreFixture;

// Missing bits count as zeros on the right, so "1" is 10000000, which is 128, and "101" is
// 10100000, which is 160.
TEST(BitsTest, BitsToByteReadsUpToEightBitsMostSignificantFirst) {
  const std::pair<const char*, int32_t> cases[] = {
      {"", 0}, {"1", 128}, {"101", 160}, {"00000001", 1}, {"11111111", 255}, {"10000000", 128},
  };
  for (const auto& [bits, value] : cases) {
    EXPECT_EQ(halloffame::BitsToByte(bits), value) << bits;
  }
}

TEST(BitsTest, ByteToBitsIsTheInverseOfBitsToByte) {
  for (int32_t value = 0; value < 256; ++value) {
    const std::string bits = halloffame::ByteToBits(value);
    ASSERT_EQ(bits.size(), 8u);
    ASSERT_EQ(halloffame::BitsToByte(bits), value);
  }
  EXPECT_EQ(halloffame::ByteToBits(160), "10100000");
}

TEST(BitsTest, PadToPixelBitsFillsToTheNextMultipleOf24) {
  // A pixel holds 24 bits, so 32 bits need two pixels and take 16 zeros at the end.
  EXPECT_EQ(halloffame::PadToPixelBits(std::string(32, '1')),
            std::string(32, '1') + std::string(16, '0'));
  EXPECT_EQ(halloffame::PadToPixelBits("1"), "1" + std::string(23, '0'));
  EXPECT_EQ(halloffame::PadToPixelBits(std::string(47, '1')).size(), 48u);
}

TEST(BitsTest, SplitColorGivesRedGreenBlue) {
  // Red is the lowest byte of the colour, so 0x123456 splits into red 0x56, green 0x34 and blue
  // 0x12.
  const auto bytes = halloffame::SplitColor(0x123456);
  EXPECT_EQ(bytes.R, 0x56);
  EXPECT_EQ(bytes.G, 0x34);
  EXPECT_EQ(bytes.B, 0x12);
}

TEST(CodeTableTest, EveryDrawnTableKeepsZeroAndFifteenAndPermutesTheRest) {
  ScoreFixture f;
  std::set<std::array<std::string, 16>> tables;
  // Steps of 7 below 200 give 29 draws; asking for more than 20 different tables leaves room for a
  // few that coincide.
  for (uint32_t tick = 0; tick < 200; tick += 7) {
    f.services.tick = tick;
    halloffame::MakeNibbleCodeTable(f.g);
    const auto& codes = f.g.hallOfFame.NibbleCodes;
    EXPECT_EQ(codes[0], "0000");
    EXPECT_EQ(codes[15], "1111");
    // Fourteen different entries in the set mean that no code is given out twice, without which a
    // picture could not be decoded.
    std::set<std::string> middle(codes.begin() + 1, codes.end() - 1);
    EXPECT_EQ(middle.size(), 14u);
    EXPECT_EQ(middle.count("0000") + middle.count("1111"), 0u);
    tables.insert(codes);
  }
  EXPECT_GT(tables.size(), 20u) << "the table is drawn afresh from the clock";
}

// A fixture whose code table is the identity, so digits and codes read alike.
struct IdentityCodes : ScoreFixture {
  IdentityCodes() {
    auto& hof = g.hallOfFame;
    for (int32_t v = 0; v < 16; ++v) {
      // The low four of the eight bits: 10 is "00001010" and leaves "1010".
      hof.NibbleCodes[static_cast<size_t>(v)] = halloffame::ByteToBits(v).substr(4);
    }
    // The table is held twice: HexToNibbleCodes encodes from NibbleCodeArray and NibbleCodesToHex
    // decodes from NibbleCodes, so both must agree.
    hof.NibbleCodeArray.assign(hof.NibbleCodes.begin(), hof.NibbleCodes.end());
  }
};

struct HexCase {
  const char* text;
  const char* digits;
  std::vector<int32_t> lengths;
};

TEST(TextToHexTest, GivesEachCharacterItsDigitsAndItsDigitCount) {
  // Codes have no leading zeros, so a tab is the one digit 9 and "A\x01" becomes 411. Only the
  // lengths 2 and 1 tell where to cut it.
  const HexCase cases[] = {
      {"0,,,", "302C2C2C", {2, 2, 2, 2}},
      {"\t", "9", {1}},
      {"A\x01", "411", {2, 1}},
      {"勝者", "8F9F8ED2", {4, 4}},
      {"ｱ", "B1", {2}},
      {"\xF0\x9F\x98\x80", "3F", {2}},  // no code in the page: "?"
  };
  for (const HexCase& c : cases) {
    IdentityCodes f;
    auto& hof = f.g.hallOfFame;
    // The six spare entries give the check after the loop a place to look: the entry past the last
    // character must still be empty.
    hof.CharLengthCodes.assign(c.lengths.size() + 6, "");
    EXPECT_EQ(halloffame::TextToHex(f.g, c.text), c.digits) << c.text;
    for (size_t i = 0; i < c.lengths.size(); ++i) {
      EXPECT_EQ(hof.CharLengthCodes[i], hof.NibbleCodes[static_cast<size_t>(c.lengths[i])]);
    }
    EXPECT_EQ(hof.CharLengthCodes[c.lengths.size()], "");
  }
}

TEST(HexToNibbleCodesTest, LooksEveryDigitUpInTheDrawnTable) {
  ScoreFixture f;
  auto& hof = f.g.hallOfFame;
  hof.NibbleCodeArray = {"0000", "1010", "0001", "0010", "0011", "0100", "0101", "0110",
                         "0111", "1000", "1001", "1011", "1100", "1101", "1110", "1111"};
  EXPECT_EQ(halloffame::HexToNibbleCodes(f.g, "01F"), "000010101111");
  hof.NibbleCodes = {"0000", "1010", "0001", "0010", "0011", "0100", "0101", "0110",
                     "0111", "1000", "1001", "1011", "1100", "1101", "1110", "1111"};
  EXPECT_EQ(halloffame::NibbleCodesToHex(f.g, "10100000"), "10");
  // A half that matches no code gives no digit.
  hof.NibbleCodes[1] = "1111";
  EXPECT_EQ(halloffame::NibbleCodesToHex(f.g, "10101111"), "1");
}

struct TextCase {
  const char* digits;
  std::vector<int32_t> lengths;
  std::string text;
};

// The lengths say how many digits each character takes: "82A09" with 4 and 1 is cut into 82A0 and
// 9, which are あ and a tab, and the 0 ends the text.
TEST(HexToTextTest, CutsTheDigitsByTheirLengthsAndTurnsFaultsIntoAnEmptyText) {
  const TextCase cases[] = {
      {"4142", {2, 2, 0}, "AB"},
      {"82A09", {4, 1, 0}, "あ\t"},
      {"4142", {2, 0, 2}, "A"},                  // the first length below 1 ends the text
      {"41", {2, 2, 0}, std::string("A\0", 2)},  // no digits left read as code 0
      {"123", {3, 0}, ""},                       // 0x123: no character
      {"12345", {5, 0}, ""},                     // too large for a code
      {"FFFFFFFFFFFFFFF", {15, 0}, ""},
      {"81", {2, 0}, ""},  // a lone lead byte
      {"4G", {2, 0}, ""},  // not a digit
  };
  for (const TextCase& c : cases) {
    ScoreFixture f;
    // Set by hand here, so that lengths can disagree with the digits. Fifteen digits are 60 bits,
    // more than a 32-bit number holds, and must end as an empty text too.
    f.g.hallOfFame.CharHexLengths = c.lengths;
    EXPECT_EQ(halloffame::HexToText(f.g, c.digits), c.text) << c.digits;
  }
}

}  // namespace
