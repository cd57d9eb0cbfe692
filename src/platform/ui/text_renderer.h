#pragma once
// Text for the controls: font names resolved through fontconfig to installed files, SDL_ttf
// fonts at the display's dots per inch, line breaking, and a cache of drawn control surfaces
// keyed by control and version so that text is drawn again only when something changed.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/ui/controls.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;
typedef struct _FcConfig FcConfig;

namespace ui {

// The installed font file a form's font name stands for; empty when fontconfig finds none.
// Japanese names map to the IPA Gothic faces ("ＭＳ Ｐゴシック" to the proportional one).
std::string ResolveFontFile(const FontSpec& font);
// The family asked of fontconfig for a form's font name.
std::string SubstituteFamily(std::string_view name);
// Font size in pixels for a point size at the given dots per inch.
int32_t FontPixelSize(float points, int32_t dpi);

// Lines of `text` that fit `width` pixels as `measure` counts them: broken at line breaks, at
// blanks, and between characters where a line would overflow (Japanese needs no blanks).
std::vector<std::string> BreakLines(std::string_view text, int32_t width,
                                    const std::function<int32_t(std::string_view)>& measure);

class TextRenderer {
 public:
  explicit TextRenderer(int32_t dpi);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // Null when SDL_ttf or the font is unavailable; text then draws nothing.
  TTF_Font* FontFor(const FontSpec& font);
  int32_t LineHeight(const FontSpec& font);
  // The rows a line's glyphs can ink, from the line's top: `top` is the first, `bottom` one
  // past the last. Underscores, descenders and some kanji reach below the font's own height.
  struct InkSpan {
    int32_t top = 0;
    int32_t bottom = 0;
  };
  InkSpan InkRows(const FontSpec& font);
  // Where to put the top of a block of `lines` lines inside `height` pixels so that every
  // glyph keeps its pixels: at `inset` from the top unless the last line's ink would run past
  // the bottom, then raised as far as the first line's ink allows.
  int32_t BlockTop(const FontSpec& font, int32_t lines, int32_t height, int32_t inset);
  int32_t MeasureWidth(const FontSpec& font, std::string_view utf8);
  std::vector<std::string> WrapLines(const FontSpec& font, std::string_view utf8, int32_t width);

  // A new transparent 32-bit surface with alpha (ARGB8888); caller frees it, or hands it to
  // Cached.
  static SDL_Surface* NewSurface(int32_t width, int32_t height);
  static void FillSurface(SDL_Surface* surface, const PixelRect& rect, gdi::ColorRef color);
  // Draws a line of text at (x, y) of the surface. `onTransparent`: the target is still clear
  // there, so the glyphs' alpha is copied rather than blended.
  void DrawLine(SDL_Surface* target, const FontSpec& font, std::string_view utf8, int32_t x,
                int32_t y, gdi::ColorRef color, bool onTransparent);

  // The surface drawn for `key` at `version`; `make` draws it anew when the version changed.
  SDL_Surface* Cached(const void* key, uint64_t version, const std::function<SDL_Surface*()>& make);

 private:
  struct Entry {
    uint64_t version = 0;
    SDL_Surface* surface = nullptr;
  };
  int32_t dpi_;
  bool ttfReady_ = false;
  FcConfig* fontconfig_ = nullptr;
  std::map<std::tuple<std::string, int32_t, int32_t>, TTF_Font*> fonts_;
  std::map<const TTF_Font*, InkSpan> inkRows_;
  std::map<std::string, std::string> files_;
  std::map<const void*, Entry> cache_;
};

}  // namespace ui
