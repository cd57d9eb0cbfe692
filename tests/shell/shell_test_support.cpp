/*
 * Gives each test a throwaway copy of the build's bmp and se folders. The constructor finds the
 * build through QUILLON_RUNTIME_DIR and copies both folders into a fresh temporary one; Remove,
 * Read and Write then act on paths below that root, and the destructor deletes it. SolidBmp
 * supplies bytes that Write can put in place of a picture.
 */
#include "shell/shell_test_support.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/bmp/bmp_bytes.h"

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
  // mkdtemp overwrites the six X in place, so pattern holds the real folder name afterwards.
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
  // The error_code overload keeps a failed deletion from throwing out of the destructor.
  fs::remove_all(root_, ignored);
}

void AssetCopy::Remove(const std::string& relative) const { fs::remove_all(root_ / relative); }

std::vector<uint8_t> AssetCopy::Read(const std::string& relative) const {
  std::ifstream in(root_ / relative, std::ios::binary);
  // A file that cannot be opened yields an empty vector, not an error.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void AssetCopy::Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
  std::ofstream out(root_ / relative, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> SolidBmp(int32_t width, int32_t height, uint32_t colour) {
  bmpbytes::BmpFormat format;
  format.width = width;
  format.height = height;
  return bmpbytes::EncodeBmp(format, [colour](int32_t, int32_t) { return colour; });
}

}  // namespace shell_test
