#include "platform/gfx/ImageCodec.h"

namespace platform {

ImageFormat DetectImageFormat(std::span<const uint8_t> bytes) {
  if (bytes.size() >= 8 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G')
    return ImageFormat::Png;
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
    return ImageFormat::Jpeg;
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return ImageFormat::Bmp;
  return ImageFormat::Unknown;
}

Bitmap LoadImageFile(const std::string&) { return {}; }
Bitmap LoadImageMemory(std::span<const uint8_t>) { return {}; }
std::vector<uint8_t> EncodePng(const Bitmap&) { return {}; }
bool SavePng(const Bitmap&, const std::string&) { return false; }

}  // namespace platform
