#include "halloffame/score_test_support.h"

#include <unistd.h>

#include <fstream>
#include <map>
#include <random>
#include <stdexcept>

namespace hof_test {

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint32_t>(b.at(at)) | (static_cast<uint32_t>(b.at(at + 1)) << 8) |
         (static_cast<uint32_t>(b.at(at + 2)) << 16) | (static_cast<uint32_t>(b.at(at + 3)) << 24);
}

}  // namespace

bool ClockServices::FileExists(const std::string& path) {
  return std::filesystem::is_regular_file(path);
}

TestPicture MakePicture(int32_t width, int32_t height, uint32_t seed) {
  TestPicture picture{width, height, {}};
  std::mt19937 random(seed);
  picture.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (uint32_t& pixel : picture.pixels) {
    pixel = random() & 0xFFFFFFu;
  }
  return picture;
}

std::vector<uint8_t> EncodeBmp(const TestPicture& picture, int32_t bitsPerPixel) {
  std::vector<uint32_t> palette;
  std::map<uint32_t, uint8_t> index;
  if (bitsPerPixel == 8) {
    for (uint32_t pixel : picture.pixels) {
      if (index.emplace(pixel, static_cast<uint8_t>(palette.size())).second) {
        palette.push_back(pixel);
        if (palette.size() > 256) throw std::invalid_argument("too many colours for 8 bits");
      }
    }
  }
  const auto bpp = static_cast<size_t>(bitsPerPixel);
  const size_t rowBytes = (static_cast<size_t>(picture.width) * bpp + 31) / 32 * 4;
  const size_t paletteBytes = palette.size() * 4;
  const size_t offset = 54 + paletteBytes;
  const size_t imageBytes = rowBytes * static_cast<size_t>(picture.height);
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, static_cast<uint32_t>(offset + imageBytes));
  Put32(out, 0);
  Put32(out, static_cast<uint32_t>(offset));
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(picture.width));
  Put32(out, static_cast<uint32_t>(picture.height));
  Put16(out, 1);
  Put16(out, static_cast<uint32_t>(bitsPerPixel));
  Put32(out, 0);
  Put32(out, static_cast<uint32_t>(imageBytes));
  Put32(out, 3780);
  Put32(out, 3780);
  Put32(out, static_cast<uint32_t>(palette.size()));
  Put32(out, 0);
  for (uint32_t colour : palette) {
    out.push_back(static_cast<uint8_t>((colour >> 16) & 0xFF));
    out.push_back(static_cast<uint8_t>((colour >> 8) & 0xFF));
    out.push_back(static_cast<uint8_t>(colour & 0xFF));
    out.push_back(0);
  }
  for (int32_t y = picture.height - 1; y >= 0; --y) {
    std::vector<uint8_t> row;
    for (int32_t x = 0; x < picture.width; ++x) {
      const uint32_t c =
          picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) +
                         static_cast<size_t>(x)];
      if (bitsPerPixel == 8) {
        row.push_back(index.at(c));
        continue;
      }
      row.push_back(static_cast<uint8_t>((c >> 16) & 0xFF));
      row.push_back(static_cast<uint8_t>((c >> 8) & 0xFF));
      row.push_back(static_cast<uint8_t>(c & 0xFF));
      if (bitsPerPixel == 32) row.push_back(0);
    }
    row.resize(rowBytes, 0);
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TestPicture DecodeBmp24(const std::vector<uint8_t>& bytes) {
  TestPicture picture;
  picture.width = static_cast<int32_t>(Get32(bytes, 18));
  picture.height = static_cast<int32_t>(Get32(bytes, 22));
  const size_t offset = Get32(bytes, 10);
  const size_t rowBytes = (static_cast<size_t>(picture.width) * 24 + 31) / 32 * 4;
  picture.pixels.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
  for (int32_t y = 0; y < picture.height; ++y) {
    const size_t row = offset + static_cast<size_t>(picture.height - 1 - y) * rowBytes;
    for (int32_t x = 0; x < picture.width; ++x) {
      const size_t at = row + static_cast<size_t>(x) * 3;
      picture.At(x, y) = static_cast<uint32_t>(bytes.at(at + 2)) |
                         (static_cast<uint32_t>(bytes.at(at + 1)) << 8) |
                         (static_cast<uint32_t>(bytes.at(at)) << 16);
    }
  }
  return picture;
}

TempBmpDir::TempBmpDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quillon-hof-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempBmpDir::~TempBmpDir() {
  std::error_code ignored;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace hof_test
