#pragma once
// Our own small raster layer: memory device contexts, bitmaps, pens and brushes behind 32-bit
// handles, with the blits, shapes and pixel access the game draws with. Colours at this
// interface are 0x00BBGGRR (red in the low byte). Knows nothing of the game.
//
// Handles live in one process-wide table; handle 0 is the null handle. Every call with a null
// or stale handle fails harmlessly (returns 0/false, draws nothing).

#include <cstddef>
#include <cstdint>
#include <string>

namespace gdi {

using Handle = uint32_t;
using Hdc = Handle;      // a device context
using HGdiObj = Handle;  // a bitmap, pen or brush
using HBitmap = Handle;
using HPen = Handle;
using HBrush = Handle;
using ColorRef = uint32_t;

constexpr Handle kNullHandle = 0;
constexpr ColorRef kClrInvalid = 0xFFFFFFFFu;  // GetPixel outside the bitmap, SetBkColor failure

constexpr ColorRef Rgb(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<ColorRef>(r) | (static_cast<ColorRef>(g) << 8) |
         (static_cast<ColorRef>(b) << 16);
}

// Raster operations of BitBlt / PatBlt.
enum RasterOp : uint32_t {
  SRCCOPY = 0x00CC0020,
  NOTSRCCOPY = 0x00330008,
  SRCAND = 0x008800C6,
  SRCPAINT = 0x00EE0086,
  BLACKNESS = 0x00000042,
  WHITENESS = 0x00FF0062,
};

// Pen styles.
constexpr int32_t PS_SOLID = 0;
constexpr int32_t PS_NULL = 5;

// A point with the layout of the desktop's POINT: X then Y, 32 bits each.
struct Point {
  int32_t X = 0;
  int32_t Y = 0;
};

// AlphaBlend's blend function packed as the desktop packs it: BlendOp in bits 0-7, BlendFlags
// in 8-15, SourceConstantAlpha in 16-23, AlphaFormat in 24-31.
constexpr uint32_t kAcSrcOver = 0;
constexpr uint32_t BlendFunction(uint8_t sourceConstantAlpha) {
  return kAcSrcOver | (static_cast<uint32_t>(sourceConstantAlpha) << 16);
}

// The 40-byte information header of a device-independent bitmap, fields as in the BMP format.
struct BitmapInfoHeader {
  uint32_t biSize = 40;
  int32_t biWidth = 0;
  int32_t biHeight = 0;  // positive: rows bottom-up
  uint16_t biPlanes = 1;
  uint16_t biBitCount = 24;
  uint32_t biCompression = 0;
  uint32_t biSizeImage = 0;
  int32_t biXPelsPerMeter = 0;
  int32_t biYPelsPerMeter = 0;
  uint32_t biClrUsed = 0;
  uint32_t biClrImportant = 0;
};

// ---- Device contexts and objects -------------------------------------------------------------

// A new memory DC holding a 1 x 1 monochrome bitmap; background white, text colour black, no
// pen drawn (a black 1 px solid pen), a white brush. `reference` may be 0 (the screen).
Hdc CreateCompatibleDC(Hdc reference);
// A bitmap in the screen format (32 bits per pixel), all black. w or h <= 0 fails.
HBitmap CreateCompatibleBitmap(Hdc reference, int32_t w, int32_t h);
// A bitmap of 1 bit per pixel (planes 1, bitsPerPixel 1 only); bits may be null (all 0).
HBitmap CreateBitmap(int32_t w, int32_t h, uint32_t planes, uint32_t bitsPerPixel,
                     const void* bits);
// A 24-bit device-independent bitmap from the header; starts black. Pixels read back through
// GetDIBits exactly as set.
HBitmap CreateDIBSection(Hdc reference, const BitmapInfoHeader& header);
// Selects a bitmap, pen or brush; returns the object of the same kind selected before, or 0 on
// failure (a bitmap already selected into another DC cannot be selected).
HGdiObj SelectObject(Hdc dc, HGdiObj object);
bool DeleteDC(Hdc dc);
// Fails (false) for a null handle, a handle deleted before, or an object still selected.
bool DeleteObject(HGdiObj object);
ColorRef SetBkColor(Hdc dc, ColorRef color);  // returns the old colour
ColorRef GetBkColor(Hdc dc);
ColorRef SetTextColor(Hdc dc, ColorRef color);  // returns the old colour
ColorRef GetTextColor(Hdc dc);

HPen CreatePen(int32_t style, int32_t width, ColorRef color);
HBrush CreateSolidBrush(ColorRef color);

// ---- Blits ----------------------------------------------------------------------------------

// Clipped to both bitmaps. Colour -> monochrome: a source pixel equal to the source DC's
// background colour becomes 1, all others 0. Monochrome -> colour: 1 becomes the destination
// DC's background colour, 0 its text colour. BLACKNESS ignores the source.
bool BitBlt(Hdc dest, int32_t x, int32_t y, int32_t w, int32_t h, Hdc src, int32_t sx, int32_t sy,
            uint32_t rop);
bool PatBlt(Hdc dest, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t rop);
// Constant source alpha only (see BlendFunction); source and destination are two different
// colour bitmaps, and the source rectangle lies within the source (else false). A destination
// of another size than the source stretches it, each pixel taking the source pixel under its
// centre.
bool AlphaBlend(Hdc dest, int32_t x, int32_t y, int32_t w, int32_t h, Hdc src, int32_t sx,
                int32_t sy, int32_t sw, int32_t sh, uint32_t blendFunction);

// ---- Shapes (right and bottom edges excluded; outline with the pen, fill with the brush) ------
// A wide pen's outline lies inside the box. On a monochrome bitmap a colour draws as the nearer
// of black and white.

bool Ellipse(Hdc dc, int32_t left, int32_t top, int32_t right, int32_t bottom);
bool Rectangle(Hdc dc, int32_t left, int32_t top, int32_t right, int32_t bottom);
bool MoveToEx(Hdc dc, int32_t x, int32_t y, Point* previous);
bool LineTo(Hdc dc, int32_t x, int32_t y);  // wide pens draw round ends
bool Polyline(Hdc dc, const Point* points, int32_t count);

// ---- Pixels ---------------------------------------------------------------------------------

ColorRef GetPixel(Hdc dc, int32_t x, int32_t y);
ColorRef SetPixel(Hdc dc, int32_t x, int32_t y, ColorRef color);
// Copies lines [start, start + count) of the bitmap selected in dc, bottom-up, as 24-bit rows
// (blue, green, red; rows padded to 4 bytes) into `bits`. Returns the number of lines copied.
int32_t GetDIBits(Hdc dc, HBitmap bitmap, uint32_t start, uint32_t count, void* bits,
                  BitmapInfoHeader& header);

// ---- Files ----------------------------------------------------------------------------------

// A BMP file (any depth SDL's reader takes) as a screen-format bitmap at its own size; null
// when the file is missing or is not a BMP.
HBitmap LoadImageFromFile(const std::string& path);
// The same for a BMP file held in memory (the pictures the program carries inside itself).
HBitmap LoadImageFromMemory(const void* data, size_t size);

// ---- Inspection for the layers above (presentation, tests) ----------------------------------

struct BitmapInfo {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bitsPerPixel = 0;  // 1, 24 or 32
};
// The bitmap currently selected into dc (its 1 x 1 default when none was selected).
HBitmap GetCurrentBitmap(Hdc dc);
bool GetBitmapInfo(HBitmap bitmap, BitmapInfo& info);
// The pixels of a 32 bpp bitmap, row-major from the top, each 0x00BBGGRR, `stride` pixels per
// row; null for other depths. For presenting a picture box and for tests.
const uint32_t* GetBitmapPixels32(HBitmap bitmap, int32_t& stride);
HGdiObj GetCurrentObject(Hdc dc, int32_t kind);  // kind: 1 pen, 2 brush, 7 bitmap
constexpr int32_t OBJ_PEN = 1;
constexpr int32_t OBJ_BRUSH = 2;
constexpr int32_t OBJ_BITMAP = 7;
// How many live handles of each kind exist (leak tests, memory checks).
struct HandleCounts {
  int32_t dcs = 0;
  int32_t bitmaps = 0;
  int32_t pens = 0;
  int32_t brushes = 0;
};
HandleCounts CountLiveHandles();

}  // namespace gdi
