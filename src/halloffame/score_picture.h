#pragma once
// Moving the score picture's pixels between the file "tokuten.bmp" and the pixel grid.

#include <cstdint>
#include <string>

#include "game/game.h"

namespace halloffame {

// BmpDir followed by "tokuten.bmp".
std::string ScorePicturePath(const game::Game& g);

// True when the score picture exists, measures 240 x 240 and its pixels are in the grid; the
// grid is left as it was otherwise.
bool ReadScoreBitmap(game::Game& g);
// The size test of a picture file; on acceptance GridWidth and GridHeight become 240.
TBitmapSizeInfo GetBitmapSize(game::Game& g, const std::string& path);
// Copies every pixel of the GridWidth x GridHeight area into the grid; false (grid untouched)
// when the file does not load as a bitmap.
bool LoadBitmapPixels(game::Game& g, const std::string& path);
// Writes the grid over the score picture; false when it could not be written, and then the
// old file is left as it was and `why`, when given, says why.
bool WriteScoreBitmap(game::Game& g, std::string* why = nullptr);
// Paints the grid into a new 24-bit picture and writes it to `path` as an uncompressed BMP,
// bottom row first. The new picture takes the old one's place only once it is complete on disk,
// but where the old file can only be written in place (ReplaceFileContents).
bool SaveBitmapFile(game::Game& g, const std::string& path, std::string* why = nullptr);
// Sets every pixel of the picture in ScoreBitmapDC from its cell.
void PaintPixelGrid(game::Game& g);

// The picture-loading service's measure: a picture's size in HIMETRIC (hundredths of a
// millimetre) at 96 pixels per inch. False when the file is missing or is no picture.
bool MeasurePictureHimetric(const std::string& path, int64_t& width, int64_t& height);

}  // namespace halloffame
