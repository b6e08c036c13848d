#pragma once
// Per-format decoders behind ImageCodec.h. Each returns an empty Bitmap for
// any input it cannot decode completely, and checks the declared size with
// Bitmap::SizeAllowed before allocating pixels.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gfx/Bitmap.h"

namespace platform::codec {

Bitmap DecodePng(std::span<const uint8_t> bytes);
Bitmap DecodeJpeg(std::span<const uint8_t> bytes);
Bitmap DecodeBmp(std::span<const uint8_t> bytes);

std::vector<uint8_t> EncodePng(const Bitmap& bitmap);

}  // namespace platform::codec
