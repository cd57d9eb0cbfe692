#pragma once
// Shots, lasers, snakes and hit squares. The caller selects pen and brush first where the
// routine takes none; the routines create no pens or brushes.

#include <cstdint>

#include "game/game.h"
#include "game/geometry_records.h"

namespace drawing {

// On the back buffer, centred on (x, y) rounded half to even.
void DrawCircle(game::Game& g, double x, double y, int32_t r);
void DrawSquare(gdi::Hdc hdc, int32_t x, int32_t y, int32_t r);
// Select pen into the back buffer (it stays selected) and draw.
void DrawLine(game::Game& g, int32_t x0, int32_t y0, int32_t x1, int32_t y1, gdi::HPen pen);
void DrawPolyline(game::Game& g, const game::TPoint* pts, int32_t n, gdi::HPen pen);

}  // namespace drawing
