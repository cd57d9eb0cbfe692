#pragma once
// Folders of a test's own: a fresh temporary folder, removed with all in it at the end, and a
// private copy of the built program's bmp/ and se/, from which a test may take files away and in
// which the score picture may be rewritten while the build's own stays as built.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// The build folder that holds the generated bmp/ and se/ (QUILLON_RUNTIME_DIR), ending with '/'.
std::string RuntimeDir();

class TempFolder {
 public:
  // <temporary folder>/<prefix>XXXXXX, never one that exists, so that the same test run at once
  // from two build folders keeps its own.
  explicit TempFolder(std::string_view prefix);
  // Removes it even where a test took its owner's rights away.
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // With the closing '/', as the game's folders are given.
  std::string Folder() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

class AssetCopy {
 public:
  // A copy of builtFolder's bmp/ and se/ (builtFolder ending with '/').
  explicit AssetCopy(const std::string& builtFolder = RuntimeDir());

  // The copy's program folder, ending with '/'.
  std::string Folder() const { return folder_.Folder(); }
  std::string PathOf(const std::string& relative) const { return Folder() + relative; }
  void Remove(const std::string& relative) const;
  std::vector<uint8_t> Read(const std::string& relative) const;
  void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const;

 private:
  TempFolder folder_;
};

// A whole file's bytes; empty when it cannot be read.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path);
// Writes the bytes as the whole file; throws when it cannot.
void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace testsupport
