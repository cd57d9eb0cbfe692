#pragma once
// Inside the raster layer: the objects behind the handles and the process-wide handle table.
// Not for the layers above; they use gdi.h.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>
#include <variant>
#include <vector>

#include "platform/gdi/gdi.h"

namespace gdi::detail {

constexpr ColorRef kRgbMask = 0x00FFFFFFu;
// A monochrome pixel is one byte, 0x00 (black, bit 0) or 0xFF (white, bit 1), so that the
// monochrome raster ops are plain byte loops and NOT is a bitwise complement.
constexpr uint8_t kMonoWhite = 0xFF;
constexpr uint8_t kMonoBlack = 0x00;

// Storage that starts zeroed without being written: calloc hands large blocks out as fresh zero
// pages, so a big bitmap costs memory only where something is drawn on it.
template <class T>
struct ZeroedAllocator {
  using value_type = T;
  ZeroedAllocator() = default;
  template <class U>
  explicit ZeroedAllocator(const ZeroedAllocator<U>&) {}
  T* allocate(size_t n) {
    void* p = std::calloc(n, sizeof(T));
    if (p == nullptr) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, size_t) { std::free(p); }
  // Elements made without a value keep calloc's zero.
  template <class U>
  void construct(U*) {}
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  bool operator==(const ZeroedAllocator&) const = default;
};

struct BitmapObj {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bitsPerPixel = 0;  // 1, 24 or 32
  // 24 and 32 bpp: 0x00BBGGRR, top row first, stride = width; black when made.
  std::vector<uint32_t, ZeroedAllocator<uint32_t>> color;
  // 1 bpp: kMonoBlack / kMonoWhite, top row first; black when made.
  std::vector<uint8_t, ZeroedAllocator<uint8_t>> mono;
  Hdc selectedIn = kNullHandle;
};

struct PenObj {
  int32_t style = PS_SOLID;
  int32_t width = 1;
  ColorRef color = 0;
  int32_t selections = 0;  // DCs that hold it
};

struct BrushObj {
  ColorRef color = 0;
  int32_t selections = 0;
};

struct DcObj {
  HBitmap bitmap = kNullHandle;
  HBitmap defaultBitmap = kNullHandle;  // the DC's own 1 x 1 monochrome bitmap
  HPen pen = kNullHandle;
  HBrush brush = kNullHandle;
  ColorRef bkColor = Rgb(255, 255, 255);
  ColorRef textColor = 0;
  Point position{};
};

using Object = std::variant<DcObj, BitmapObj, PenObj, BrushObj>;

// Handles are indexes into one table and are never reused, so a stale handle stays invalid.
// Index 0 is the null handle; the stock pen and brush come next and are never deleted.
struct HandleTable {
  std::vector<std::unique_ptr<Object>> slots;
  HPen stockPen = kNullHandle;
  HBrush stockBrush = kNullHandle;
};

HandleTable* NewTable();
// Inline, since every call of the layer looks its handles up here.
inline HandleTable& Table() {
  // Never destroyed, so that a handle freed during the program's own teardown stays safe.
  static HandleTable* const table = NewTable();
  return *table;
}
Handle AddObject(Object object);
void RemoveObject(Handle handle);
bool IsStock(Handle handle);

template <class T>
T* Find(Handle handle) {
  HandleTable& table = Table();
  if (handle == kNullHandle || handle >= table.slots.size() || !table.slots[handle]) {
    return nullptr;
  }
  return std::get_if<T>(table.slots[handle].get());
}

// The bitmap a DC draws on, or null for a stale DC.
BitmapObj* DcBitmap(Hdc dc);

// A view of a bitmap's pixels for the blitters; exactly one of color/mono is set.
struct Surface {
  int32_t width = 0;
  int32_t height = 0;
  uint32_t* color = nullptr;
  uint8_t* mono = nullptr;
};
Surface View(BitmapObj& bitmap);

// How a colour lands on a monochrome surface when drawn (not blitted): the nearer of black and
// white.
uint8_t MonoFromColor(ColorRef color);
ColorRef ColorFromMono(uint8_t bit);

// Fills pixels [x0, x1) of row y (already clipped) with a colour, mapped for monochrome.
void FillSpan(const Surface& s, int32_t y, int32_t x0, int32_t x1, ColorRef color);
// Fills a rectangle, clipping it to the surface.
void FillRect(const Surface& s, int32_t left, int32_t top, int32_t right, int32_t bottom,
              ColorRef color);

// What a drawing call on a DC uses: its surface and the selected pen and brush.
struct Tools {
  DcObj* dc = nullptr;
  Surface surface;
  const PenObj* pen = nullptr;
  const BrushObj* brush = nullptr;
};
bool FindTools(Hdc dc, Tools& tools);
// The width a visible pen draws with (0 means one pixel); 0 for an invisible pen.
int32_t PenWidth(const PenObj& pen);

BitmapObj MakeBitmap(int32_t width, int32_t height, int32_t bitsPerPixel);

}  // namespace gdi::detail
