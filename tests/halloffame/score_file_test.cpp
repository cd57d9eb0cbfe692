// The whole table through the score picture: SaveScoreFile, LoadScoreFile and their mends.

#include "halloffame/score_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "halloffame/score_codec.h"
#include "halloffame/score_layout.h"
#include "halloffame/score_picture.h"
#include "halloffame/score_test_support.h"
#include "platform/stderr_line.h"

namespace {

namespace fs = std::filesystem;
using halloffame::ScoreLengthOffset;
using halloffame::ScoreMarker;
using halloffametest::TestPicture;

// A code's position in the code table is the value of its digit, so the same index serves this
// string.
constexpr char kHex[] = "0123456789ABCDEF";

// Gives the 24 bits in the order of the streams: red, green, blue, each with its highest bit
// first. The colour 0x000001 gives 00000001 and sixteen zeros; complemented, it gives 11111110 and
// sixteen ones.
std::string PixelBits(uint32_t colour, bool complement) {
  std::string bits;
  for (int32_t shift : {0, 8, 16}) {
    uint32_t byte = (colour >> shift) & 0xFFu;
    if (complement) byte = 255 - byte;
    bits += halloffame::ByteToBits(static_cast<int32_t>(byte));
  }
  return bits;
}

// The inverse of PixelBits. It needs 24 bits: "10100000" followed by sixteen zeros gives 0x0000A0,
// since the first eight bits are the red byte.
uint32_t BitsPixel(const std::string& bits, bool complement) {
  uint32_t colour = 0;
  for (size_t i = 0; i < 3; ++i) {
    auto byte = static_cast<uint32_t>(halloffame::BitsToByte(bits.substr(8 * i, 8)));
    if (complement) byte = 255 - byte;
    colour |= byte << (8 * i);
  }
  return colour;
}

// A fixture with a picture of random colours in place and a table to save.
struct SavedPicture : halloffametest::ScoreFixture {
  // Only the random picture is on disk at first, without a table; a test has to save before it can
  // load. The copy in memory lets later checks tell which pixels a save left alone.
  SavedPicture() {
    background = halloffametest::MakePicture(240, 240, 77);
    testsupport::WriteFile(ScorePicture(), halloffametest::EncodeBmp(background, 24));
  }
  TestPicture File() const {
    return halloffametest::DecodeBmp24(testsupport::ReadFile(ScorePicture()));
  }
  // The code table as the picture itself holds it.
  static std::array<std::string, 16> CodeTable(TestPicture& p) {
    std::string bits;
    // The table runs from right to left along the bottom row. Three pixels give 72 bits, of which
    // sixteen codes of four bits use the first 64.
    for (int32_t x : {238, 237, 236}) bits += PixelBits(p.At(x, 239), false);
    std::array<std::string, 16> codes;
    for (size_t v = 0; v < 16; ++v) codes[v] = bits.substr(4 * v, 4);
    return codes;
  }
  bool SaveAndLoad(std::vector<std::string> table) {
    g.hallOfFame.ScoreData = std::move(table);
    if (!halloffame::SaveScoreFile(g)) return false;
    // Emptied so that what the load leaves here can only have come from the file. The result is
    // false if either half fails.
    g.hallOfFame.ScoreData.clear();
    return halloffame::LoadScoreFile(g);
  }
  // Writes the text s into the picture as a save would, without the join of four fields.
  void WriteText(std::string_view s) {
    // The text is encoded into the picture held in memory, so that has to be read first and
    // written back last. This path also allows texts with any number of commas.
    ASSERT_TRUE(halloffame::ReadScoreBitmap(g));
    halloffame::EncodeScoreText(g, s);
    ASSERT_TRUE(halloffame::WriteScoreBitmap(g));
  }
  void SetFilePixel(int32_t x, int32_t y, uint32_t colour) {
    // The whole file is decoded and encoded again, so the other pixels keep their colours.
    TestPicture p = File();
    p.At(x, y) = colour;
    testsupport::WriteFile(ScorePicture(), halloffametest::EncodeBmp(p, 24));
  }
  TestPicture background;
};

TEST(ScoreFileTest, WorkedTableOfHighScoreZeroAndThreeEmptyNames) {
  SavedPicture f;
  f.g.hallOfFame.ScoreData = {"0", "", "", ""};
  ASSERT_TRUE(halloffame::SaveScoreFile(f.g));
  TestPicture p = f.File();
  // The codes are drawn afresh at each save, so the expected pixels are worked out from the table
  // that this picture carries.
  const auto codes = SavedPicture::CodeTable(p);

  // "0,,," is 30 2C 2C 2C: 32 bits filled to 48, two data pixels, then the white end.
  const std::string data = codes[3] + codes[0] + codes[2] + codes[12] + codes[2] + codes[12] +
                           codes[2] + codes[12] + std::string(16, '0');
  // The data runs down column 1 from y 1. The white pixel at y 3 ends it, and y 4 must still have
  // the background's colour.
  EXPECT_EQ(p.At(1, 1), BitsPixel(data.substr(0, 24), false));
  EXPECT_EQ(p.At(1, 2), BitsPixel(data.substr(24, 24), false));
  EXPECT_EQ(p.At(1, 3), 0xFFFFFFu);
  EXPECT_EQ(p.At(1, 4), f.background.At(1, 4));
  // Four length codes of 2: 16 bits filled to 24, one complemented pixel.
  const std::string lengths = codes[2] + codes[2] + codes[2] + codes[2] + std::string(8, '0');
  // The length codes are stored complemented in an area of their own that starts at x 196.
  EXPECT_EQ(p.At(196, 1), BitsPixel(lengths, true));
  EXPECT_EQ(p.At(196, 2), f.background.At(196, 2));
  // The corner pixel holds the number of characters, subtracted from the offset: "0,,," has 4.
  EXPECT_EQ(p.At(239, 239), static_cast<uint32_t>(ScoreLengthOffset - 4));
  for (const auto& decoy : halloffame::kDecoys) {
    EXPECT_EQ(p.At(decoy.x, decoy.y), static_cast<uint32_t>(decoy.color));
  }
  // The marker's digits, then a zero byte, in the eight pixels left of the table.
  std::string markerDigits;
  // Eight pixels of six digits are 48 digits or 24 bytes, which is the marker's 23 characters and
  // the zero byte.
  for (int32_t x = 235; x >= 228; --x) {
    const std::string bits = PixelBits(p.At(x, 239), false);
    for (size_t i = 0; i < 24; i += 4) {
      const auto at = std::find(codes.begin(), codes.end(), bits.substr(i, 4));
      ASSERT_NE(at, codes.end());
      markerDigits += kHex[at - codes.begin()];
    }
  }
  std::string expected;
  for (char c : ScoreMarker) {
    expected += kHex[static_cast<unsigned char>(c) >> 4];
    expected += kHex[static_cast<unsigned char>(c) & 15];
  }
  EXPECT_EQ(markerDigits, expected + "00");

  f.g.hallOfFame.ScoreData.clear();
  ASSERT_TRUE(halloffame::LoadScoreFile(f.g));
  EXPECT_EQ(f.g.hallOfFame.ScoreData, (std::vector<std::string>{"0", "", "", ""}));
}

TEST(ScoreFileTest, DoubleByteNamesAndATabComeBack) {
  SavedPicture f;
  // The full-width comma has a two-byte code of its own and is not taken for the "," between
  // fields. The half-width kana are one byte each and the tab a single digit, so lengths 4, 2 and
  // 1 all occur.
  const std::vector<std::string> table = {"123450", "勝者の名前", "a\tb", "ｶﾀｶﾅ，Ｚ"};
  ASSERT_TRUE(f.SaveAndLoad(table));
  EXPECT_EQ(f.g.hallOfFame.ScoreData, table);
}

TEST(ScoreFileTest, ACharacterWithoutACodeInThePageComesBackAsAQuestionMark) {
  SavedPicture f;
  // The four UTF-8 bytes are one character and become one "?". The literal is split before b
  // because b is a hexadecimal digit and would be read as part of the last escape.
  ASSERT_TRUE(f.SaveAndLoad({"1",
                             "a\xF0\x9F\x98\x80"
                             "b",
                             "", ""}));
  EXPECT_EQ(f.g.hallOfFame.ScoreData[1], "a?b");
}

TEST(ScoreFileTest, TwoSavesOfOneTableDifferInTheirPixelsAndLoadTheSame) {
  SavedPicture f;
  const std::vector<std::string> table = {"98765", "ALICE", "ボブ", "carol"};
  // The clock decides which code table is drawn, so two ticks give the two saves different tables.
  f.services.tick = 1000;
  ASSERT_TRUE(f.SaveAndLoad(table));
  TestPicture first = f.File();
  f.services.tick = 2000;
  ASSERT_TRUE(f.SaveAndLoad(table));
  TestPicture second = f.File();
  EXPECT_EQ(f.g.hallOfFame.ScoreData, table);
  EXPECT_NE(SavedPicture::CodeTable(first), SavedPicture::CodeTable(second));
  EXPECT_NE(first.At(1, 1), second.At(1, 1));
  bool markerDiffers = false;
  // One differing pixel is enough, since single marker pixels may come out alike under two tables.
  for (int32_t x = 228; x <= 235; ++x) markerDiffers |= first.At(x, 239) != second.At(x, 239);
  EXPECT_TRUE(markerDiffers);
}

TEST(ScoreFileTest, PixelsOutsideTheLayoutKeepThePicturesColours) {
  SavedPicture f;
  ASSERT_TRUE(f.SaveAndLoad({"1", "x", "y", "z"}));
  // A second save over the first shows that repeated saves do not spread beyond the layout either.
  ASSERT_TRUE(f.SaveAndLoad({"2", "xx", "yy", "zz"}));
  TestPicture p = f.File();
  EXPECT_EQ(p.At(0, 0), f.background.At(0, 0));
  for (int32_t i = 1; i < 240; ++i) {
    if (i != 119) {
      EXPECT_EQ(p.At(0, i), f.background.At(0, i)) << "column 0, y " << i;
    }
    if (i != 239) {
      EXPECT_EQ(p.At(i, 0), f.background.At(i, 0)) << "top row, x " << i;
    }
    // From x 228 on the bottom row belongs to the layout: eight marker pixels, three of the code
    // table and the length pixel at 239.
    if (i < 228 && i != 1) {
      EXPECT_EQ(p.At(i, 239), f.background.At(i, 239)) << "bottom row, x " << i;
    }
  }
}

TEST(ScoreFileTest, CapacityBorder) {
  SavedPicture f;
  // The longest text whose length codes leave the area's last pixel free.
  const auto longest = static_cast<size_t>(halloffame::kLargestStorableLength);
  // "0," name ",," : four characters besides the name.
  std::vector<std::string> table = {"0", std::string(longest - 4, 'n'), "", ""};
  ASSERT_TRUE(f.SaveAndLoad(table));
  EXPECT_EQ(f.g.hallOfFame.ScoreData, table);

  // One character more would reach the last pixel: the save refuses and the file stays.
  const auto before = testsupport::ReadFile(f.ScorePicture());
  f.g.hallOfFame.ScoreData = {"0", std::string(longest - 3, 'n'), "", ""};
  EXPECT_FALSE(halloffame::ScoreTableFits("0," + std::string(longest - 3, 'n') + ",,"));
  EXPECT_FALSE(halloffame::SaveScoreFile(f.g));
  EXPECT_EQ(testsupport::ReadFile(f.ScorePicture()), before);
}

TEST(ScoreFileTest, LengthCodesReachingTheAreasLastPixelFailToLoad) {
  SavedPicture f;
  ASSERT_TRUE(f.SaveAndLoad({"0", "", "", ""}));
  // Claims one character more than the largest count that can be stored, so the load must refuse
  // the count itself.
  f.SetFilePixel(239, 239,
                 static_cast<uint32_t>(ScoreLengthOffset - halloffame::kLargestStorableLength - 1));
  EXPECT_FALSE(halloffame::LoadScoreFile(f.g));
}

TEST(ScoreFileTest, PureWhiteDataPixelEndsTheDataEarly) {
  SavedPicture f;
  // "0,,," and one double-byte character fill two pixels; six characters of code 15 then
  // make a pixel of 24 set bits, which reads as the end.
  f.WriteText("0,,,あ\x0F\x0F\x0F\x0F\x0F\x0FZ");
  ASSERT_TRUE(halloffame::LoadScoreFile(f.g));
  const auto& table = f.g.hallOfFame.ScoreData;
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table[0], "0");
  // The lengths still announce the six characters and the Z, but no digits are left for them, so
  // each of the seven reads as code 0.
  EXPECT_EQ(table[3], "あ" + std::string(7, '\0'));
}

