#include "macros/controls/MacroPictures.h"

#include <algorithm>

#include "macros/model/MacroListText.h"
#include "platform/gfx/Color.h"

using platform::Argb;
using platform::Bitmap;

namespace macros {

namespace {

constexpr Argb kPressInk = platform::MakeArgb(255, 110, 205, 95);    // green
constexpr Argb kReleaseInk = platform::MakeArgb(255, 245, 160, 60);  // orange
constexpr Argb kKeyInk = platform::MakeArgb(255, 175, 175, 175);     // the key under the arrow
constexpr Argb kMarkerInk = platform::MakeArgb(255, 25, 70, 170);    // dark blue on white

void FillSpan(Bitmap& b, int y, int x0, int x1, Argb ink) {
  for (int x = std::max(0, x0); x <= std::min(b.Width() - 1, x1); ++x) b.SetPixel(x, y, ink);
}

// A 16 x 16 mark: a key (a bar at the bottom) with an arrow onto it (press)
// or away from it (release).
Bitmap KeyMark(bool press) {
  Bitmap b(16, 16);
  const Argb ink = press ? kPressInk : kReleaseInk;
  FillSpan(b, 13, 2, 13, kKeyInk);
  FillSpan(b, 14, 2, 13, kKeyInk);
  // Shaft two pixels wide in columns 7 and 8, head five rows deep.
  const int shaftTop = press ? 1 : 6;
  const int shaftBottom = press ? 6 : 11;
  for (int y = shaftTop; y <= shaftBottom; ++y) FillSpan(b, y, 7, 8, ink);
  for (int i = 0; i < 5; ++i) {
    // Press: the head widens upwards and points down at row 11; release:
    // it points up at row 1.
    const int y = press ? 11 - i : 1 + i;
    FillSpan(b, y, 7 - i, 8 + i, ink);
  }
  return b;
}

// "^": an upward chevron, 7 x 9.
Bitmap CaretMarker() {
  Bitmap b(7, 9);
  for (int i = 0; i < 4; ++i) {
    const int y = 1 + i;
    FillSpan(b, y, 3 - i, 3 - i + 1, kMarkerInk);
    FillSpan(b, y, 3 + i - 1, 3 + i, kMarkerInk);
  }
  FillSpan(b, 5, 0, 1, kMarkerInk);
  FillSpan(b, 5, 5, 6, kMarkerInk);
  return b;
}

// "|": a bar with short serifs, 5 x 9.
Bitmap BarMarker() {
  Bitmap b(5, 9);
  FillSpan(b, 0, 0, 4, kMarkerInk);
  FillSpan(b, 8, 0, 4, kMarkerInk);
  for (int y = 1; y < 8; ++y) FillSpan(b, y, 2, 2, kMarkerInk);
  return b;
}

}  // namespace

const Bitmap* MacroPicture(int number) {
  static const Bitmap press = KeyMark(true);
  static const Bitmap release = KeyMark(false);
  static const Bitmap caret = CaretMarker();
  static const Bitmap bar = BarMarker();
  switch (number) {
    case kPicturePress: return &press;
    case kPictureRelease: return &release;
    case kPictureCaretMarker: return &caret;
    case kPictureBarMarker: return &bar;
    default: return nullptr;
  }
}

}  // namespace macros
