/*
 * Gives access to BMP files linked into the program and decodes them once into bitmaps kept in the
 * shell state. The spans view the linked data without copying it, so they stay valid for the whole
 * run.
 */
#include "shell/embedded_pictures.h"

#include <cstdint>

// Laid down by embedded_pictures.S from the generated BMP files.
extern "C" {
// The arrays are declared without a bound, so their lengths have to come from the size symbols
// beside them.
extern const unsigned char quillon_title_bmp[];
extern const uint64_t quillon_title_bmp_size;
extern const unsigned char quillon_life_bmp[];
extern const uint64_t quillon_life_bmp_size;
extern const unsigned char quillon_dialog_bmp[];
extern const uint64_t quillon_dialog_bmp_size;
extern const unsigned char quillon_icon_bmp[];
extern const uint64_t quillon_icon_bmp_size;
}

namespace shell {

namespace {
std::span<const unsigned char> Bytes(const unsigned char* data, uint64_t size) {
  return {data, static_cast<size_t>(size)};
}

gdi::HBitmap Decode(std::span<const unsigned char> bytes) {
  return gdi::LoadImageFromMemory(bytes.data(), bytes.size());
}
}  // namespace

std::span<const unsigned char> TitleBmp() {
  return Bytes(quillon_title_bmp, quillon_title_bmp_size);
}
std::span<const unsigned char> LifeBmp() { return Bytes(quillon_life_bmp, quillon_life_bmp_size); }
std::span<const unsigned char> DialogBmp() {
  return Bytes(quillon_dialog_bmp, quillon_dialog_bmp_size);
}
std::span<const unsigned char> IconBmp() { return Bytes(quillon_icon_bmp, quillon_icon_bmp_size); }

void LoadEmbeddedPictures(game::Game& g) {
  ShellState& sh = g.shell;
  // The title's handle stands for all four: once it is set, further calls do nothing; while it is
  // null, a call decodes the whole set.
  if (sh.TitlePicture == gdi::kNullHandle) {
    sh.TitlePicture = Decode(TitleBmp());
    sh.LifePicture = Decode(LifeBmp());
    sh.DialogPicture = Decode(DialogBmp());
    sh.IconPicture = Decode(IconBmp());
  }
}

}  // namespace shell
