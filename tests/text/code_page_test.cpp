/*
 * Checks conversion between UTF-8 and code page 932 in both directions, and the counting of
 * characters. A table of named texts drives the encoding test. The decoding tests pass codes one
 * at a time and expect an empty optional where a code stands for no character.
 */
#include "platform/text/code_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using text::CharCode;

struct EncodeCase {
  const char* name;
  const char* utf8;
  std::vector<CharCode> codes;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.name; }

class EncodeTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTest, GivesTheCodePageCodes) {
  text::Cp932Converter converter;
  EXPECT_EQ(converter.Encode(GetParam().utf8), GetParam().codes);
}

// A two-byte code holds its lead byte in the high half, as in 0x82A0. Invalid input gives one '?'
// per byte, so the unfinished E3 81 gives two. The literal is split before b, a hex digit that
// would otherwise join the escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, EncodeTest,
    testing::Values(EncodeCase{"Empty", "", {}}, EncodeCase{"Ascii", "0,A", {0x30, 0x2C, 0x41}},
                    EncodeCase{"Tab", "\t", {0x09}},
                    EncodeCase{"Japanese", "あ漢，ｱ", {0x82A0, 0x8ABF, 0x8143, 0xB1}},
                    EncodeCase{"NoCodeInThePage",
                               "a\xF0\x9F\x98\x80"
                               "b\xEA\xB0\x80",
                               {0x61, '?', 0x62, '?'}},
                    EncodeCase{"InvalidUtf8", "\x80x\xE3\x81", {'?', 0x78, '?', '?'}},
                    EncodeCase{"Overlong", "\xC0\xAF", {'?', '?'}}),
    [](const testing::TestParamInfo<EncodeCase>& tested) {
      return std::string(tested.param.name);
    });

TEST(DecodeTest, RoundTripsEveryCharacterOfTheEncodedText) {
  text::Cp932Converter converter;
  const std::string original = "Quillon 勝者の名前 ｶﾀｶﾅ，\t0";
  std::string decoded;
  for (CharCode code : converter.Encode(original)) {
    auto character = converter.Decode(code);
    // Stops the test before an empty optional is dereferenced below.
    ASSERT_TRUE(character.has_value()) << code;
    decoded += *character;
  }
  EXPECT_EQ(decoded, original);
}

TEST(DecodeTest, CodeZeroIsTheNulCharacter) {
  text::Cp932Converter converter;
  // The length is explicit because a "\0" literal would convert to an empty string.
  EXPECT_EQ(converter.Decode(0), std::string(1, '\0'));
}

TEST(DecodeTest, CodesThatAreNoCharacterGiveNothing) {
  text::Cp932Converter converter;
  // A lone lead byte, bytes the page leaves unassigned, a pair whose lead is no lead byte, a
  // trail byte out of range, and numbers too large for a code.
  for (CharCode code : {0x81u, 0x80u, 0xA0u, 0xFFu, 0x4142u, 0x817Fu, 0x10000u, 0xFFFFFFFFu}) {
    EXPECT_FALSE(converter.Decode(code).has_value()) << std::hex << code;
  }
}

TEST(CountCharactersTest, CountsCodePointsAndInvalidBytes) {
  EXPECT_EQ(text::CountCharacters(""), 0u);
  EXPECT_EQ(text::CountCharacters("ab"), 2u);
  EXPECT_EQ(text::CountCharacters("あい"), 2u);
  EXPECT_EQ(text::CountCharacters("\xF0\x9F\x98\x80"), 1u);
  // The two bytes of an unfinished three-byte sequence count one each, matching the two '?' that
  // Encode gives.
  EXPECT_EQ(text::CountCharacters("\xE3\x81"), 2u);
}

}  // namespace