TEST(ScoreFileTest, DamagedPicturesFailToLoad) {
  SavedPicture f;
  ASSERT_TRUE(f.SaveAndLoad({"500", "A", "B", "C"}));
  const auto good = testsupport::ReadFile(f.ScorePicture());
  struct Damage {
    const char* what;
    int32_t x;
    int32_t y;
    uint32_t colour;
  };
  // The offset itself would mean a count of zero. A black table pixel turns the first six codes
  // into 0000, so they are no longer distinct. The last case overwrites the end pixel, which
  // follows the 18 digits of "500,A,B,C" at y 4.
  const Damage damages[] = {
      {"black length pixel", 239, 239, 0},
      {"length pixel of the offset itself", 239, 239, static_cast<uint32_t>(ScoreLengthOffset)},
      {"black code table", 238, 239, 0},
      {"white marker pixel", 232, 239, 0xFFFFFF},
      {"no white end pixel left", 1, 4, 0x123456},  // 9 characters: 3 data pixels
  };
  for (const Damage& d : damages) {
    // Starts each case from the good bytes, so that damages do not add up.
    testsupport::WriteFile(f.ScorePicture(), good);
    f.SetFilePixel(d.x, d.y, d.colour);
    EXPECT_FALSE(halloffame::LoadScoreFile(f.g)) << d.what;
  }
  testsupport::WriteFile(f.ScorePicture(), good);
  // The undamaged file still loads, so the failures above come from the changed pixels.
  EXPECT_TRUE(halloffame::LoadScoreFile(f.g));
}

