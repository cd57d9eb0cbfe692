// Feeds the score picture's reader with arbitrary files and arbitrary pixel grids. Whatever it
// gets, it may only answer false: never crash, hang or read out of bounds.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "halloffame/score_file.h"
#include "halloffame/score_layout.h"
#include "halloffame/score_picture.h"
#include "halloffame/score_test_support.h"

namespace {

using halloffame::PixelCell;

// Reads the fuzzer's bytes from the front, then zeros.
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
  uint32_t Next32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | Next();
    return v;
  }
  size_t Left() const { return size_ - at_; }
  const uint8_t* Rest() const { return data_ + at_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

struct Run {
  Run() : g(services) { g.drawing.BmpDir = dir.Folder(); }
  halloffametest::ClockServices services;
  testsupport::TempFolder dir{"quillon-hof-"};
  game::Game g;
};

// The bytes as the whole file "tokuten.bmp".
void FuzzFile(const uint8_t* data, size_t size) {
  Run run;
  testsupport::WriteFile(run.dir.Path() / "tokuten.bmp", std::vector<uint8_t>(data, data + size));
  if (halloffame::ReadScoreBitmap(run.g)) {
    halloffame::LoadScoreFile(run.g);
  }
}

// A well-formed BMP of a chosen size and depth with the bytes as its pixels.
void FuzzPicture(Bytes& in) {
  Run run;
  const int32_t width = 236 + in.Next() % 9;
  const int32_t height = 236 + in.Next() % 9;
  halloffametest::TestPicture picture{width, height, {}};
  picture.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (uint32_t& pixel : picture.pixels) pixel = in.Left() >= 3 ? in.Next32() >> 8 : 0;
  const int32_t depth = in.Next() % 2 == 0 ? 24 : 32;
  testsupport::WriteFile(run.dir.Path() / "tokuten.bmp", halloffametest::EncodeBmp(picture, depth));
  halloffame::LoadScoreFile(run.g);
}

// Arbitrary cells: any kind, any 32-bit value, anywhere in the grid.
void FuzzGrid(Bytes& in) {
  Run run;
  auto& hof = run.g.hallOfFame;
  hof.GridWidth = hof.GridHeight = halloffame::kScoreSide;
  while (in.Left() >= 7) {
    const int32_t x = in.Next() % halloffame::kScoreSide;
    const int32_t y = in.Next() % halloffame::kScoreSide;
    const uint8_t kind = in.Next() % 4;
    const auto value = static_cast<int32_t>(in.Next32());
    hof.PixelGrid(y + 1, x + 1) = kind == 0   ? PixelCell{}
                                  : kind == 1 ? PixelCell::EndText()
                                              : PixelCell::Of(value);
  }
  halloffame::DecodeScoreGrid(run.g);
}

// A valid table written by the encoder, then damaged pixel by pixel.
void FuzzDamagedTable(Bytes& in) {
  Run run;
  auto& hof = run.g.hallOfFame;
  hof.GridWidth = hof.GridHeight = halloffame::kScoreSide;
  run.services.tick = in.Next32();
  std::string table;
  for (size_t n = in.Next() % 48; n > 0; --n) table += static_cast<char>(in.Next());
  table += ",,,";
  if (!halloffame::ScoreTableFits(table)) return;
  halloffame::EncodeScoreText(run.g, table);
  for (size_t n = in.Next() % 16; n > 0; --n) {
    const int32_t x = in.Next() % halloffame::kScoreSide;
    const int32_t y = in.Next() % halloffame::kScoreSide;
    hof.PixelGrid(y + 1, x + 1) = PixelCell::Of(static_cast<int32_t>(in.Next32() >> 8));
  }
  halloffame::DecodeScoreGrid(run.g);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size >= 2 && data[0] == 'B' && data[1] == 'M') {
    FuzzFile(data, size);
    return 0;
  }
  Bytes in(data, size);
  switch (in.Next() % 4) {
    case 0:
      FuzzFile(in.Rest(), in.Left());
      break;
    case 1:
      FuzzPicture(in);
      break;
    case 2:
      FuzzGrid(in);
      break;
    default:
      FuzzDamagedTable(in);
      break;
  }
  return 0;
}
