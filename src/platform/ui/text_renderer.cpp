/*
 * Turns font descriptions into opened SDL_ttf fonts, and uses them to measure, wrap and draw text
 * on SDL surfaces. A font name goes through the alias table and fontconfig to a file, then through
 * the point size and dots per inch to a font; FontFor remembers both steps, and the measuring and
 * drawing methods start from it. Line breaking knows nothing of fonts and takes its widths from a
 * callback. The renderer owns the fonts and the cached surfaces until it is destroyed.
 */
#include "platform/ui/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/stderr_line.h"
#include "platform/ui/names.h"

namespace ui {

namespace {

struct FontAlias {
  std::string_view name;
  std::string_view family;
};

// The desktop's Japanese families and the installed faces that stand in for them.
constexpr FontAlias kAliases[] = {
    {"MS UI Gothic", "IPAGothic"}, {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"MS PGothic", "IPAPGothic"},  {"ＭＳ ゴシック", "IPAGothic"},
    {"MS Gothic", "IPAGothic"},    {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"ＭＳ 明朝", "IPAMincho"},
};

// Length in bytes of the UTF-8 sequence starting with `lead` (1 for stray bytes).
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The first byte gives its low bits and each later byte six more: E3 81 82 starts as 3, becomes
// 0xC1 and ends as 0x3042. The bound on `pos + i` stops at a sequence cut off by the end of the
// text.
uint32_t DecodeAt(std::string_view text, size_t pos, size_t length) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (length == 1) return lead;
  uint32_t cp = lead & (0xFFu >> (length + 1));
  for (size_t i = 1; i < length && pos + i < text.size(); ++i)
    cp = (cp << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3Fu);
  return cp;
}

// Characters between which a line may break without a blank: the CJK blocks and the
// full-width forms.
bool BreaksFreely(uint32_t cp) { return cp >= 0x2E80; }

// A ColorRef keeps red in its lowest byte, so 0x0000FF is pure red.
SDL_Color ToSdl(gdi::ColorRef color) {
  return SDL_Color{static_cast<Uint8>(color & 0xFF), static_cast<Uint8>((color >> 8) & 0xFF),
                   static_cast<Uint8>((color >> 16) & 0xFF), 255};
}

}  // namespace

std::string SubstituteFamily(std::string_view name) {
  for (const auto& alias : kAliases)
    if (EqualsIgnoringCase(alias.name, name)) return std::string(alias.family);
  return std::string(name);
}

// 9 points at 96 dots per inch are 12 pixels. In the default rounding mode halves go to the even
// number, so 9 points at 100 (12.5) also give 12. The result is at least 1.
int32_t FontPixelSize(float points, int32_t dpi) {
  const double pixels = std::nearbyint(static_cast<double>(points) * dpi / 72.0);
  return pixels < 1 ? 1 : static_cast<int32_t>(pixels);
}

