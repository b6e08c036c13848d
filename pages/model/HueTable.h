#pragma once
// The colour picker's hue bar as a table: one fully saturated hue for each
// hue row 2 to 191, running from red through magenta, blue, cyan, green and
// yellow back to red, each row a small step from the one before.

#include "platform/gfx/Color.h"

namespace pages {

inline constexpr int kFirstHueRow = 2;
inline constexpr int kLastHueRow = 191;

// The hue of a row; rows outside 2..191 give the hue of the nearer end.
platform::ColorRef HueOfRow(int row);

// The row limited to 2..191.
int ClampHueRow(int row);

}  // namespace pages
