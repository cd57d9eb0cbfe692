// BMP pictures from a file or from memory, decoded by SDL's reader and turned into the screen
// format at their own size.

#include <SDL.h>

#include <cstring>

#include "platform/gdi/objects.h"

namespace gdi {

namespace {

HBitmap FromSurface(SDL_Surface* loaded) {
  if (loaded == nullptr) {
    return kNullHandle;
  }
  // ABGR8888 packs a pixel as 0xAABBGGRR: our colour value once the alpha byte is dropped.
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (converted == nullptr) {
    return kNullHandle;
  }
  HBitmap handle = kNullHandle;
  if (converted->w > 0 && converted->h > 0) {
    detail::BitmapObj b = detail::MakeBitmap(converted->w, converted->h, 32);
    if (SDL_LockSurface(converted) == 0) {
      const auto* base = static_cast<const uint8_t*>(converted->pixels);
      for (int32_t y = 0; y < converted->h; ++y) {
        const auto* row = base + static_cast<size_t>(y) * static_cast<size_t>(converted->pitch);
        uint32_t* out = b.color.data() + static_cast<size_t>(y) * static_cast<size_t>(b.width);
        std::memcpy(out, row, static_cast<size_t>(b.width) * sizeof(uint32_t));
        for (int32_t x = 0; x < b.width; ++x) {
          out[x] &= detail::kRgbMask;
        }
      }
      SDL_UnlockSurface(converted);
      handle = detail::AddObject(std::move(b));
    }
  }
  SDL_FreeSurface(converted);
  return handle;
}

}  // namespace

HBitmap LoadImageFromFile(const std::string& path) {
  return FromSurface(SDL_LoadBMP(path.c_str()));
}

HBitmap LoadImageFromMemory(const void* data, size_t size) {
  if (data == nullptr || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
    return kNullHandle;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
  return FromSurface(SDL_LoadBMP_RW(stream, 1));
}

}  // namespace gdi
