// The screen set-up's sprite sheets: each loaded from its file at its size, with its key colour
// transparent and every other colour opaque, and the boss's two plain pictures.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "game/game.h"
#include "platform/gdi/gdi.h"
#include "runner/game_runner.h"
#include "shell/shell_test_support.h"
#include "support/temp_folder.h"

namespace {

using testsupport::AssetCopy;

// ColorRef keeps red in the lowest byte and blue in the third, so blue is 0x00FF0000, the reverse
// of the usual RGB notation.
constexpr gdi::ColorRef kBlue = 0x00FF0000;
constexpr gdi::ColorRef kGreen = 0x0000FF00;
constexpr gdi::ColorRef kBlack = 0x00000000;

// One row of the table: a bitmap file, its expected size and key colour, and a way to reach the
// sprite set made from it once a game has started.
struct Sheet {
  const char* file;
  int32_t width;
  int32_t height;
  gdi::ColorRef key;
  std::function<const drawing::TSpriteSet&(const shell::ShellState&)> set;
};

// GoogleTest finds this through the namespace of Sheet, so the two must stay together; a failing
// case then shows its file name instead of raw bytes.
void PrintTo(const Sheet& sheet, std::ostream* out) { *out << sheet.file; }

// Each lambda spells out a reference return type. A plain auto would return a copy of the sprite
// set, and the reference handed on by the std::function would then refer to a temporary.
const Sheet kSheets[] = {
    {"Jiki.bmp", 96, 96, kBlue, [](const auto& sh) -> const auto& {return sh.SprPlayer;
}  // namespace
}
, {"pu.bmp", 108, 36, kGreen, [](const auto& sh) -> const auto& {return sh.SprItem;
}
}
, {"text.bmp", 400, 160, kBlue, [](const auto& sh) -> const auto& {return sh.SprText;
}
}
, {"teki0.bmp", 384, 256, kBlue, [](const auto& sh) -> const auto& {return sh.SprEnemy[0];
}
}
, {"teki2.bmp", 192, 128, kBlue, [](const auto& sh) -> const auto& {return sh.SprEnemy[2];
}
}
, {"teki3.bmp", 288, 64, kBlue, [](const auto& sh) -> const auto& {return sh.SprEnemy[3];
}
}
, {"teki4.bmp", 384, 64, kBlack, [](const auto& sh) -> const auto& {return sh.SprEnemy[4];
}
}
, {"bossi.bmp", 1344, 96, kBlack, [](const auto& sh) -> const auto& {return sh.SprBossCore;
}
}
, {"bk1.bmp", 360, 36, kBlack, [](const auto& sh) -> const auto& {return sh.SprBlast[1];
}
}
, {"bk2.bmp", 1280, 128, kBlack, [](const auto& sh) -> const auto& {return sh.SprBlast[2];
}
}
, {"bk3.bmp", 960, 64, kBlack, [](const auto& sh) -> const auto& {return sh.SprBlast[3];
}
}
, {"bk4.bmp", 360, 40, kBlack, [](const auto& sh) -> const auto& {return sh.SprBlast[4];
}
}
, {"bk5.bmp", 1024, 64, kBlack, [](const auto& sh) -> const auto& {return sh.SprBlast[5];
}
}
,
}
;

// Measures whatever bitmap is selected into the DC at the time of the call, so a sheet is checked
// through the same DC that the game holds.
gdi::BitmapInfo InfoOf(gdi::Hdc dc) {
  gdi::BitmapInfo info;
  gdi::GetBitmapInfo(gdi::GetCurrentBitmap(dc), info);
  return info;
}

class ScreenSheets : public ::testing::TestWithParam<Sheet> {
 protected:
  // Done here and not in a constructor because ASSERT_TRUE returns from the function it stands in,
  // which a constructor does not allow. If the start fails, the test body is not run.
  void SetUp() override { ASSERT_TRUE(game.Start()); }

