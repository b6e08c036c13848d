#pragma once
// Pictures of the lighting page's colour picker:
//   rgb_sel.png  the hue bar, 12 x 192, drawn at picker row 1, so image row
//                y shows the hue of picker row y + 1: red at the top, then
//                magenta, blue, cyan, green, yellow and red again, at the
//                rows where the picker's hue table has them (the picker
//                reads the bar's colour when it is clicked)
//   bar1.png     marker left of the bar, pointing right, 7 x 5
//   bar2.png     marker right of the bar, pointing left, 7 x 5

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"

namespace skingen {

class ColorPickerArt {
 public:
  static constexpr int kBarWidth = 12;
  static constexpr int kBarHeight = 192;

  // Hue at picker row `row` (rows outside 2..191 take the nearest end).
  static platform::ColorRef HueAt(int row);

  static platform::Bitmap HueBar();
  static platform::Bitmap Marker(bool pointsRight);
};

}  // namespace skingen
