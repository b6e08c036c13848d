#pragma once
// Reading and writing picture files. The format is detected from the content
// (PNG, JPEG, BMP), never from the name. Any failure (missing file, truncated
// or corrupt data, unsupported kind, declared size over Bitmap's limits)
// gives an empty Bitmap; decoding never allocates for a size it refuses.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"

namespace platform {

enum class ImageFormat { Unknown, Png, Jpeg, Bmp };

// Format recognised from the first bytes.
ImageFormat DetectImageFormat(std::span<const uint8_t> bytes);

Bitmap LoadImageFile(const std::string& path);
Bitmap LoadImageMemory(std::span<const uint8_t> bytes);

// PNG with alpha (RGBA, 8 bit). Empty vector / false on failure or for an
// empty bitmap.
std::vector<uint8_t> EncodePng(const Bitmap& bitmap);
bool SavePng(const Bitmap& bitmap, const std::string& path);

}  // namespace platform
