#include "pages/model/ColorPickerState.h"

#include "pages/model/HueTable.h"

namespace pages {
namespace {

constexpr platform::ColorRef kRed = 0x0000FF;

platform::ColorRef PixelColor(const platform::Bitmap& picture, platform::Point p) {
  return platform::ColorRefFromArgb(platform::Unpremultiply(picture.GetPixel(p.x, p.y)));
}

}  // namespace

void ColorPickerState::Reset(platform::ColorRef current) {
  hueRow_ = 1;
  hue_ = kRed;
  marker_ = kMarkerHome;
  current_ = current;
  dragging_ = false;
}

PickerResponse ColorPickerState::LButtonDown(platform::Point point, const platform::Bitmap& shown) {
  PickerResponse response;
  if (kHueBarHit.Contains(point)) {
    if (dragging_) return response;
    hue_ = PixelColor(shown, {kHueSampleX, point.y});
    hueRow_ = point.y;
    lastDragY_ = point.y;
    marker_ = kMarkerHome;
    current_ = hue_;
    dragging_ = true;
    response.redraw = true;
    response.beginDrag = true;
  } else if (kFieldHit.Contains(point)) {
    marker_ = point;
    current_ = PixelColor(shown, point);
    response.redraw = true;
    response.postColor = true;
  }
  return response;
}

PickerResponse ColorPickerState::MouseMove(platform::Point point) {
  if (!dragging_ || point.y == lastDragY_) return {};
  lastDragY_ = point.y;
  hueRow_ = ClampHueRow(point.y);
  hue_ = HueOfRow(hueRow_);
  current_ = hue_;
  return {.redraw = true};
}

PickerResponse ColorPickerState::LButtonUp() {
  if (!dragging_) return {};
  dragging_ = false;
  return {.redraw = true, .endDrag = true, .postColor = true};
}

PickerResponse ColorPickerState::Step(ColorChannel channel, bool up) {
  current_ = StepChannel(current_, channel, up);
  return {.redraw = true, .postColor = true};
}

PickerResponse ColorPickerState::FieldsEdited(std::array<std::string, 3>& fields) {
  current_ = ColorFromChannelFields(fields);
  return {.redraw = true, .postColor = true};
}

}  // namespace pages
