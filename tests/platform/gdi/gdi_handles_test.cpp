// Handle lifetimes: what a new DC holds, what SelectObject hands back, and when deletion fails.

#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"

namespace {

using namespace gdi;

// The test creates no bitmap, so the one measured here came with the DC. The second DeleteDC gets
// a handle already gone and must say so by returning false.
TEST(GdiHandles, NewDcHoldsOneByOneMonochromeBitmapWhiteBackgroundBlackText) {
  const Hdc dc = CreateCompatibleDC(kNullHandle);
  ASSERT_NE(dc, kNullHandle);
  BitmapInfo info;
  ASSERT_TRUE(GetBitmapInfo(GetCurrentBitmap(dc), info));
  EXPECT_EQ(info.width, 1);
  EXPECT_EQ(info.height, 1);
  EXPECT_EQ(info.bitsPerPixel, 1);
  EXPECT_EQ(GetBkColor(dc), Rgb(255, 255, 255));
  EXPECT_EQ(GetTextColor(dc), 0u);
  EXPECT_NE(GetCurrentObject(dc, OBJ_PEN), kNullHandle);
  EXPECT_NE(GetCurrentObject(dc, OBJ_BRUSH), kNullHandle);
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_FALSE(DeleteDC(dc));
}

TEST(GdiHandles, CreatedBitmapsHaveTheirDepthAndStartBlack) {
  const HBitmap screen = CreateCompatibleBitmap(kNullHandle, 3, 2);
  const HBitmap mono = CreateBitmap(3, 2, 1, 1, nullptr);
  // The bit count is not set here, so the 24 expected for the section is the default of
  // BitmapInfoHeader.
  BitmapInfoHeader header;
  header.biWidth = 3;
  header.biHeight = 2;
  const HBitmap dib = CreateDIBSection(kNullHandle, header);
  struct Case {
    HBitmap bitmap;
    int32_t bpp;
  };
  for (const Case& c : {Case{screen, 32}, Case{mono, 1}, Case{dib, 24}}) {
    BitmapInfo info;
    ASSERT_TRUE(GetBitmapInfo(c.bitmap, info));
    EXPECT_EQ(info.bitsPerPixel, c.bpp);
    EXPECT_EQ(info.width, 3);
    EXPECT_EQ(info.height, 2);
    // Reading through GetPixel needs the bitmap in a DC, and that DC has to go before DeleteObject
    // can succeed.
    const Hdc dc = CreateCompatibleDC(kNullHandle);
    SelectObject(dc, c.bitmap);
    for (int32_t y = 0; y < 2; ++y) {
      for (int32_t x = 0; x < 3; ++x) {
        EXPECT_EQ(GetPixel(dc, x, y), 0u);
      }
    }
    DeleteDC(dc);
    EXPECT_TRUE(DeleteObject(c.bitmap));
  }
}

TEST(GdiHandles, BadSizesAndFormatsAreRefused) {
  EXPECT_EQ(CreateCompatibleBitmap(kNullHandle, 0, 5), kNullHandle);
  EXPECT_EQ(CreateCompatibleBitmap(kNullHandle, 5, -1), kNullHandle);
  // Each side alone is a positive int32_t, but together they ask for 2^40 pixels, past what 32
  // bits can count.
  EXPECT_EQ(CreateCompatibleBitmap(kNullHandle, 1 << 20, 1 << 20), kNullHandle);
  EXPECT_EQ(CreateBitmap(4, 4, 1, 8, nullptr), kNullHandle);
  EXPECT_EQ(CreateBitmap(4, 4, 2, 1, nullptr), kNullHandle);
  BitmapInfoHeader header;
  header.biWidth = 4;
  header.biHeight = 4;
  header.biBitCount = 8;
  EXPECT_EQ(CreateDIBSection(kNullHandle, header), kNullHandle);
  EXPECT_EQ(CreatePen(2, 1, 0), kNullHandle);
}

// One call serves bitmaps, pens and brushes: the kind of the handle decides which slot of the DC
// changes, and the result is the handle that was in that slot.
TEST(GdiHandles, SelectObjectReturnsThePreviousObjectOfTheSameKind) {
  const Hdc dc = CreateCompatibleDC(kNullHandle);
  const HBitmap original = GetCurrentBitmap(dc);
  const HBitmap a = CreateCompatibleBitmap(kNullHandle, 2, 2);
  const HBitmap b = CreateCompatibleBitmap(kNullHandle, 2, 2);
  const HPen originalPen = GetCurrentObject(dc, OBJ_PEN);
  const HPen pen = CreatePen(PS_SOLID, 5, Rgb(255, 0, 0));
  const HBrush brush = CreateSolidBrush(Rgb(1, 2, 3));

  EXPECT_EQ(SelectObject(dc, a), original);
  EXPECT_EQ(SelectObject(dc, b), a);
  EXPECT_EQ(SelectObject(dc, pen), originalPen);
  EXPECT_EQ(GetCurrentBitmap(dc), b);  // a pen leaves the bitmap alone
  EXPECT_EQ(SelectObject(dc, pen), pen);
  EXPECT_NE(SelectObject(dc, brush), kNullHandle);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
  // Each of these three calls lacks either a DC or an object that can be selected, so it returns
  // null. b stays selected, as the last exchange shows.
  EXPECT_EQ(SelectObject(dc, kNullHandle), kNullHandle);
  EXPECT_EQ(SelectObject(kNullHandle, a), kNullHandle);
  EXPECT_EQ(SelectObject(dc, dc), kNullHandle);

  EXPECT_EQ(SelectObject(dc, original), b);
  // The pen and brush are still selected here; deleting the DC releases them, and the deletes
  // below can then succeed.
  DeleteDC(dc);
  EXPECT_TRUE(DeleteObject(a));
  EXPECT_TRUE(DeleteObject(b));
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(brush));
}

