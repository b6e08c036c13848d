#pragma once
// Where a bitmap button writes its caption: the font turn of an orientation
// and the point that centres the text in the button.

#include "platform/gfx/Geometry.h"

namespace controls {

// Orientation 2: the text reads upwards, 3: downwards, anything else:
// horizontal.
inline constexpr int kCaptionUpwards = 2;
inline constexpr int kCaptionDownwards = 3;

// Font orientation in tenths of a degree: 900, 2700 or 0.
int CaptionEscapement(int orientation);

// The text output point that centres a caption of unturned extent `text`
// (cx along the reading direction, cy the cell height) in a w x h client
// area. Each size is halved on its own, with truncation, so odd sizes land
// where the program always put them.
platform::Point CaptionOrigin(int w, int h, platform::Size text, int orientation);

}  // namespace controls
