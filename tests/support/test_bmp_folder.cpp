/*
 * Names a bitmap folder after the running test and writes checked pixel lists into it as BMP
 * files.
 */
#include "support/test_bmp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/bmp/bmp_bytes.h"

namespace testsupport {

namespace {

// The running test's name, as a folder's name may hold it.
std::string TestName() {
  // This is null when no test is running, so a TestBmpFolder must be made within a test or its
  // fixture.
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "_" + test->name();
  std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests' names
  return name;
}

}  // namespace

TestBmpFolder::TestBmpFolder(const std::string& prefix) : folder_(prefix + TestName() + "-") {}

void TestBmpFolder::WriteBmp(const std::string& name, int32_t w, int32_t h,
                             const std::vector<gdi::ColorRef>& pixels) const {
  // The encoder's callback indexes pixels without a check, so the size is settled first. With w 4,
  // pixel (1, 2) is element 9.
  ASSERT_EQ(pixels.size(), static_cast<size_t>(w) * static_cast<size_t>(h)) << name;
  bmpbytes::BmpFormat format;
  format.width = w;
  format.height = h;
  const auto bytes = bmpbytes::EncodeBmp(format, [&](int32_t x, int32_t y) {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
  });
  ASSERT_TRUE(bmpbytes::WriteBytes(Path() / name, bytes)) << (Path() / name);
}

void SetPicture2Colours(gdi::Hdc dc) {
  gdi::SetBkColor(dc, 0);
  gdi::SetTextColor(dc, 0);
}

}  // namespace testsupport
