#include "platform/ui/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Every byte of ASCII is 10 pixels, every other character (multi-byte) 20.
int32_t FixedMeasure(std::string_view text) {
  int32_t width = 0;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    // UTF-8 continuation bytes (0x80 to 0xBF) match neither test and add nothing, so a three-byte
    // kanji counts 20 once, on its lead byte.
    if (c < 0x80) width += 10;
    if (c >= 0xC0) width += 20;
  }
  return width;
}

// The surface is exactly as large as the measured text, and the caller must free it.
SDL_Surface* TextRenderer_Draw(ui::TextRenderer& text, const ui::FontSpec& font, const char* utf8) {
  SDL_Surface* s =
      ui::TextRenderer::NewSurface(text.MeasureWidth(font, utf8), text.LineHeight(font));
  text.DrawLine(s, font, utf8, 0, 0, 0xFFFFFF, true);
  return s;
}

struct BreakCase {
  const char* name;
  std::string text;
  int32_t width;
  std::vector<std::string> lines;
};

class LineBreaking : public testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaking, FitsTheWidth) {
  const BreakCase& c = GetParam();
  EXPECT_EQ(ui::BreakLines(c.text, c.width, FixedMeasure), c.lines);
}

// AtBlank: the whole text is 100 wide, so it breaks at the blank, which is dropped.
// MixedBreaksBeforeKana: "ab勝" is 10 + 10 + 20 = 40, and 者 would make 60, over 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreaking,
    testing::Values(BreakCase{"Fits", "Gatling", 100, {"Gatling"}},
                    BreakCase{"Empty", "", 100, {""}},
                    BreakCase{"AtBlank", "High Score", 60, {"High", "Score"}},
                    BreakCase{"LongWordBreaksInside", "abcdefgh", 50, {"abcde", "fgh"}},
                    BreakCase{"JapaneseNeedsNoBlank", "勝者の名前", 60, {"勝者の", "名前"}},
                    BreakCase{"LineBreaksKept", "a\r\nb\nc", 100, {"a", "b", "c"}},
                    BreakCase{"MixedBreaksBeforeKana", "ab勝者", 50, {"ab勝", "者"}},
                    BreakCase{"NarrowerThanOneCharacter", "abc", 5, {"a", "b", "c"}}),
    [](const testing::TestParamInfo<BreakCase>& param) { return std::string(param.param.name); });

TEST(Fonts, JapaneseFamiliesResolveToTheIpaGothicFaces) {
  EXPECT_EQ(ui::SubstituteFamily("MS UI Gothic"), "IPAGothic");
  EXPECT_EQ(ui::SubstituteFamily("ms ui gothic"), "IPAGothic");
  EXPECT_EQ(ui::SubstituteFamily("ＭＳ Ｐゴシック"), "IPAPGothic");
  const std::string gothic =
      ui::ResolveFontFile(ui::FontSpec{"MS UI Gothic", 12, true, false, 128});
  const std::string proportional = ui::ResolveFontFile(ui::FontSpec{"ＭＳ Ｐゴシック", 11.25f});
  // Debian links other names to the same files.
  const auto file = [](const std::string& path) {
    // With an error code, canonical returns an empty path for a missing file instead of throwing,
    // so the name comparison fails and prints the path.
    std::error_code error;
    return std::filesystem::canonical(path, error).filename().string();
  };
  EXPECT_EQ(file(gothic), "ipag.ttf") << gothic;
  EXPECT_EQ(file(proportional), "ipagp.ttf") << proportional;
}

// Pixels are points * dpi / 72: 12 * 96 / 72 = 16, 12 * 120 / 72 = 20, 11.25 * 96 / 72 = 15.
TEST(Fonts, PointSizesFollowTheDpi) {
  EXPECT_EQ(ui::FontPixelSize(12.0f, 96), 16);
  EXPECT_EQ(ui::FontPixelSize(12.0f, 120), 20);
  EXPECT_EQ(ui::FontPixelSize(11.25f, 96), 15);
}

TEST(Fonts, JapaneseTextDrawsGlyphsNotBoxes) {
  ui::TextRenderer text(96);
  const ui::FontSpec font{"MS UI Gothic", 12, true, false, 128};
  TTF_Font* f = text.FontFor(font);
  ASSERT_NE(f, nullptr);
  for (uint32_t cp : {0x52DDu /*勝*/, 0x3042u /*あ*/, 0xFF11u /*１*/, 0xFF70u /*ｰ*/})
    EXPECT_TRUE(TTF_GlyphIsProvided32(f, cp)) << cp;
  // Two different kanji draw two different pictures.
  SDL_Surface* a = TextRenderer_Draw(text, font, "勝");
  SDL_Surface* b = TextRenderer_Draw(text, font, "者");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // The loops below use the bounds of the first surface for both, so the widths must agree.
  ASSERT_EQ(a->w, b->w);
  int differing = 0;
  int inked = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) {
      // The pitch is in bytes; dividing by 4 turns it into an index of 32-bit pixels.
      const auto pa = static_cast<uint32_t*>(a->pixels)[y * a->pitch / 4 + x];
      const auto pb = static_cast<uint32_t*>(b->pixels)[y * b->pitch / 4 + x];
      if (pa != pb) ++differing;
      if ((pa >> 24) > 128) ++inked;
    }
  EXPECT_GT(inked, 20);
  EXPECT_GT(differing, 20);
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
}

// A block of text sits at its inset unless the last line's ink would run past the bottom; then
// it rises, but never so far that the first line's ink leaves the top.
TEST(Fonts, ABlockRisesOnlyAsFarAsItsInkNeeds) {
  ui::TextRenderer text(96);
  const ui::FontSpec font{"MS UI Gothic", 12, true, false, 128};
  const ui::TextRenderer::InkSpan ink = text.InkRows(font);
  ASSERT_LT(ink.top, ink.bottom);
  const int32_t lineHeight = text.LineHeight(font);
  EXPECT_EQ(text.BlockTop(font, 1, ink.bottom, 0), 0) << "fits exactly";
  EXPECT_EQ(text.BlockTop(font, 1, 100, 3), 3) << "room to spare";
  EXPECT_EQ(text.BlockTop(font, 2, lineHeight + ink.bottom + 2, 1), 1);
  // One row short: up one row, as far as the top ink allows.
  EXPECT_EQ(text.BlockTop(font, 1, ink.bottom - 1, 0), -std::min(1, ink.top));
  // Far too short: up by the first line's room above its ink and no further.
  EXPECT_EQ(text.BlockTop(font, 1, 4, 0), -ink.top);
}

}  // namespace
