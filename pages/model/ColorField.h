#pragma once
// The colour picker's 192 x 192 colour field for one hue. Row r (0 to 191)
// lies at y = r + 1 and runs, x = 0 to 191, from grey 255 - r * 255 / 191 on
// the left to the hue darkened by r * 255 / 191 on the right: white, the hue,
// black and an almost black hue at the four corners.

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"

namespace pages {

inline constexpr int kColorFieldSide = 192;
inline constexpr int kColorFieldTop = 1;

// The colour at picker point (x, y); points outside the field take the
// nearest point of its edge.
platform::ColorRef ColorFieldColor(int x, int y, platform::ColorRef hue);

// Paints the field into `target` in picker coordinates (x 0 to 191, y 1 to
// 192), opaque; what falls outside the bitmap is left out.
void DrawColorField(platform::Bitmap& target, platform::ColorRef hue);

}  // namespace pages
