/*
 * Makes and removes the folders tests work in, and copies the built bmp and se folders into one of
 * them. AssetCopy holds a TempFolder and reaches its files by paths relative to it, so the copy
 * goes when that member is destroyed.
 */
#include "support/temp_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/bmp/bmp_bytes.h"

namespace testsupport {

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

TempFolder::TempFolder(std::string_view prefix) {
  std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
  // mkdtemp replaces the six X characters in place, so pattern holds the real name only after it
  // succeeds.
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a folder like " + pattern);
  }
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // The error_code overloads keep a failed clean-up from throwing out of the destructor.
  std::error_code ignored;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

AssetCopy::AssetCopy(const std::string& builtFolder) : folder_("quillon-assets-") {
  // folder_ is already built here, so if a copy throws, its destructor still removes what was
  // copied.
  for (const char* sub : {"bmp", "se"}) {
    fs::copy(builtFolder + sub, folder_.Path() / sub, fs::copy_options::recursive);
  }
}

void AssetCopy::Remove(const std::string& relative) const {
  fs::remove_all(folder_.Path() / relative);
}

std::vector<uint8_t> AssetCopy::Read(const std::string& relative) const {
  return ReadFile(folder_.Path() / relative);
}

void AssetCopy::Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
  WriteFile(folder_.Path() / relative, bytes);
}

std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  if (!bmpbytes::WriteBytes(path, bytes)) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace testsupport
