// The pictures the build draws: present, at their exact sizes and depth, cleanly colour-keyed,
// with every cell the game cuts from them drawn, and the same bytes on every build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "assets_pictures/picture_file.h"
#include "assets_pictures/picture_table.h"
#include "support/temp_folder.h"

namespace assets_pictures {

// Names the picture in test output instead of dumping its bytes (found by argument lookup, so
// beside the picture's type).
void PrintTo(const PictureSpec& spec, std::ostream* os) { *os << spec.name; }

}  // namespace assets_pictures

namespace {

using namespace assets_pictures;

std::filesystem::path RuntimeDir() { return testsupport::RuntimeDir(); }

std::filesystem::path PathOf(const PictureSpec& spec, const std::filesystem::path& root) {
  return root / (spec.embedded ? "embedded" : "bmp") / spec.name;
}

bool IsKey(const uint8_t* c, const KeyColour& k) {
  return c[0] == k.r && c[1] == k.g && c[2] == k.b;
}

int KeyDistance(const uint8_t* c, const KeyColour& k) {
  return std::max({std::abs(c[0] - k.r), std::abs(c[1] - k.g), std::abs(c[2] - k.b)});
}

class PictureTest : public ::testing::TestWithParam<PictureSpec> {
 protected:
  void SetUp() override {
    SDL_Init(0);
    pixels_ = ReadPicture(PathOf(GetParam(), RuntimeDir()));
    ASSERT_TRUE(pixels_.has_value())
        << PathOf(GetParam(), RuntimeDir()) << " is missing or unreadable";
  }
  std::optional<Pixels> pixels_;
};

TEST_P(PictureTest, HasItsExactSizeAndDepth) {
  EXPECT_EQ(pixels_->width, GetParam().width);
  EXPECT_EQ(pixels_->height, GetParam().height);
  EXPECT_EQ(pixels_->bitsPerPixel, 24);
}

// An edge blended toward the key would leave a fringe that the game draws as opaque.
class KeyedPictureTest : public PictureTest {};

TEST_P(KeyedPictureTest, OpaquePixelsStayClearOfTheKey) {
  const auto& key = GetParam().key;
  int nearKey = 0, opaque = 0;
  for (int y = 0; y < pixels_->height; ++y) {
    for (int x = 0; x < pixels_->width; ++x) {
      const uint8_t* c = pixels_->At(x, y);
      if (IsKey(c, *key)) continue;
      ++opaque;
      if (KeyDistance(c, *key) < 16) ++nearKey;
    }
  }
  EXPECT_GT(opaque, 0);
  EXPECT_EQ(nearKey, 0) << "opaque pixels within 16 steps of the key colour";
}

TEST_P(PictureTest, EveryUsedCellIsDrawnAndStaysInsideItsCell) {
  const auto& spec = GetParam();
  for (const auto& layout : spec.cells) {
    for (int n = 0; n < layout.count; ++n) {
      const int x0 = (n % layout.columns) * layout.width;
      const int y0 = (n / layout.columns) * layout.height;
      ASSERT_LE(x0 + layout.width, pixels_->width);
      ASSERT_LE(y0 + layout.height, pixels_->height);
      std::set<uint32_t> colours;
      int opaque = 0, onBorder = 0;
      for (int y = y0; y < y0 + layout.height; ++y) {
        for (int x = x0; x < x0 + layout.width; ++x) {
          const uint8_t* c = pixels_->At(x, y);
          colours.insert(static_cast<uint32_t>(c[0]) << 16 | static_cast<uint32_t>(c[1]) << 8 |
                         c[2]);
          if (spec.key && IsKey(c, *spec.key)) continue;
          ++opaque;
          const bool border =
              x == x0 || y == y0 || x == x0 + layout.width - 1 || y == y0 + layout.height - 1;
          if (border) ++onBorder;
        }
      }
      if (spec.key) {
        EXPECT_GT(opaque, layout.width * layout.height / 50)
            << spec.name << " cell " << n << " is (nearly) empty";
        // Art that reaches the cell's edge is cut off, or spills into the next cell.
        EXPECT_EQ(onBorder, 0) << spec.name << " cell " << n << " touches its border";
      } else {
        EXPECT_GT(colours.size(), 8u) << spec.name << " cell " << n << " is flat";
      }
    }
  }
}

std::string NameOf(const ::testing::TestParamInfo<PictureSpec>& info) {
  std::string name = info.param.name;
  std::replace(name.begin(), name.end(), '.', '_');
  return name;
}

std::vector<PictureSpec> KeyedPictures() {
  std::vector<PictureSpec> keyed;
  for (const auto& spec : Pictures()) {
    if (spec.key) keyed.push_back(spec);
  }
  return keyed;
}

INSTANTIATE_TEST_SUITE_P(AllPictures, PictureTest, ::testing::ValuesIn(Pictures()), NameOf);
INSTANTIATE_TEST_SUITE_P(KeyedSheets, KeyedPictureTest, ::testing::ValuesIn(KeyedPictures()),
                         NameOf);

// Direction n of the drone sheet: 0 down, 6 right, 12 up, 18 left, turning 15 degrees a step.
// The red eye must sit on that side of the orb.
TEST(DroneSheet, EyeLooksAlongEachDirection) {
  SDL_Init(0);
  const auto pixels = ReadPicture(RuntimeDir() / "bmp" / "teki2.bmp");
  ASSERT_TRUE(pixels.has_value());
  for (int n = 0; n < 24; ++n) {
    const int x0 = (n % 6) * 32, y0 = (n / 6) * 32;
    double sx = 0, sy = 0;
    int count = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const uint8_t* c = pixels->At(x0 + x, y0 + y);
        if (c[0] > 180 && c[0] > c[1] + 60 && c[2] < 200) {
          sx += x + 0.5 - 16;
          sy += y + 0.5 - 16;
          ++count;
        }
      }
    }
    ASSERT_GT(count, 0) << "cell " << n << " has no eye";
    const double a = n * 15.0 * M_PI / 180.0;
    const double along = (sx * std::sin(a) + sy * std::cos(a)) / count;
    const double across = (sx * std::cos(a) - sy * std::sin(a)) / count;
    EXPECT_GT(along, 2.5) << "cell " << n;
    EXPECT_LT(std::abs(across), 1.5) << "cell " << n;
  }
}

