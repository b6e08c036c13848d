#include "pages/model/ColorPickerPicture.h"

#include "pages/model/ColorField.h"
#include "platform/gfx/Canvas.h"

namespace pages {
namespace {

constexpr platform::ColorRef kBackground = platform::MakeColorRef(22, 22, 22);
constexpr int kUncoveredRows = 55;  // the swatch's band keeps the page behind
constexpr platform::Rect kHueBarPicture = platform::Rect::FromXYWH(201, 1, 12, 192);
constexpr platform::Size kHueMarkerSize{7, 5};
constexpr platform::Rect kSwatch = platform::Rect::FromXYWH(1, 200, 39, 45);

void DrawIfAny(platform::Canvas& canvas, const platform::Bitmap& picture, const platform::Rect& at) {
  if (!picture.IsEmpty()) canvas.DrawImage(picture, at);
}

}  // namespace

platform::Bitmap DrawColorPicker(const ColorPickerState& state, const ColorPickerPictures& pictures) {
  platform::Bitmap target(kColorPickerWidth, kColorPickerHeight);
  platform::Canvas canvas(target);
  canvas.FillRect({0, 0, kColorPickerWidth, kColorPickerHeight - kUncoveredRows}, kBackground);
  DrawColorField(target, state.hue());

  DrawIfAny(canvas, pictures.hueBar, kHueBarPicture);
  const platform::Point left = state.leftHueMarker();
  const platform::Point right = state.rightHueMarker();
  DrawIfAny(canvas, pictures.leftMarker,
            platform::Rect::FromXYWH(left.x, left.y, kHueMarkerSize.cx, kHueMarkerSize.cy));
  DrawIfAny(canvas, pictures.rightMarker,
            platform::Rect::FromXYWH(right.x, right.y, kHueMarkerSize.cx, kHueMarkerSize.cy));

  // A 5 x 5 ring round the marker point: black, then white inside it.
  const platform::Point m = state.marker();
  const platform::Rect ring{m.x - 2, m.y - 2, m.x + 3, m.y + 3};
  canvas.DrawEllipse(ring, platform::MakeColorRef(0, 0, 0), 2);
  canvas.DrawEllipse(ring, platform::MakeColorRef(255, 255, 255), 1);

  canvas.FillRect(kSwatch, state.current());
  return target;
}

}  // namespace pages