namespace {

std::string ResolveIn(FcConfig* config, const FontSpec& font) {
  const std::string family = SubstituteFamily(font.name);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // Japanese character set, or any name we mapped to a Japanese face: ask for Japanese
  // coverage so that a fallback still draws kana and kanji, not boxes.
  if (font.charset == 128 || family != font.name)
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  // Asks for the regular upright face whatever the form wants; FontFor adds bold and italic as
  // SDL_ttf styles on the opened font.
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // Fontconfig needs both substitutions done before the match: they add the configuration's rules
  // and fill in what the pattern leaves open.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  std::string file;
  if (match != nullptr) {
    FcChar8* path = nullptr;
    // The path belongs to the match, so it is copied before the match is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path != nullptr)
      file = reinterpret_cast<const char*>(path);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return file;
}

}  // namespace

std::string ResolveFontFile(const FontSpec& font) {
  // A configuration of our own, destroyed after use: the library's global one is never freed.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return {};
  std::string file = ResolveIn(config, font);
  FcConfigDestroy(config);
  return file;
}

namespace {

// Breaks one paragraph (no line breaks inside) into lines that fit `width`.
void BreakParagraph(std::string_view text, int32_t width,
                    const std::function<int32_t(std::string_view)>& measure,
                    std::vector<std::string>& lines) {
  // With one unit per character and a width of 5, "hello big" overflows at "b"; the last blank
  // gives the cut, so the lines are "hello" and "big". "abcdefg" has no place to break and becomes
  // "abcde" and "fg".
  size_t lineStart = 0;
  while (true) {
    size_t pos = lineStart;
    size_t cut = std::string_view::npos;  // the last place the line may end
    size_t resume = 0;                    // where the next line then starts
    uint32_t previous = 0;
    bool overflow = false;
    while (pos < text.size()) {
      const size_t length =
          std::min(SequenceLength(static_cast<unsigned char>(text[pos])), text.size() - pos);
      const uint32_t cp = DecodeAt(text, pos, length);
      // Blanks are not measured, so they cannot overflow a line by themselves; the ones left at a
      // cut are trimmed below.
      if (cp == ' ') {
        cut = pos;
        resume = pos + 1;
      } else {
        // The place before this character is noted before the width test, so that a character that
        // does not fit can itself start the next line. After a blank the cut is already set, and
        // moving it here would gain nothing.
        if (pos > lineStart && (BreaksFreely(cp) || BreaksFreely(previous)) && previous != ' ') {
          cut = pos;
          resume = pos;
        }
        // The first character of a line is accepted whatever its width. Without that a very narrow
        // width would produce empty lines forever.
        if (pos > lineStart && measure(text.substr(lineStart, pos + length - lineStart)) > width) {
          // A cut at the line's own start comes from a leading blank; using it would give an empty
          // line, so the word is broken instead.
          if (cut == std::string_view::npos || cut <= lineStart) {
            cut = pos;  // a word longer than the line breaks inside
            resume = pos;
          }
          overflow = true;
          break;
        }
      }
      previous = cp;
      pos += length;
    }
    if (!overflow) {
      // The rest fits and is kept as it is, trailing blanks included. An empty paragraph still
      // gives one empty line.
      lines.emplace_back(text.substr(lineStart));
      return;
    }
    std::string_view line = text.substr(lineStart, cut - lineStart);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    lines.emplace_back(line);
    while (resume < text.size() && text[resume] == ' ') ++resume;
    lineStart = resume;
  }
}

}  // namespace

// Each "\r", "\n" or "\r\n" ends a paragraph, so "a\n\nb" gives three lines with an empty one in
// the middle, and "a\n" gives "a" and an empty line.
std::vector<std::string> BreakLines(std::string_view text, int32_t width,
                                    const std::function<int32_t(std::string_view)>& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t hardBreak = text.find_first_of("\r\n", start);
    BreakParagraph(text.substr(start, hardBreak == std::string_view::npos ? std::string_view::npos
                                                                          : hardBreak - start),
                   width, measure, lines);
    if (hardBreak == std::string_view::npos) break;
    start = hardBreak + 1;
    if (text[hardBreak] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

TextRenderer::TextRenderer(int32_t dpi) : dpi_(dpi) {
  ttfReady_ = TTF_Init() == 0;  // counted: every renderer pairs its own Init and Quit
  if (!ttfReady_) platform::SayOnStderr(std::string("text unavailable: ") + TTF_GetError());
}

TextRenderer::~TextRenderer() {
  // Fonts must be closed before TTF_Quit shuts down the library that they use.
  for (auto& [key, entry] : cache_) SDL_FreeSurface(entry.surface);
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  if (ttfReady_) TTF_Quit();
  if (fontconfig_ != nullptr) FcConfigDestroy(fontconfig_);
}

// Failures are remembered too: an empty path or a null font is stored and not tried again. The
// font stays the renderer's, so callers must not close it.
TTF_Font* TextRenderer::FontFor(const FontSpec& font) {
  if (!ttfReady_) return nullptr;
  // The character set is part of the key because ResolveIn may pick another file for the same name
  // when Japanese is asked for.
  const std::string fileKey = font.name + (font.charset == 128 ? "|ja" : "");
  auto fileIt = files_.find(fileKey);
  if (fileIt == files_.end()) {
    // Loading fontconfig's configuration is the slow part: once for every font of the run.
    if (fontconfig_ == nullptr) fontconfig_ = FcInitLoadConfigAndFonts();
    const std::string file = fontconfig_ != nullptr ? ResolveIn(fontconfig_, font) : std::string();
    fileIt = files_.emplace(fileKey, file).first;
  }
  if (fileIt->second.empty()) return nullptr;
  const int32_t pixels = FontPixelSize(font.size, dpi_);
  const int32_t style =
      (font.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL) | (font.italic ? TTF_STYLE_ITALIC : 0);
  // Keyed by file, not by name, so that two names that resolve to the same face share one opened
  // font.
  const auto key = std::make_tuple(fileIt->second, pixels, style);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* opened = TTF_OpenFont(fileIt->second.c_str(), pixels);
  if (opened != nullptr) {
    TTF_SetFontStyle(opened, style);
    // Full hinting snaps the IPA faces' underscore a row below the line that SDL_ttf draws,
    // and it vanishes; light hinting keeps it, and every glyph, inside the line.
    TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
  }
  fonts_.emplace(key, opened);
  return opened;
}

int32_t TextRenderer::LineHeight(const FontSpec& font) {
  TTF_Font* f = FontFor(font);
  return f != nullptr ? TTF_FontHeight(f) : FontPixelSize(font.size, dpi_);
}

int32_t TextRenderer::MeasureWidth(const FontSpec& font, std::string_view utf8) {
  TTF_Font* f = FontFor(font);
  if (f == nullptr || utf8.empty()) return 0;
  // SDL_ttf wants a terminated string, which a view into a longer text does not give.
  const std::string text(utf8);
  int w = 0;
  int h = 0;
  if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

TextRenderer::InkSpan TextRenderer::InkRows(const FontSpec& font) {
  TTF_Font* f = FontFor(font);
  if (f == nullptr) return InkSpan{0, LineHeight(font)};
  if (auto it = inkRows_.find(f); it != inkRows_.end()) return it->second;
  // The tallest and deepest of the glyphs the game's texts use: an accented capital, the bar,
  // the underscore, descenders, a full-width bracket and a kanji. A few, since each glyph
  // costs its loading at start-up.
  constexpr const char* kProbe = "Å|_gjy（勝";
  // The font's full height stands in when the probe cannot be drawn or leaves no ink.
  InkSpan span{0, TTF_FontHeight(f)};
  if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, kProbe, SDL_Color{255, 255, 255, 255})) {
    int32_t first = -1;
    int32_t last = -1;
    SDL_LockSurface(glyphs);
    for (int32_t y = 0; y < glyphs->h; ++y) {
      // The pitch counts bytes and may exceed the width of the pixels, so each row is found from
      // it before being read as 32-bit pixels.
      const auto* row = reinterpret_cast<const uint32_t*>(
          static_cast<const uint8_t*>(glyphs->pixels) + static_cast<ptrdiff_t>(y) * glyphs->pitch);
      for (int32_t x = 0; x < glyphs->w; ++x) {
        if ((row[x] & glyphs->format->Amask) != 0) {
          if (first < 0) first = y;
          last = y;
          break;
        }
      }
    }
    SDL_UnlockSurface(glyphs);
    SDL_FreeSurface(glyphs);
    // Ink in rows 3 to 16 gives {3, 17}, since `bottom` is one past the last.
    if (first >= 0) span = InkSpan{first, last + 1};
  }
  inkRows_.emplace(f, span);
  return span;
}

// One line with inset 2, height 16 and ink {3, 17} has its ink end at 19, which is 5 past the
// limit of 14. Only the 3 empty rows above the ink can be given up, so the top becomes -1 and the
// ink fills rows 2 to 15.
int32_t TextRenderer::BlockTop(const FontSpec& font, int32_t lines, int32_t height, int32_t inset) {
  const InkSpan ink = InkRows(font);
  const int32_t inkBottom = inset + (std::max(1, lines) - 1) * LineHeight(font) + ink.bottom;
  const int32_t overflow = inkBottom - (height - inset);
  if (overflow <= 0) return inset;
  return inset - std::min(overflow, std::max(0, ink.top));
}

std::vector<std::string> TextRenderer::WrapLines(const FontSpec& font, std::string_view utf8,
                                                 int32_t width) {
  return BreakLines(utf8, width, [&](std::string_view part) { return MeasureWidth(font, part); });
}

SDL_Surface* TextRenderer::NewSurface(int32_t width, int32_t height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height),
                                                        32, SDL_PIXELFORMAT_ARGB8888);
  if (surface != nullptr) {
    SDL_FillRect(surface, nullptr, 0);
    // Blending lets what lies beneath show through wherever the surface is still clear.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
  }
  return surface;
}

