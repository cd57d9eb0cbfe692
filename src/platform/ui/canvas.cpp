/*
 * Keeps the clip stack and builds outlines from one-pixel fills. Each push stores the intersection
 * with the previous top, so nested clips can only shrink, and each push or pop hands the new top
 * to ApplyClip.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

namespace ui {

void Canvas::PushClip(const PixelRect& rect) {
  clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
  ApplyClip(&clips_.back());
}

void Canvas::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip(clips_.empty() ? nullptr : &clips_.back());
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  const int32_t left = std::max(a.x, b.x);
  const int32_t top = std::max(a.y, b.y);
  const int32_t right = std::min(a.x + a.w, b.x + b.w);
  const int32_t bottom = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that merely touch count as empty, and sizes never come out negative.
  if (right <= left || bottom <= top) return PixelRect{left, top, 0, 0};
  return PixelRect{left, top, right - left, bottom - top};
}

void Canvas::Outline(const PixelRect& rect, gdi::ColorRef color) { Edge(rect, color, color); }

void Canvas::Edge(const PixelRect& rect, gdi::ColorRef topLeft, gdi::ColorRef bottomRight) {
  if (rect.w <= 0 || rect.h <= 0) return;
  Fill(PixelRect{rect.x, rect.y, rect.w, 1}, topLeft);
  Fill(PixelRect{rect.x, rect.y, 1, rect.h}, topLeft);
  // Drawn last, so the top-right and bottom-left corners take `bottomRight`.
  Fill(PixelRect{rect.x, rect.y + rect.h - 1, rect.w, 1}, bottomRight);
  Fill(PixelRect{rect.x + rect.w - 1, rect.y, 1, rect.h}, bottomRight);
}

}  // namespace ui
