#pragma once
// State of the hall of fame: the score table, the pixel grid of the score picture with the
// working storage of its codec, and the winner's name dialog.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"

namespace ui {
class Form;
class TextBox;
class Label;
class CommandButton;
}  // namespace ui

namespace halloffame {

// Room of the pixel grid; only the first GridHeight rows and GridWidth columns are used.
constexpr int32_t kGridRows = 640;
constexpr int32_t kGridCols = 640;

// One cell of the grid: nothing, a colour value (0x00BBGGRR), or the end text "FIN" that
// closes the data stream (the only text the writer ever stores; it is painted pure white).
enum class CellKind : uint8_t { Nothing, Color, Text };

struct PixelCell {
  CellKind kind = CellKind::Nothing;
  int32_t color = 0;

  static PixelCell Of(int32_t colorValue) { return {CellKind::Color, colorValue}; }
  static PixelCell EndText() { return {CellKind::Text, 0}; }
  bool operator==(const PixelCell&) const = default;
};

// The grid as rows and columns from 1. The cells are allocated once, at the first use, and
// emptied in place afterwards.
class CellGrid {
 public:
  PixelCell& operator()(int32_t row, int32_t col) {
    Allocate();
    return cells_[Index(row, col)];
  }
  PixelCell At(int32_t row, int32_t col) const {
    return cells_.empty() ? PixelCell{} : cells_[Index(row, col)];
  }
  // Every cell back to nothing.
  void Empty() {
    if (!cells_.empty()) {
      cells_.assign(cells_.size(), PixelCell{});
    }
  }
  static bool Contains(int32_t row, int32_t col) {
    return row >= 1 && row <= kGridRows && col >= 1 && col <= kGridCols;
  }

 private:
  void Allocate() {
    if (cells_.empty()) {
      cells_.resize(static_cast<size_t>(kGridRows) * static_cast<size_t>(kGridCols));
    }
  }
  static size_t Index(int32_t row, int32_t col) {
    return static_cast<size_t>(row - 1) * static_cast<size_t>(kGridCols) +
           static_cast<size_t>(col - 1);
  }
  std::vector<PixelCell> cells_;
};

// The size test's result.
struct TBitmapSizeInfo {
  int32_t Width = 0;
  int32_t Height = 0;
  std::string ErrorText;
};

struct HallOfFameState {
  // Index 0: the high score as decimal text; 1 to 3: the last three winners, newest first.
  std::vector<std::string> ScoreData{"0", "", "", ""};

  // The score picture's pixels between a read and the end of a load or save.
  CellGrid PixelGrid;
  int32_t GridWidth = 0;
  int32_t GridHeight = 0;
  // Holds the picture while it is written; lives only inside one save.
  gdi::Hdc ScoreBitmapDC = gdi::kNullHandle;

  // The code of each hexadecimal digit: (0) "0000", (15) "1111", the rest drawn at each save.
  std::array<std::string, 16> NibbleCodes{};
  // Working storage of one save or load. CharLengthCodes and CharHexLengths hold entry i at
  // index i - 1.
  std::vector<std::string> NibbleCodeArray;
  std::vector<std::string> CharLengthCodes;
  std::vector<int32_t> CharHexLengths;

  // The winner's name dialog and its controls; null until the dialog is made.
  ui::Form* U2 = nullptr;
  ui::Label* Label1 = nullptr;
  ui::TextBox* Text1 = nullptr;
  ui::CommandButton* Command1 = nullptr;
};

}  // namespace halloffame