  AssetCopy assets;
  // Declared after assets because its options come from that copy's folder; it is also destroyed
  // first, while the folder still exists.
  runner::GameRunner game{shelltest::OptionsFor(assets)};
};

TEST_P(ScreenSheets, EachIsLoadedAtItsSizeWithItsKeyColourTransparent) {
  const Sheet& sheet = GetParam();
  const drawing::TSpriteSet& set = sheet.set(game.Game().shell);
  const gdi::BitmapInfo image = InfoOf(set.ImageDC);
  EXPECT_EQ(image.width, sheet.width);
  EXPECT_EQ(image.height, sheet.height);
  // The colour mask is white over the key and black over the rest.
  const gdi::BitmapInfo mask = InfoOf(set.MaskDC);
  // These stop the test, because the loop below indexes the mask by the sheet's expected size.
  ASSERT_EQ(mask.width, sheet.width);
  ASSERT_EQ(mask.height, sheet.height);

  // Loaded a second time, apart from the game, so that the expected mask comes from the file's own
  // pixels.
  const gdi::HBitmap file = gdi::LoadImageFromFile(assets.PathOf(std::string("bmp/") + sheet.file));
  ASSERT_NE(file, gdi::kNullHandle);
  // Strides are used as counts of 32-bit pixels, not bytes: row y starts at y * stride.
  int32_t fileStride = 0;
  int32_t maskStride = 0;
  const uint32_t* filePixels = gdi::GetBitmapPixels32(file, fileStride);
  const uint32_t* maskPixels =
      gdi::GetBitmapPixels32(gdi::GetCurrentBitmap(set.MaskDC), maskStride);
  ASSERT_NE(filePixels, nullptr);
  ASSERT_NE(maskPixels, nullptr);
  int32_t keyed = 0;
  int32_t wrong = 0;
  for (int32_t y = 0; y < sheet.height; ++y) {
    for (int32_t x = 0; x < sheet.width; ++x) {
      // The top byte holds no colour and is masked off. Pixel and key are compared without
      // swapping channels, which needs the pixels in the same order as ColorRef.
      const bool isKey = (filePixels[y * fileStride + x] & 0x00FFFFFFu) == sheet.key;
      const uint32_t want = isKey ? 0x00FFFFFFu : 0u;
      keyed += isKey ? 1 : 0;
      // Mismatches are counted and checked once after the loop; an expectation per pixel could
      // print up to 98304 failures for the 384 x 256 sheet.
      wrong += (maskPixels[y * maskStride + x] & 0x00FFFFFFu) == want ? 0 : 1;
    }
  }
  EXPECT_EQ(wrong, 0);
  // Every sheet has transparent pixels and opaque ones.
  EXPECT_GT(keyed, 0);
  EXPECT_LT(keyed, sheet.width * sheet.height);
  // This test loaded the bitmap itself, so it also deletes it; the set's own bitmaps are left to
  // the game.
  gdi::DeleteObject(file);
}

INSTANTIATE_TEST_SUITE_P(Sheets, ScreenSheets, ::testing::ValuesIn(kSheets),
                         [](const ::testing::TestParamInfo<Sheet>& param) {
                           // Test names may not contain a dot, so "Jiki.bmp" becomes "Jiki". The
                           // names without their extension must stay unique.
                           std::string name = param.param.file;
                           return name.substr(0, name.find('.'));
                         });

// A plain test that starts its own game. It can share the suite name because the parameterised
// cases run under the prefix "Sheets/".
TEST(ScreenSheets, TheBossPicturesAreLoadedWhole) {
  AssetCopy assets;
  runner::GameRunner game(shelltest::OptionsFor(assets));
  ASSERT_TRUE(game.Start());
  const shell::ShellState& sh = game.Game().shell;
  const gdi::BitmapInfo body = InfoOf(sh.BossDC);
  // Only lower bounds, as the pictures may be larger than the part needed; the work surface
  // further down must be exactly 512 x 512.
  EXPECT_GE(body.width, 512);
  EXPECT_GE(body.height, 512);
  const gdi::BitmapInfo parts = InfoOf(sh.BossPartDC);
  EXPECT_GE(parts.width, 64);
  EXPECT_GE(parts.height, 32);
  const gdi::BitmapInfo work = InfoOf(sh.BossWorkDC);
  EXPECT_EQ(work.width, 512);
  EXPECT_EQ(work.height, 512);
}

}  // namespace
