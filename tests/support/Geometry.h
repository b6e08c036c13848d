#pragma once
// Points a test clicks at or reads, worked out from rectangles.

#include "platform/gfx/Geometry.h"

namespace testsupport {

// The middle pixel of a rectangle (rounded towards its top left).
constexpr platform::Point Centre(const platform::Rect& r) {
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A point given relative to `origin` (a window's top left on the screen).
constexpr platform::Point At(platform::Point origin, platform::Point p) {
  return {origin.x + p.x, origin.y + p.y};
}

}  // namespace testsupport