void TextRenderer::FillSurface(SDL_Surface* surface, const PixelRect& rect, gdi::ColorRef color) {
  if (surface == nullptr) return;
  const SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
  const SDL_Color c = ToSdl(color);
  // Replaces the pixels with an opaque colour, alpha included, rather than blending.
  SDL_FillRect(surface, &r, SDL_MapRGBA(surface->format, c.r, c.g, c.b, 255));
}

void TextRenderer::DrawLine(SDL_Surface* target, const FontSpec& font, std::string_view utf8,
                            int32_t x, int32_t y, gdi::ColorRef color, bool onTransparent) {
  TTF_Font* f = FontFor(font);
  if (f == nullptr || target == nullptr || utf8.empty()) return;
  const std::string text(utf8);
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, text.c_str(), ToSdl(color));
  if (glyphs == nullptr) return;
  // Copying replaces the whole rectangle of the line, its clear pixels too, so it would wipe out
  // anything already drawn there.
  SDL_SetSurfaceBlendMode(glyphs, onTransparent ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_Rect where{x, y, glyphs->w, glyphs->h};
  // The blit clips to the target, so x or y may be negative, as in a scrolled text box.
  SDL_BlitSurface(glyphs, nullptr, target, &where);
  SDL_FreeSurface(glyphs);
}

// Versions are compared for equality only, so any different number redraws. The cache owns the
// surface and frees it at the next redraw, so callers must neither free it nor keep it. When
// `make` returns null, the next call tries again.
SDL_Surface* TextRenderer::Cached(const void* key, uint64_t version,
                                  const std::function<SDL_Surface*()>& make) {
  Entry& entry = cache_[key];
  if (entry.surface == nullptr || entry.version != version) {
    SDL_FreeSurface(entry.surface);
    entry.surface = make();
    entry.version = version;
  }
  return entry.surface;
}

}  // namespace ui