TEST(ScoreFileTest, AWrongMarkerFails) {
  const std::pair<const char*, bool> markers[] = {
      {"Quillon Hall of Fame v1", true},   // the helper itself writes a good marker
      {"Quillon Hall of Fame v2", false},  // one letter
      {"quillon Hall of Fame v1", false},  // letter case
      {"Quillon Hall of Fame v", false},   // one short
  };
  for (const auto& [marker, loads] : markers) {
    SavedPicture f;
    ASSERT_TRUE(f.SaveAndLoad({"1", "", "", ""}));
    ASSERT_TRUE(halloffame::ReadScoreBitmap(f.g));
    ASSERT_TRUE(halloffame::VerifyScoreMarker(f.g));
    auto& hof = f.g.hallOfFame;
    // Encodes the marker with the table that the picture already holds. With any other table the
    // marker would fail for its codes and not for its text.
    hof.NibbleCodeArray.assign(hof.NibbleCodes.begin(), hof.NibbleCodes.end());
    std::string digits;
    for (char c : std::string_view(marker)) {
      digits += kHex[static_cast<unsigned char>(c) >> 4];
      digits += kHex[static_cast<unsigned char>(c) & 15];
    }
    std::string bits = halloffame::HexToNibbleCodes(f.g, digits);
    // Fills eight pixels of 24 bits. The 23 characters take 184 bits and leave one zero byte; the
    // marker that is one short leaves two.
    bits.resize(192, '0');
    // The stream starts at x 235 and runs left to 228, over the marker that the save wrote.
    halloffame::WriteRowStream(f.g, 8, bits, 235, 239);
    ASSERT_TRUE(halloffame::WriteScoreBitmap(f.g));
    EXPECT_EQ(halloffame::LoadScoreFile(f.g), loads) << marker;
  }
}

