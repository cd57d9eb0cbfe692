// The handle table and the pixel helpers every part of the layer shares.

#include <algorithm>
#include <cstring>

#include "platform/gdi/objects.h"

namespace gdi::detail {

// The push order fixes the handles: the empty slot takes index 0, the pen 1 and the brush 2, which
// the two literal assignments rely on. Another push placed among these would shift them.
HandleTable* NewTable() {
  auto* table = new HandleTable;
  table->slots.emplace_back();  // the null handle
  table->slots.push_back(std::make_unique<Object>(PenObj{PS_SOLID, 1, 0, 0}));
  table->stockPen = 1;
  table->slots.push_back(std::make_unique<Object>(BrushObj{Rgb(255, 255, 255), 0}));
  table->stockBrush = 2;
  return table;
}

// The handle is the index of the slot just appended, so the first object added to a new table gets
// 3. Each object has its own heap allocation, so pointers from Find stay valid when the vector
// grows.
Handle AddObject(Object object) {
  HandleTable& table = Table();
  table.slots.push_back(std::make_unique<Object>(std::move(object)));
  return static_cast<Handle>(table.slots.size() - 1);
}

void RemoveObject(Handle handle) {
  HandleTable& table = Table();
  if (handle != kNullHandle && handle < table.slots.size()) {
    // The slot is emptied, not erased, because erasing would shift every later handle by one.
    table.slots[handle].reset();
  }
}

bool IsStock(Handle handle) {
  const HandleTable& table = Table();
  return handle == table.stockPen || handle == table.stockBrush;
}

BitmapObj* DcBitmap(Hdc dc) {
  DcObj* d = Find<DcObj>(dc);
  return d == nullptr ? nullptr : Find<BitmapObj>(d->bitmap);
}

// The view borrows the bitmap's storage, so it must not outlive the object or a resize of its
// vectors.
Surface View(BitmapObj& bitmap) {
  Surface s;
  s.width = bitmap.width;
  s.height = bitmap.height;
  if (bitmap.bitsPerPixel == 1) {
    s.mono = bitmap.mono.data();
  } else {
    s.color = bitmap.color.data();
  }
  return s;
}

uint8_t MonoFromColor(ColorRef color) {
  const uint32_t sum = (color & 0xFFu) + ((color >> 8) & 0xFFu) + ((color >> 16) & 0xFFu);
  // The channels sum to at most 765, so 383 is the first value above half: 0x808080 gives 384 and
  // turns white, 0x7F7F7F gives 381 and turns black.
  return sum >= 383 ? kMonoWhite : kMonoBlack;
}

ColorRef ColorFromMono(uint8_t bit) { return bit != 0 ? Rgb(255, 255, 255) : 0u; }

void FillSpan(const Surface& s, int32_t y, int32_t x0, int32_t x1, ColorRef color) {
  // Besides skipping empty spans, this keeps a negative length from becoming a huge size_t in
  // memset.
  if (x1 <= x0) {
    return;
  }
  const size_t row = static_cast<size_t>(y) * static_cast<size_t>(s.width);
  if (s.color != nullptr) {
    std::fill(s.color + row + x0, s.color + row + x1, color & kRgbMask);
  } else {
    std::memset(s.mono + row + x0, MonoFromColor(color), static_cast<size_t>(x1 - x0));
  }
}

void FillRect(const Surface& s, int32_t left, int32_t top, int32_t right, int32_t bottom,
              ColorRef color) {
  // Clipping can leave left beyond right, as with left 10 on a surface 8 wide; FillSpan then draws
  // nothing.
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, s.width);
  bottom = std::min(bottom, s.height);
  for (int32_t y = top; y < bottom; ++y) {
    FillSpan(s, y, left, right, color);
  }
}

bool FindTools(Hdc dc, Tools& tools) {
  DcObj* d = Find<DcObj>(dc);
  BitmapObj* bitmap = d == nullptr ? nullptr : Find<BitmapObj>(d->bitmap);
  const PenObj* pen = d == nullptr ? nullptr : Find<PenObj>(d->pen);
  const BrushObj* brush = d == nullptr ? nullptr : Find<BrushObj>(d->brush);
  if (bitmap == nullptr || pen == nullptr || brush == nullptr) {
    return false;
  }
  // Written only once all lookups succeed, so a failed call leaves the caller's tools unchanged.
  tools = {d, View(*bitmap), pen, brush};
  return true;
}

int32_t PenWidth(const PenObj& pen) {
  if (pen.style == PS_NULL) {
    return 0;
  }
  return pen.width < 1 ? 1 : pen.width;
}

// Both sizes must not be negative, since the casts would turn them into huge counts. The result
// has no handle until it goes through AddObject.
BitmapObj MakeBitmap(int32_t width, int32_t height, int32_t bitsPerPixel) {
  BitmapObj b;
  b.width = width;
  b.height = height;
  b.bitsPerPixel = bitsPerPixel;
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  static_assert(kMonoBlack == 0, "fresh monochrome storage is zero, so black");
  if (bitsPerPixel == 1) {
    b.mono.resize(count);
  } else {
    b.color.resize(count);
  }
  return b;
}

}  // namespace gdi::detail

namespace gdi {

HandleCounts CountLiveHandles() {
  HandleCounts counts;
  const detail::HandleTable& table = detail::Table();
  for (size_t i = 0; i < table.slots.size(); ++i) {
    const auto& slot = table.slots[i];
    if (!slot || detail::IsStock(static_cast<Handle>(i))) {
      continue;
    }
    if (std::holds_alternative<detail::DcObj>(*slot)) {
      ++counts.dcs;
    } else if (std::holds_alternative<detail::BitmapObj>(*slot)) {
      ++counts.bitmaps;
    } else if (std::holds_alternative<detail::PenObj>(*slot)) {
      ++counts.pens;
    } else {
      // Brushes are what remains of the four variant alternatives; a fifth kind would be counted
      // here unless it gets its own branch.
      ++counts.brushes;
    }
  }
  return counts;
}

}  // namespace gdi
