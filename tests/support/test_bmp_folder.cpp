/*
 * Makes a folder on disk for the running test; the constructor settles its path, which the bitmap
 * writer and the destructor then use.
 */
#include "support/test_bmp_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "platform/bmp/bmp_bytes.h"

namespace testsupport {

TestBmpFolder::TestBmpFolder(const std::string& prefix) {
  // Null outside a running test, so the object must be made inside one.
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = prefix + test->test_suite_name() + "_" + test->name();
  std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests' names
  // Unique, so that the same test run at once from two build folders keeps its own sheets.
  std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
  // mkdtemp overwrites the six X's in place, so pattern holds the real path afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a folder like " + pattern);
  }
  path_ = pattern;
}

TestBmpFolder::~TestBmpFolder() {
  // With an error code passed, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TestBmpFolder::WriteBmp(const std::string& name, int32_t w, int32_t h,
                             const std::vector<gdi::ColorRef>& pixels) const {
  // A failed ASSERT leaves only this method; the calling test goes on.
  ASSERT_EQ(pixels.size(), static_cast<size_t>(w) * static_cast<size_t>(h)) << name;
  bmpbytes::BmpFormat format;
  format.width = w;
  format.height = h;
  // Pixel (1, 2) of a sheet 4 wide is element 2 * 4 + 1 = 9.
  const auto bytes = bmpbytes::EncodeBmp(format, [&](int32_t x, int32_t y) {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
  });
  ASSERT_TRUE(bmpbytes::WriteBytes(path_ / name, bytes)) << (path_ / name);
}

void SetPicture2Colours(gdi::Hdc dc) {
  gdi::SetBkColor(dc, 0);
  gdi::SetTextColor(dc, 0);
}

}  // namespace testsupport
