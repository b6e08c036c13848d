// Picture loading on any bytes (PNG, JPEG, BMP recognised from the content):
// a decoded bitmap is within Bitmap's limits and its pixels are well-formed
// premultiplied values; saved as PNG and loaded again it is the same bitmap.

#include "fuzz/support/FuzzSupport.h"
#include "platform/gfx/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  const platform::Bitmap bitmap = platform::LoadImageMemory(bytes);
  if (bitmap.IsEmpty()) {
    FUZZ_CHECK(bitmap.Width() == 0 && bitmap.Height() == 0);
    return 0;
  }
  FUZZ_CHECK(platform::DetectImageFormat(bytes) != platform::ImageFormat::Unknown);
  FUZZ_CHECK(bitmap.Width() > 0 && bitmap.Height() > 0);
  FUZZ_CHECK(platform::Bitmap::SizeAllowed(bitmap.Width(), bitmap.Height()));
  const std::size_t pixels = std::size_t(bitmap.Width()) * std::size_t(bitmap.Height());
  for (std::size_t i = 0; i < pixels; ++i) {
    const platform::Argb p = bitmap.Data()[i];
    const uint32_t a = p >> 24;
    FUZZ_CHECK(((p >> 16) & 0xFF) <= a && ((p >> 8) & 0xFF) <= a && (p & 0xFF) <= a);
  }
  // Large pictures are only checked for their size: encoding them again
  // would slow every run down.
  if (pixels > 256 * 256) return 0;
  const std::vector<uint8_t> png = platform::EncodePng(bitmap);
  FUZZ_CHECK(!png.empty());
  FUZZ_CHECK(platform::LoadImageMemory(png) == bitmap);
  return 0;
}
