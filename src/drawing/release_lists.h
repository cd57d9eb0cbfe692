#pragma once
// Surfaces, pens and brushes made through these routines are recorded on the release lists and
// freed only at exit, so nothing in a frame creates or frees a handle.

#include <cstdint>
#include <string>

#include "game/game.h"

namespace drawing {

// A new w x h surface in the screen's format, black. Fractional sizes round half to even.
gdi::Hdc CreateBufferDC(game::Game& g, double w, double h);
// The picture fileName from the bitmap folder at its own size; a missing picture leaves the
// DC's default 1 x 1 monochrome bitmap (and a null entry on the list).
gdi::Hdc LoadBitmapDC(game::Game& g, const std::string& fileName);
gdi::HPen CreatePenTracked(game::Game& g, int32_t style, int32_t width, gdi::ColorRef colour);
gdi::HBrush CreateBrushTracked(game::Game& g, gdi::ColorRef colour);
void DeleteAllDCs(game::Game& g);
void DeleteAllGdiObjects(game::Game& g);

}  // namespace drawing
