// Device contexts, pens and brushes: creation, selection and deletion.

#include "platform/gdi/objects.h"

namespace gdi {

using detail::BitmapObj;
using detail::BrushObj;
using detail::DcObj;
using detail::Find;
using detail::PenObj;

// The reference is only checked, never copied from: null is accepted, while a stale handle fails
// before anything is added to the table.
Hdc CreateCompatibleDC(Hdc reference) {
  if (reference != kNullHandle && Find<DcObj>(reference) == nullptr) {
    return kNullHandle;
  }
  // The bitmap goes in first because the DC stores its handle; the link back has to wait until the
  // DC has a handle of its own.
  const HBitmap defaultBitmap = detail::AddObject(detail::MakeBitmap(1, 1, 1));
  DcObj dc;
  dc.bitmap = defaultBitmap;
  dc.defaultBitmap = defaultBitmap;
  dc.pen = detail::Table().stockPen;
  dc.brush = detail::Table().stockBrush;
  const Hdc handle = detail::AddObject(dc);
  Find<BitmapObj>(defaultBitmap)->selectedIn = handle;
  return handle;
}

// Tries the handle as a bitmap, then a pen, then a brush. A bitmap records the one DC that holds
// it, while pens and brushes keep a count, since several DCs may share one.
HGdiObj SelectObject(Hdc dc, HGdiObj object) {
  DcObj* d = Find<DcObj>(dc);
  if (d == nullptr) {
    return kNullHandle;
  }
  if (BitmapObj* bitmap = Find<BitmapObj>(object)) {
    // Must come before the next test, which would otherwise refuse a bitmap that is already in
    // this very DC.
    if (bitmap->selectedIn == dc) {
      return object;
    }
    if (bitmap->selectedIn != kNullHandle) {
      return kNullHandle;
    }
    const HBitmap old = d->bitmap;
    if (BitmapObj* oldBitmap = Find<BitmapObj>(old)) {
      // Unlinking the old bitmap lets it be selected elsewhere or deleted; left linked, both would
      // be refused.
      oldBitmap->selectedIn = kNullHandle;
    }
    bitmap->selectedIn = dc;
    d->bitmap = object;
    return old;
  }
  if (PenObj* pen = Find<PenObj>(object)) {
    const HPen old = d->pen;
    if (old != object) {
      if (PenObj* oldPen = Find<PenObj>(old)) {
        --oldPen->selections;
      }
      ++pen->selections;
      d->pen = object;
    }
    return old;
  }
  if (BrushObj* brush = Find<BrushObj>(object)) {
    const HBrush old = d->brush;
    if (old != object) {
      if (BrushObj* oldBrush = Find<BrushObj>(old)) {
        --oldBrush->selections;
      }
      ++brush->selections;
      d->brush = object;
    }
    return old;
  }
  return kNullHandle;
}

bool DeleteDC(Hdc dc) {
  DcObj* d = Find<DcObj>(dc);
  if (d == nullptr) {
    return false;
  }
  if (BitmapObj* bitmap = Find<BitmapObj>(d->bitmap)) {
    bitmap->selectedIn = kNullHandle;
  }
  if (PenObj* pen = Find<PenObj>(d->pen)) {
    --pen->selections;
  }
  if (BrushObj* brush = Find<BrushObj>(d->brush)) {
    --brush->selections;
  }
  // The DC's own default bitmap goes with it unless it now sits in another DC.
  const HBitmap defaultBitmap = d->defaultBitmap;
  // Frees the object d points to, so whatever is needed from it must have been read by now.
  detail::RemoveObject(dc);
  // The lookup can come back null, as the caller may have swapped the default bitmap out and
  // deleted it. Handles are not reused, so the old number cannot name a newer object.
  if (BitmapObj* own = Find<BitmapObj>(defaultBitmap); own && own->selectedIn == kNullHandle) {
    detail::RemoveObject(defaultBitmap);
  }
  return true;
}

bool DeleteObject(HGdiObj object) {
  if (detail::IsStock(object)) {
    return false;
  }
  if (BitmapObj* bitmap = Find<BitmapObj>(object)) {
    if (bitmap->selectedIn != kNullHandle) {
      return false;
    }
  } else if (PenObj* pen = Find<PenObj>(object)) {
    if (pen->selections > 0) {
      return false;
    }
  } else if (BrushObj* brush = Find<BrushObj>(object)) {
    if (brush->selections > 0) {
      return false;
    }
  } else {
    return false;  // null, stale, or a DC
  }
  detail::RemoveObject(object);
  return true;
}

ColorRef SetBkColor(Hdc dc, ColorRef color) {
  DcObj* d = Find<DcObj>(dc);
  if (d == nullptr) {
    return kClrInvalid;
  }
  const ColorRef old = d->bkColor;
  // Dropping the high byte keeps a stored colour from equalling kClrInvalid, the failure result.
  d->bkColor = color & detail::kRgbMask;
  return old;
}

ColorRef GetBkColor(Hdc dc) {
  const DcObj* d = Find<DcObj>(dc);
  return d == nullptr ? kClrInvalid : d->bkColor;
}

ColorRef SetTextColor(Hdc dc, ColorRef color) {
  DcObj* d = Find<DcObj>(dc);
  if (d == nullptr) {
    return kClrInvalid;
  }
  const ColorRef old = d->textColor;
  d->textColor = color & detail::kRgbMask;
  return old;
}

ColorRef GetTextColor(Hdc dc) {
  const DcObj* d = Find<DcObj>(dc);
  return d == nullptr ? kClrInvalid : d->textColor;
}

HPen CreatePen(int32_t style, int32_t width, ColorRef color) {
  if (style != PS_SOLID && style != PS_NULL) {
    return kNullHandle;
  }
  // The width is kept as given, even 0 or negative; PenWidth settles it at drawing time. The
  // selection count starts at 0.
  return detail::AddObject(PenObj{style, width, color & detail::kRgbMask, 0});
}

HBrush CreateSolidBrush(ColorRef color) {
  return detail::AddObject(BrushObj{color & detail::kRgbMask, 0});
}

HBitmap GetCurrentBitmap(Hdc dc) {
  const DcObj* d = Find<DcObj>(dc);
  return d == nullptr ? kNullHandle : d->bitmap;
}

HGdiObj GetCurrentObject(Hdc dc, int32_t kind) {
  const DcObj* d = Find<DcObj>(dc);
  if (d == nullptr) {
    return kNullHandle;
  }
  switch (kind) {
    case OBJ_PEN:
      return d->pen;
    case OBJ_BRUSH:
      return d->brush;
    case OBJ_BITMAP:
      return d->bitmap;
    default:
      return kNullHandle;
  }
}

}  // namespace gdi
