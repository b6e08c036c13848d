#pragma once
// Where the colour picker's number fields and step buttons sit, in the
// picker's own pixels (its top-left is 0, 0). The picker creates them here
// and the skin generator labels them and draws the step arrows here.

#include "platform/gfx/Geometry.h"

namespace pages {

// Red, green, blue.
inline constexpr platform::Rect kChannelFieldRects[] = {
    {73, 200, 106, 216}, {73, 218, 106, 233}, {73, 234, 106, 251}};
inline constexpr platform::Rect kHexFieldRect{150, 217, 210, 234};

// The step buttons beside the number fields, in their order on screen;
// channel 0 red, 1 green, 2 blue (the picker's ColorChannel values).
struct ColorStepButton {
  platform::Rect rect;
  int channel;
  bool up;
};
inline constexpr ColorStepButton kColorStepButtons[] = {
    {{107, 200, 118, 207}, 0, true},
    {{107, 209, 118, 216}, 0, false},
    {{107, 218, 118, 225}, 1, true},
    {{107, 227, 118, 233}, 1, false},
    {{107, 234, 118, 241}, 2, true},
    {{107, 243, 118, 251}, 2, false},
};

}  // namespace pages