TEST(ScoreFileTest, FieldCountsOfTheDecodedText) {
  struct Case {
    const char* text;
    bool loads;
    std::vector<std::string> table;
  };
  // Short tables are filled up to four fields, but longer ones are not cut: the last case keeps
  // all six.
  const Case cases[] = {
      {"12345", false, {}},                   // no ","
      {"7,Bob", true, {"7", "Bob", "", ""}},  // missing fields are empty
      {"1,a,b,c,d,e", true, {"1", "a", "b", "c", "d", "e"}},
  };
  for (const Case& c : cases) {
    SavedPicture f;
    f.WriteText(c.text);
    // A failed load must leave the table as it was, and this value would show a change.
    f.g.hallOfFame.ScoreData = {"keep"};
    EXPECT_EQ(halloffame::LoadScoreFile(f.g), c.loads) << c.text;
    if (c.loads) {
      EXPECT_EQ(f.g.hallOfFame.ScoreData, c.table);
    } else {
      EXPECT_EQ(f.g.hallOfFame.ScoreData, std::vector<std::string>{"keep"});
    }
  }
}

TEST(ScoreFileTest, DataStreamLongerThanItsTextFails) {
  SavedPicture f;
  f.WriteText("0,,,AAAAAAAAAAAA");  // 16 characters, 32 digits: 6 data pixels
  ASSERT_TRUE(halloffame::LoadScoreFile(f.g));
  // Five characters need 10 digits, or 40 bits, and so two pixels, but six stand before the white
  // end. Data that is too long is refused, while data that ends early is filled with code 0.
  f.SetFilePixel(239, 239, static_cast<uint32_t>(ScoreLengthOffset - 5));
  EXPECT_FALSE(halloffame::LoadScoreFile(f.g));
}

