/*
 * ReadPicture copies a bitmap through SDL surfaces into a Pixels that owns its bytes, so callers
 * have no SDL memory to free. A file that cannot be loaded or converted gives an empty optional.
 */
#pragma once
// Reads a picture the way the game does (SDL_LoadBMP) into plain RGB pixels.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace assets_pictures {

struct Pixels {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;      // as stored in the file
  std::vector<uint8_t> rgb;  // 3 bytes a pixel, rows top-down
  // x and y must lie inside the picture; the pointer lasts while rgb is not resized.
  const uint8_t* At(int x, int y) const {
    return &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
  }
};

inline std::optional<Pixels> ReadPicture(const std::filesystem::path& path) {
  SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
  if (loaded == nullptr) return std::nullopt;
  Pixels out;
  out.width = loaded->w;
  out.height = loaded->h;
  // Taken before the conversion, which would make it 24 for any file.
  out.bitsPerPixel = loaded->format->BitsPerPixel;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  if (rgb == nullptr) return std::nullopt;
  out.rgb.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 3);
  SDL_LockSurface(rgb);
  for (int y = 0; y < out.height; ++y) {
    // SDL may pad its rows, so the source steps by pitch and the packed copy by width * 3.
    const auto* row =
        static_cast<const uint8_t*>(rgb->pixels) + static_cast<ptrdiff_t>(y) * rgb->pitch;
    std::copy(row, row + out.width * 3,
              out.rgb.begin() + static_cast<ptrdiff_t>(y) * out.width * 3);
  }
  SDL_UnlockSurface(rgb);
  SDL_FreeSurface(rgb);
  return out;
}

}  // namespace assets_pictures
