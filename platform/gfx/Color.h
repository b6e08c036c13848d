#pragma once
// Colour values. The program speaks ColorRef (0x00BBGGRR, red in the low
// byte); pixels of a Bitmap are Argb (0xAARRGGBB). Helpers convert between
// them and between straight and premultiplied alpha.

#include <cstdint>

namespace platform {

using ColorRef = uint32_t;  // 0x00BBGGRR
using Argb = uint32_t;      // 0xAARRGGBB

constexpr ColorRef MakeColorRef(uint8_t r, uint8_t g, uint8_t b) {
  return ColorRef(r) | (ColorRef(g) << 8) | (ColorRef(b) << 16);
}
constexpr uint8_t GetR(ColorRef c) { return uint8_t(c & 0xFF); }
constexpr uint8_t GetG(ColorRef c) { return uint8_t((c >> 8) & 0xFF); }
constexpr uint8_t GetB(ColorRef c) { return uint8_t((c >> 16) & 0xFF); }

constexpr Argb MakeArgb(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  return (Argb(a) << 24) | (Argb(r) << 16) | (Argb(g) << 8) | Argb(b);
}
constexpr uint8_t ArgbA(Argb p) { return uint8_t(p >> 24); }
constexpr uint8_t ArgbR(Argb p) { return uint8_t((p >> 16) & 0xFF); }
constexpr uint8_t ArgbG(Argb p) { return uint8_t((p >> 8) & 0xFF); }
constexpr uint8_t ArgbB(Argb p) { return uint8_t(p & 0xFF); }

// Opaque (or given alpha, straight) pixel of a ColorRef.
constexpr Argb ArgbFromColorRef(ColorRef c, uint8_t alpha = 255) {
  return MakeArgb(alpha, GetR(c), GetG(c), GetB(c));
}
// Colour part of a straight Argb, alpha dropped.
constexpr ColorRef ColorRefFromArgb(Argb p) { return MakeColorRef(ArgbR(p), ArgbG(p), ArgbB(p)); }

// x * a / 255 rounded, exact for all bytes.
constexpr uint8_t MulDiv255(unsigned x, unsigned a) {
  unsigned t = x * a + 128;
  return uint8_t((t + (t >> 8)) >> 8);
}

// Straight -> premultiplied.
constexpr Argb Premultiply(Argb p) {
  unsigned a = ArgbA(p);
  if (a == 255) return p;
  return MakeArgb(uint8_t(a), MulDiv255(ArgbR(p), a), MulDiv255(ArgbG(p), a), MulDiv255(ArgbB(p), a));
}
// Premultiplied -> straight (fully transparent gives 0).
constexpr Argb Unpremultiply(Argb p) {
  unsigned a = ArgbA(p);
  if (a == 255) return p;
  if (a == 0) return 0;
  auto un = [a](unsigned c) { return uint8_t(c >= a ? 255 : (c * 255 + a / 2) / a); };
  return MakeArgb(uint8_t(a), un(ArgbR(p)), un(ArgbG(p)), un(ArgbB(p)));
}

}  // namespace platform