TEST(ScoreFileTest, SaveWithoutAReadablePictureLeavesTheFolderAlone) {
  SavedPicture f;
  testsupport::WriteFile(f.ScorePicture(),
                         halloffametest::EncodeBmp(halloffametest::MakePicture(239, 240, 5), 24));
  // The picture is 239 wide instead of 240, so it cannot be used and must not be touched.
  const auto before = testsupport::ReadFile(f.ScorePicture());
  EXPECT_FALSE(halloffame::SaveScoreFile(f.g));
  EXPECT_EQ(testsupport::ReadFile(f.ScorePicture()), before);
}

TEST(ScoreFileTest, ReadOnlyPictureIsLeftAsItWasAndNoTemporaryFileStays) {
  SavedPicture f;
  const auto before = testsupport::ReadFile(f.ScorePicture());
  fs::permissions(f.ScorePicture(), fs::perms::owner_read | fs::perms::group_read);
  f.g.hallOfFame.ScoreData = {"10", "a", "b", "c"};
  EXPECT_FALSE(halloffame::SaveScoreFile(f.g));
  EXPECT_EQ(testsupport::ReadFile(f.ScorePicture()), before);
  // One entry in the folder means that the picture is there and no copy of it was left.
  EXPECT_EQ(std::distance(fs::directory_iterator(f.dir.Path()), fs::directory_iterator()), 1);
}

// What a call wrote on standard error.
template <class Run>
std::string StderrOf(Run run) {
  testing::internal::CaptureStderr();
  run();
  return testing::internal::GetCapturedStderr();
}