TEST(GdiHandles, ABitmapSitsInOneDcAtATime) {
  const Hdc first = CreateCompatibleDC(kNullHandle);
  const Hdc second = CreateCompatibleDC(kNullHandle);
  const HBitmap bitmap = CreateCompatibleBitmap(kNullHandle, 2, 2);
  ASSERT_NE(SelectObject(first, bitmap), kNullHandle);
  EXPECT_EQ(SelectObject(second, bitmap), kNullHandle);
  // The refusal must not have swapped the bitmap in all the same.
  EXPECT_NE(GetCurrentBitmap(second), bitmap);
  DeleteDC(first);  // releases the bitmap
  EXPECT_NE(SelectObject(second, bitmap), kNullHandle);
  DeleteDC(second);
  EXPECT_TRUE(DeleteObject(bitmap));
}

// The same three deletes run around DeleteDC: false while the objects are selected, true once the
// DC is gone, and false again for handles already deleted.
TEST(GdiHandles, DeleteObjectFailsForNullDeletedAndSelectedObjects) {
  const Hdc dc = CreateCompatibleDC(kNullHandle);
  const HBitmap bitmap = CreateCompatibleBitmap(kNullHandle, 2, 2);
  const HPen pen = CreatePen(PS_NULL, 0, 0);
  const HBrush brush = CreateSolidBrush(0);
  SelectObject(dc, bitmap);
  SelectObject(dc, pen);
  SelectObject(dc, brush);

  EXPECT_FALSE(DeleteObject(kNullHandle));
  EXPECT_FALSE(DeleteObject(bitmap));
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(brush));
  EXPECT_FALSE(DeleteObject(dc));  // a DC is not an object
  const Hdc other = CreateCompatibleDC(kNullHandle);
  EXPECT_FALSE(DeleteObject(GetCurrentObject(other, OBJ_PEN)));  // the stock pen stays
  DeleteDC(other);

  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_FALSE(DeleteObject(bitmap));
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(brush));
}

// A dead DC handle gives each call's own failure value: kClrInvalid, false or null.
TEST(GdiHandles, StaleHandlesFailHarmlessly) {
  const Hdc dc = CreateCompatibleDC(kNullHandle);
  DeleteDC(dc);
  EXPECT_EQ(SetBkColor(dc, 0), kClrInvalid);
  EXPECT_EQ(GetPixel(dc, 0, 0), kClrInvalid);
  EXPECT_EQ(SetPixel(dc, 0, 0, 0), kClrInvalid);
  EXPECT_FALSE(BitBlt(dc, 0, 0, 1, 1, dc, 0, 0, SRCCOPY));
  EXPECT_FALSE(PatBlt(dc, 0, 0, 1, 1, WHITENESS));
  EXPECT_EQ(GetCurrentBitmap(dc), kNullHandle);
  // Null is a valid argument for these two, as the other tests show, but a dead handle is not
  // taken for null.
  EXPECT_EQ(CreateCompatibleDC(dc), kNullHandle);
  EXPECT_EQ(CreateCompatibleBitmap(dc, 2, 2), kNullHandle);
  EXPECT_EQ(SelectObject(dc, CreateSolidBrush(0)), kNullHandle);
  EXPECT_EQ(GetCurrentBitmap(0x7FFFFFFF), kNullHandle);
}

// Each setter returns the colour it replaces, so the second SetBkColor reads back the first one's
// value.
TEST(GdiHandles, SetColoursReturnTheOldColour) {
  const Hdc dc = CreateCompatibleDC(kNullHandle);
  EXPECT_EQ(SetBkColor(dc, Rgb(0, 0, 255)), Rgb(255, 255, 255));
  EXPECT_EQ(SetBkColor(dc, 0), Rgb(0, 0, 255));
  EXPECT_EQ(SetTextColor(dc, Rgb(9, 8, 7)), 0u);
  EXPECT_EQ(GetTextColor(dc), Rgb(9, 8, 7));
  DeleteDC(dc);
}

// Counts are compared with those at the start, so handles already alive elsewhere in the process
// do not matter.
TEST(GdiHandles, DeletingEverythingLeavesNoLiveHandles) {
  const HandleCounts before = CountLiveHandles();
  const Hdc dc = CreateCompatibleDC(kNullHandle);
  const HBitmap bitmap = CreateCompatibleBitmap(dc, 4, 4);
  const HPen pen = CreatePen(PS_SOLID, 1, 0);
  const HBrush brush = CreateSolidBrush(0);
  SelectObject(dc, bitmap);
  SelectObject(dc, pen);
  SelectObject(dc, brush);
  const HandleCounts during = CountLiveHandles();
  EXPECT_EQ(during.dcs, before.dcs + 1);
  EXPECT_EQ(during.bitmaps, before.bitmaps + 2);  // the DC's default and ours
  // Only the created pen and brush are counted: the ones a new DC starts with add nothing, unlike
  // its default bitmap.
  EXPECT_EQ(during.pens, before.pens + 1);
  EXPECT_EQ(during.brushes, before.brushes + 1);
  DeleteDC(dc);
  DeleteObject(bitmap);
  DeleteObject(pen);
  DeleteObject(brush);
  const HandleCounts after = CountLiveHandles();
  EXPECT_EQ(after.dcs, before.dcs);
  // The default bitmap has no delete of its own here, so this equality shows that DeleteDC took it
  // along.
  EXPECT_EQ(after.bitmaps, before.bitmaps);
  EXPECT_EQ(after.pens, before.pens);
  EXPECT_EQ(after.brushes, before.brushes);
}

}  // namespace
