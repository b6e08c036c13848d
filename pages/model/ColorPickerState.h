#pragma once
// What the colour picker holds and how its mouse, step-button and
// number-field events change it, apart from its window: the hue row and
// hue, the selection marker, the current colour and whether the hue bar is
// being dragged. Each event returns what the window then does (redraw,
// capture, tell its owner the colour with 0x517).

#include "pages/model/ColorChannels.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"

#include <array>
#include <cstdint>
#include <string>

namespace pages {

// Posted to the picker's owner: a colour was picked (wParam the colour, 0).
inline constexpr std::uint32_t kColorPicked = 0x517;

struct PickerResponse {
  bool redraw = false;
  bool beginDrag = false;  // take the focus and capture the mouse
  bool endDrag = false;    // release the capture
  bool postColor = false;  // post kColorPicked with the current colour
  bool operator==(const PickerResponse&) const = default;
};

class ColorPickerState {
 public:
  // Picker client coordinates: the hue bar's clickable part (x 197 to 217,
  // y 2 to 191), the colour field's (x 0 to 189, y 1 to 190), and the
  // column of the bar picture a hue is taken from.
  static constexpr platform::Rect kHueBarHit{197, 2, 218, 192};
  static constexpr platform::Rect kFieldHit{0, 1, 190, 191};
  static constexpr int kHueSampleX = 205;
  static constexpr platform::Point kMarkerHome{190, 1};

  ColorPickerState() { Reset(0xFF); }

  // Hue row 1, red hue, marker at (190, 1), current colour `current`; no
  // drag in progress.
  void Reset(platform::ColorRef current);

  // A left press at `point`; `shown` is the picker's picture as drawn (the
  // hue comes from the bar's pixel on the pressed row, a field colour from
  // the pixel under the cursor).
  PickerResponse LButtonDown(platform::Point point, const platform::Bitmap& shown);
  // While dragging, a new y moves along the hue table (row kept to 2..191).
  PickerResponse MouseMove(platform::Point point);
  PickerResponse LButtonUp();
  // A step button: the channel one up or down, stopping at 255 and 0.
  PickerResponse Step(ColorChannel channel, bool up);
  // A key was released in a number field: fields above 255 become "255"
  // (in `fields`) and the colour is taken from the three.
  PickerResponse FieldsEdited(std::array<std::string, 3>& fields);

  int hueRow() const { return hueRow_; }
  platform::ColorRef hue() const { return hue_; }
  platform::Point marker() const { return marker_; }
  platform::ColorRef current() const { return current_; }
  bool dragging() const { return dragging_; }

  // What the number fields and the hex field show for the current colour.
  std::array<std::string, 3> channelTexts() const { return ChannelTexts(current_); }
  std::string hexText() const { return ColorHexText(current_); }

  // Top-left corners of the hue bar's two markers ("bar1.png", "bar2.png").
  platform::Point leftHueMarker() const { return {194, hueRow_ - 2}; }
  platform::Point rightHueMarker() const { return {213, hueRow_ - 2}; }

 private:
  int hueRow_ = 1;
  int lastDragY_ = 0;
  platform::ColorRef hue_ = 0xFF;
  platform::Point marker_ = kMarkerHome;
  platform::ColorRef current_ = 0xFF;
  bool dragging_ = false;
};

}  // namespace pages