void ExpectOneLine(const std::string& said, const std::string& head, const std::string& why) {
  // rfind from position 0 can match only at the very start, so this checks that the text begins
  // with the program's name and the head.
  EXPECT_EQ(said.rfind(std::string(platform::ProgramName()) + ": " + head, 0), 0u) << said;
  EXPECT_NE(said.find(why), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST(ScoreFileTest, ASaveThatCannotBeMadeSaysWhyInOneLineAndLeavesTheOldPicture) {
  struct Case {
    const char* what;
    std::function<void(SavedPicture&)> spoil;
    const char* why;
  };
  // The name alone is as long as the longest text; with "10", "b", "c" and three commas the table
  // is 7 characters past it. It is declared outside the cases because a lambda refers to it.
  const auto longName = std::string(static_cast<size_t>(halloffame::kLargestStorableLength), 'n');
  const Case cases[] = {
      {"a read-only picture",
       [](SavedPicture& f) { fs::permissions(f.ScorePicture(), fs::perms::owner_read); },
       "read-only"},
      {"a table past the picture's capacity",
       [&longName](SavedPicture& f) { f.g.hallOfFame.ScoreData[1] = longName; }, "too long"},
      {"a picture removed during the run", [](SavedPicture& f) { fs::remove(f.ScorePicture()); },
       "can no longer be read"},
      {"a picture of another size put in its place",
       [](SavedPicture& f) {
         testsupport::WriteFile(
             f.ScorePicture(),
             halloffametest::EncodeBmp(halloffametest::MakePicture(239, 240, 5), 24));
       },
       "can no longer be read"},
  };
  for (const Case& c : cases) {
    SavedPicture f;
    // A good save and load come first, so the spoiled state is the only reason for the refusal.
    ASSERT_TRUE(f.SaveAndLoad({"10", "a", "b", "c"}));
    c.spoil(f);
    // One case removes the picture. The refused save must then not create a new one either, so the
    // folder has to stay empty.
    const bool existed = fs::exists(f.ScorePicture());
    const auto before = existed ? testsupport::ReadFile(f.ScorePicture()) : std::vector<uint8_t>{};
    const std::string said = StderrOf([&f] { EXPECT_FALSE(halloffame::SaveScoreFile(f.g)); });
    ExpectOneLine(said, "the hall of fame was not saved: ", c.why);
    EXPECT_EQ(fs::exists(f.ScorePicture()), existed) << c.what;
    if (existed) {
      EXPECT_EQ(testsupport::ReadFile(f.ScorePicture()), before) << c.what;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(f.dir.Path()), fs::directory_iterator()),
              existed ? 1 : 0)
        << c.what;
  }
}

TEST(ScoreFileTest, ASaveThatWasMadeSaysNothing) {
  SavedPicture f;
  f.g.hallOfFame.ScoreData = {"10", "a", "b", "c"};
  // Silence is part of the contract: a line on standard error means that the table was not saved.
  EXPECT_EQ(StderrOf([&f] { EXPECT_TRUE(halloffame::SaveScoreFile(f.g)); }), "");
}

// The disk takes no more than part of the picture, as a full one would: the save is run in a
// process of its own, whose files may grow only so far.
TEST(ScoreFileTest, ADiskThatTakesTooFewBytesLeavesTheOldPictureAndNoCopy) {
  SavedPicture f;
  ASSERT_TRUE(f.SaveAndLoad({"10", "a", "b", "c"}));
  const auto before = testsupport::ReadFile(f.ScorePicture());
  // The child's messages go to a folder of their own, so that they do not count as an extra file
  // beside the picture.
  testsupport::TempFolder elsewhere{"quillon-hof-"};
  const fs::path said = elsewhere.Path() / "stderr.txt";
  f.g.hallOfFame.ScoreData = {"20", "x", "y", "z"};
  // The lowered limit holds for a whole process, and an ordinary user cannot raise the hard limit
  // again, so it is set in a child. The child has its own copy of the table and the fixture.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int out = ::open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(out, STDERR_FILENO);
    ::signal(SIGXFSZ, SIG_IGN);
    // The picture takes 172854 bytes, so the write stops partway. SIGXFSZ is ignored because it
    // would otherwise kill the process; the write then fails with EFBIG. The child leaves through
    // _exit, so it runs no destructors that would delete the parent's folders.
    const rlimit limit{100000, 100000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(halloffame::SaveScoreFile(f.g) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child killed by a signal has no exit status, so this must hold before the status is read.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const auto text = testsupport::ReadFile(said);
  ExpectOneLine(std::string(text.begin(), text.end()),
                "the hall of fame was not saved: ", std::strerror(EFBIG));
  EXPECT_EQ(testsupport::ReadFile(f.ScorePicture()), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(f.dir.Path()), fs::directory_iterator()), 1);
}

// Services whose file test fails in a way the score code does not expect.
class FailingServices : public halloffametest::ClockServices {
 public:
  bool FileExists(const std::string&) override {
    throw std::runtime_error("the file system went away");
  }
};

TEST(ScoreFileTest, AFailureThatWasNotExpectedIsSaidAndTheCallGoesOn) {
  SavedPicture f;
  ASSERT_TRUE(f.SaveAndLoad({"10", "a", "b", "c"}));
  const auto before = testsupport::ReadFile(f.ScorePicture());
  FailingServices failing;
  // A second game on the failing services, pointed at the same folder, so the picture saved
  // through f shows whether anything was touched.
  game::Game g(failing);
  g.drawing.BmpDir = f.dir.Folder();
  std::string said = StderrOf([&g] { EXPECT_FALSE(halloffame::SaveScoreFile(g)); });
  ExpectOneLine(said, "the hall of fame was not saved: ", "the file system went away");
  // The exception must not leave the load either: it becomes a false result and one line, with a
  // head of its own.
  said = StderrOf([&g] { EXPECT_FALSE(halloffame::LoadScoreFile(g)); });
  ExpectOneLine(said, "the hall of fame could not be read: ", "the file system went away");
  EXPECT_EQ(testsupport::ReadFile(f.ScorePicture()), before);
}

TEST(ScoreFileTest, ReplacedFileKeepsItsPermissionsAndIsExactlyTheNewPicture) {
  SavedPicture f;
  // A longer old file: the new picture replaces it whole.
  auto longer = halloffametest::EncodeBmp(f.background, 24);
  // If the new bytes were written over the old file without cutting it, the extra 1000 would
  // remain at its end.
  longer.resize(longer.size() + 1000, 0xAB);
  testsupport::WriteFile(f.ScorePicture(), longer);
  fs::permissions(f.ScorePicture(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  ASSERT_TRUE(f.SaveAndLoad({"3", "", "", ""}));
  // The two headers take 14 and 40 bytes. A row is 240 pixels of 3 bytes, and 720 is already a
  // multiple of four, so there is no padding: 172854 in all.
  EXPECT_EQ(fs::file_size(f.ScorePicture()), 14u + 40u + 240u * 720u);
  // Mode 0604 is not what a new file would get by default, so it must have been carried over from
  // the old one.
  EXPECT_EQ(fs::status(f.ScorePicture()).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
}

}  // namespace
