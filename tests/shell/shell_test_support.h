#pragma once
// A private copy of the game's runtime folders (bmp/ and se/ from the build), so that a test
// can take files away or watch the score picture being written without touching the build.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game.h"

namespace shell_test {

// The build folder that holds the generated bmp/ and se/, ending with '/'.
std::string RuntimeDir();

class AssetCopy {
 public:
  AssetCopy();
  ~AssetCopy();
  AssetCopy(const AssetCopy&) = delete;
  AssetCopy& operator=(const AssetCopy&) = delete;

  // The copy's program folder, ending with '/'.
  std::string Folder() const { return root_.string() + "/"; }
  std::string PathOf(const std::string& relative) const { return Folder() + relative; }
  void Remove(const std::string& relative) const;
  std::vector<uint8_t> Read(const std::string& relative) const;
  void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const;

 private:
  std::filesystem::path root_;
};

// A 24-bit BMP of the given size, all one colour.
std::vector<uint8_t> SolidBmp(int32_t width, int32_t height, uint32_t colour);

}  // namespace shell_test
