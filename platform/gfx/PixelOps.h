#pragma once
// Inline pixel arithmetic on premultiplied Argb shared by the canvas files.
// Two channels are processed at once in the 0x00FF00FF lanes.

#include <cstdint>

#include "platform/gfx/Color.h"

namespace platform::pixel {

// Each of the four channels of p multiplied by a/255 (rounded).
inline Argb Scale(Argb p, unsigned a) {
  uint32_t rb = (p & 0x00FF00FFu) * a + 0x00800080u;
  uint32_t ag = ((p >> 8) & 0x00FF00FFu) * a + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return rb | ag;
}

// Source-over: src + dst * (1 - src alpha), both premultiplied.
inline Argb Over(Argb dst, Argb src) {
  unsigned sa = src >> 24;
  if (sa == 255) return src;
  if (sa == 0) return dst;
  return src + Scale(dst, 255 - sa);
}

}  // namespace platform::pixel
