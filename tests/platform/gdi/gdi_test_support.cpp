/*
 * Turns short character pictures into pixels on a GDI surface and reads surfaces back in the same
 * form, so a test can compare drawings as strings. A Canvas makes a DC and a bitmap of the chosen
 * depth, selects the bitmap and undoes that in its destructor. Painting and reading go pixel by
 * pixel through the DC, with one table mapping characters to colours both ways.
 */
#include "platform/gdi/gdi_test_support.h"

#include <stdexcept>

namespace gditest {

namespace {

struct Named {
  char c;
  gdi::ColorRef color;
};
constexpr Named kPalette[] = {
    {'.', gdi::Rgb(0, 0, 0)},     {'#', gdi::Rgb(255, 255, 255)}, {'r', gdi::Rgb(255, 0, 0)},
    {'g', gdi::Rgb(0, 255, 0)},   {'b', gdi::Rgb(0, 0, 255)},     {'y', gdi::Rgb(255, 255, 0)},
    {'c', gdi::Rgb(0, 255, 255)}, {'m', gdi::Rgb(255, 0, 255)},
};

}  // namespace

// Throws for a character outside the table, so a typing slip in a picture ends the test instead of
// painting a wrong colour.
gdi::ColorRef ColorOf(char c) {
  for (const Named& n : kPalette) {
    if (n.c == c) {
      return n.color;
    }
  }
  throw std::invalid_argument(std::string("no colour for ") + c);
}

char CharOf(gdi::ColorRef color) {
  for (const Named& n : kPalette) {
    if (n.color == color) {
      return n.c;
    }
  }
  return '?';
}

Canvas::Canvas(Depth depth, int32_t w, int32_t h) : w_(w), h_(h) {
  dc_ = gdi::CreateCompatibleDC(gdi::kNullHandle);
  switch (depth) {
    case Depth::Mono:
      bitmap_ = gdi::CreateBitmap(w, h, 1, 1, nullptr);
      break;
    case Depth::Screen:
      bitmap_ = gdi::CreateCompatibleBitmap(gdi::kNullHandle, w, h);
      break;
    case Depth::Dib: {
      gdi::BitmapInfoHeader header;
      header.biWidth = w;
      header.biHeight = h;
      bitmap_ = gdi::CreateDIBSection(gdi::kNullHandle, header);
      break;
    }
  }
  original_ = gdi::SelectObject(dc_, bitmap_);
}

// The old bitmap goes back first, because DeleteObject refuses one that is still selected.
Canvas::~Canvas() {
  gdi::SelectObject(dc_, original_);
  gdi::DeleteObject(bitmap_);
  gdi::DeleteDC(dc_);
}

void Canvas::Paint(const std::string& picture) {
  int32_t x = 0;
  int32_t y = 0;
  for (char c : picture) {
    if (c == '|') {
      ++y;
      x = 0;
      continue;
    }
    gdi::SetPixel(dc_, x++, y, ColorOf(c));
  }
}

std::string Canvas::Picture() const {
  std::string out;
  for (int32_t y = 0; y < h_; ++y) {
    // Separators stand between rows only, so pixel (x, y) is at y * (w_ + 1) + x.
    if (y > 0) {
      out += '|';
    }
    for (int32_t x = 0; x < w_; ++x) {
      out += CharOf(gdi::GetPixel(dc_, x, y));
    }
  }
  return out;
}

std::vector<gdi::ColorRef> Canvas::Pixels() const {
  std::vector<gdi::ColorRef> out;
  for (int32_t y = 0; y < h_; ++y) {
    for (int32_t x = 0; x < w_; ++x) {
      out.push_back(gdi::GetPixel(dc_, x, y));
    }
  }
  return out;
}

// Takes the row by row order that Pixels gives; the list needs at least w_ * h_ entries.
void Canvas::SetPixels(const std::vector<gdi::ColorRef>& pixels) {
  for (int32_t y = 0; y < h_; ++y) {
    for (int32_t x = 0; x < w_; ++x) {
      gdi::SetPixel(dc_, x, y, pixels[static_cast<size_t>(y * w_ + x)]);
    }
  }
}

}  // namespace gditest
