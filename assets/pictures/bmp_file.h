#pragma once
// Our BMP writer: 24-bit, uncompressed, rows bottom-up, each row padded to 4 bytes.

#include <filesystem>

#include "pictures/picture.h"

namespace picturegen {

// Returns false when the file cannot be written.
bool WriteBmp24(const std::filesystem::path& path, const Image& image);

}  // namespace picturegen
