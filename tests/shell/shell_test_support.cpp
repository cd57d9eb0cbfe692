#include "shell/shell_test_support.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace shell_test {

namespace fs = std::filesystem;

std::string RuntimeDir() {
  const char* dir = std::getenv("QUILLON_RUNTIME_DIR");
  if (dir == nullptr || *dir == '\0') {
    throw std::runtime_error("QUILLON_RUNTIME_DIR is not set");
  }
  std::string folder = dir;
  if (folder.back() != '/') {
    folder += '/';
  }
  return folder;
}

AssetCopy::AssetCopy() {
  std::string pattern = (fs::temp_directory_path() / "quillon-shell-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary folder");
  }
  root_ = pattern;
  for (const char* sub : {"bmp", "se"}) {
    fs::copy(RuntimeDir() + sub, root_ / sub, fs::copy_options::recursive);
  }
}

AssetCopy::~AssetCopy() {
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

void AssetCopy::Remove(const std::string& relative) const { fs::remove_all(root_ / relative); }

std::vector<uint8_t> AssetCopy::Read(const std::string& relative) const {
  std::ifstream in(root_ / relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void AssetCopy::Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
  std::ofstream out(root_ / relative, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> SolidBmp(int32_t width, int32_t height, uint32_t colour) {
  const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
  const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(height);
  std::vector<uint8_t> file(54 + pixelBytes, 0);
  const auto put = [&file](size_t at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      file[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
    }
  };
  file[0] = 'B';
  file[1] = 'M';
  put(2, 54 + pixelBytes, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<uint32_t>(width), 4);
  put(22, static_cast<uint32_t>(height), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  for (uint32_t y = 0; y < static_cast<uint32_t>(height); ++y) {
    for (uint32_t x = 0; x < static_cast<uint32_t>(width); ++x) {
      const size_t at = 54 + y * rowBytes + x * 3;
      file[at] = static_cast<uint8_t>(colour >> 16);
      file[at + 1] = static_cast<uint8_t>(colour >> 8);
      file[at + 2] = static_cast<uint8_t>(colour);
    }
  }
  return file;
}

}  // namespace shell_test