// The swept wings put the fighter's mass behind its middle, so the nose points away from the
// mass's centre. Cell 0 heads left, the way the fighter flies in; each next cell is turned 15
// degrees further clockwise on the screen, the way it circles.
TEST(FighterSheet, TurnsFifteenDegreesClockwisePerCell) {
  SDL_Init(0);
  const auto pixels = ReadPicture(RuntimeDir() / "bmp" / "teki0.bmp");
  ASSERT_TRUE(pixels.has_value());
  for (int n = 0; n < 24; ++n) {
    const int x0 = (n % 6) * 64, y0 = (n / 6) * 64;
    double sx = 0, sy = 0;
    int count = 0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        if (IsKey(pixels->At(x0 + x, y0 + y), kBlue)) continue;
        sx += x + 0.5 - 32;
        sy += y + 0.5 - 32;
        ++count;
      }
    }
    ASSERT_GT(count, 0);
    // Screen angles with y down: left is 180 degrees, up 270, right 0, down 90.
    const double heading = std::atan2(-sy, -sx) * 180.0 / M_PI;
    const double expected = 180.0 + 15.0 * n;
    const double off = std::remainder(heading - expected, 360.0);
    EXPECT_LT(std::abs(off), 5.0) << "cell " << n << " heads " << heading;
  }
}

// The strip is built from tiles 0 to 79 with plain copies: a tile left partly unpainted would
// show the black of a new buffer as a hole in the landscape.
TEST(TileSheet, EveryMapTileIsPaintedEdgeToEdge) {
  SDL_Init(0);
  const auto pixels = ReadPicture(RuntimeDir() / "bmp" / "BG.bmp");
  ASSERT_TRUE(pixels.has_value());
  ASSERT_GE(pixels->width, 640);
  ASSERT_GE(pixels->height, 128);
  int holes = 0;
  for (int y = 0; y < 128; ++y) {
    for (int x = 0; x < 640; ++x) holes += IsKey(pixels->At(x, y), kBlack) ? 1 : 0;
  }
  EXPECT_EQ(holes, 0);
}

// Rows of the ship sheet are the vertical move: climbing burns the longest flame below the
// tail, sinking the shortest. Columns are the horizontal move: the two banking columns mirror
// each other and differ from the level one.
TEST(ShipSheet, RowsShowThrustAndColumnsShowBanking) {
  SDL_Init(0);
  const auto pixels = ReadPicture(RuntimeDir() / "bmp" / "Jiki.bmp");
  ASSERT_TRUE(pixels.has_value());
  auto opaque = [&](int cell, int x, int y) {
    return !IsKey(pixels->At((cell % 3) * 32 + x, (cell / 3) * 32 + y), kBlue);
  };
  for (int col = 0; col < 3; ++col) {
    int flame[3] = {0, 0, 0};
    for (int row = 0; row < 3; ++row) {
      for (int y = 26; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) flame[row] += opaque(row * 3 + col, x, y) ? 1 : 0;
      }
    }
    EXPECT_GT(flame[0], flame[1]) << "column " << col;
    EXPECT_GT(flame[1], flame[2]) << "column " << col;
  }
  for (int row = 0; row < 3; ++row) {
    int mirrored = 0, differsFromLevel = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const bool left = opaque(row * 3, x, y);
        mirrored += left == opaque(row * 3 + 2, 31 - x, y) ? 1 : 0;
        differsFromLevel += left != opaque(row * 3 + 1, x, y) ? 1 : 0;
      }
    }
    EXPECT_GT(mirrored, 32 * 32 * 97 / 100) << "row " << row;
    EXPECT_GT(differsFromLevel, 20) << "row " << row;
  }
}

// A second run draws the same bytes as the build did: the art uses fixed seeds only.
TEST(PictureGenerator, DrawsTheSameBytesEveryRun) {
  const testsupport::TempFolder folder("quillon_pictures_");
  const std::filesystem::path& scratch = folder.Path();
  const std::string command = std::string("\"") + QUILLON_PICTUREGEN + "\" \"" +
                              (scratch / "bmp").string() + "\" \"" +
                              (scratch / "embedded").string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const auto& spec : Pictures()) {
    EXPECT_EQ(testsupport::ReadFile(PathOf(spec, scratch)),
              testsupport::ReadFile(PathOf(spec, RuntimeDir())))
        << spec.name;
  }
}

TEST(PictureGenerator, RefusesAMissingArgument) {
  const std::string command = std::string("\"") + QUILLON_PICTUREGEN + "\" only-one 2>/dev/null";
  EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
