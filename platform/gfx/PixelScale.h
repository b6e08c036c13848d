#pragma once
// PixelScale: how many device pixels one layer pixel takes on a
// high-density screen (1 on an ordinary one, 2 at 192 dpi, 1.5 at 144).
// Everything above the backends works in layer pixels; a canvas drawing
// into a window's device-sized bitmap and the backend talking to the
// display convert with this. Edges are rounded, so rectangles that meet in
// layer pixels meet in device pixels too.

#include <cmath>

#include "platform/gfx/Geometry.h"

namespace platform {

struct PixelScale {
  double factor = 1.0;

  bool IsOne() const { return factor == 1.0; }
  int ToDevice(int v) const { return IsOne() ? v : int(std::lround(v * factor)); }
  Point ToDevice(Point p) const { return {ToDevice(p.x), ToDevice(p.y)}; }
  Rect ToDevice(const Rect& r) const {
    return {ToDevice(r.left), ToDevice(r.top), ToDevice(r.right), ToDevice(r.bottom)};
  }
  // The layer pixel holding a device pixel.
  int FromDevice(int v) const { return IsOne() ? v : int(std::floor(v / factor)); }
  Point FromDevice(Point p) const { return {FromDevice(p.x), FromDevice(p.y)}; }
  // The layer pixels that cover a device rectangle.
  Rect CoverOfDevice(const Rect& r) const {
    if (IsOne()) return r;
    return {FromDevice(r.left), FromDevice(r.top), int(std::ceil(r.right / factor)),
            int(std::ceil(r.bottom / factor))};
  }
};

}  // namespace platform
