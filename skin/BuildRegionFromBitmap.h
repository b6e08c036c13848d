#pragma once
// The window shape of a picture: every pixel except those of a key colour.

#include <optional>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Region.h"

// Rectangles are collected in a block that grows by this many...
inline constexpr int kRegionBlockGrowth = 100;
// ...and merged into the region whenever this many are collected.
inline constexpr int kRegionMergeCount = 2000;

// A region covering every pixel of the bitmap whose red, green and blue all
// lie outside key .. key + tolerance (per component, clamped at 255). The
// colour compared is the pixel's stored (premultiplied) colour, alpha is
// not looked at. No region for no bitmap or an empty one.
std::optional<platform::Region> BuildRegionFromBitmap(const platform::Bitmap* bitmap, platform::ColorRef key,
                                                      platform::ColorRef tolerance);
