#pragma once
// A bitmap folder of the running test's own, for the sheets a test writes and the game loads,
// and the colours Picture2 gives the back buffer.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "support/temp_folder.h"

namespace testsupport {

class TestBmpFolder {
 public:
  // A new folder <prefix><suite>_<test>-XXXXXX under the temporary folder; removed with all in
  // it at the end.
  explicit TestBmpFolder(const std::string& prefix);

  const std::filesystem::path& Path() const { return folder_.Path(); }
  // As the game's BmpDir takes it, with the closing '/'.
  std::string Folder() const { return folder_.Folder(); }
  // Writes a 24-bit BMP; pixels 0x00BBGGRR, row-major from the top.
  void WriteBmp(const std::string& name, int32_t w, int32_t h,
                const std::vector<gdi::ColorRef>& pixels) const;

 private:
  TempFolder folder_;
};

// Picture2: background black, text colour the window-text colour (black).
void SetPicture2Colours(gdi::Hdc dc);

}  // namespace testsupport
