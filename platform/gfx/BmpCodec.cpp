// Our own reader of uncompressed BMP files: 24 and 32 bits per pixel
// (32-bit with bit-field masks, alpha when a mask gives it) and 1/4/8-bit
// palette pictures; bottom-up and top-down rows. Compressed kinds are
// refused. Every offset and length is checked against the data first.

#include <bit>
#include <cstring>

#include "platform/gfx/ImageDecoders.h"

namespace platform::codec {

namespace {

uint32_t U16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t U32(const uint8_t* p) { return U16(p) | U16(p + 2) << 16; }

constexpr size_t kFileHeader = 14;
constexpr uint32_t kBiRgb = 0, kBiBitfields = 3, kBiAlphaBitfields = 6;

// Extracts the channel of `mask` from v, scaled to 0..255.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  uint32_t max = 0;
  explicit Channel(uint32_t m) : mask(m) {
    if (!m) return;
    shift = std::countr_zero(m);
    max = m >> shift;
  }
  uint8_t Get(uint32_t v, uint8_t dflt) const {
    if (!mask) return dflt;
    uint32_t c = (v & mask) >> shift;
    return uint8_t((uint64_t(c) * 255 + max / 2) / max);
  }
};

}  // namespace

Bitmap DecodeBmp(std::span<const uint8_t> bytes) {
  const uint8_t* d = bytes.data();
  const size_t n = bytes.size();
  if (n < kFileHeader + 12 || d[0] != 'B' || d[1] != 'M') return {};
  const uint32_t pixelOffset = U32(d + 10);
  const uint32_t infoSize = U32(d + 14);
  if (infoSize < 12 || infoSize > n - kFileHeader) return {};
  const uint8_t* info = d + kFileHeader;

  int64_t width, height;
  uint32_t bpp, compression = kBiRgb, paletteCount = 0;
  size_t paletteEntry = 4;
  if (infoSize == 12) {  // the old core header: 16-bit sizes, 3-byte palette
    width = U16(info + 4);
    height = int16_t(U16(info + 6));
    bpp = U16(info + 10);
    paletteEntry = 3;
  } else {
    if (infoSize < 40) return {};
    width = int32_t(U32(info + 4));
    height = int32_t(U32(info + 8));
    bpp = U16(info + 14);
    compression = U32(info + 16);
    paletteCount = U32(info + 32);
  }
  const bool topDown = height < 0;
  if (topDown) height = -height;
  if (!Bitmap::SizeAllowed(width, height)) return {};
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return {};

  // Masks of 32-bit pictures: in the header (V4/V5 or the 40-byte one with
  // BI_ALPHABITFIELDS) or in the 12 bytes after a 40-byte header.
  uint32_t masks[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
  size_t afterHeader = kFileHeader + infoSize;
  if (compression == kBiBitfields || compression == kBiAlphaBitfields) {
    if (bpp != 32) return {};
    const int count = compression == kBiAlphaBitfields ? 4 : 3;
    const uint8_t* m = info + 40;
    if (infoSize == 40) {
      if (n < afterHeader + size_t(count) * 4) return {};
      afterHeader += size_t(count) * 4;
    } else if (infoSize < 40 + size_t(count) * 4) {
      return {};
    }
    for (int i = 0; i < count; ++i) masks[i] = U32(m + 4 * i);
    if (infoSize >= 56 && count == 3) masks[3] = U32(m + 12);
  } else if (compression != kBiRgb) {
    return {};  // run-length, JPEG or PNG inside a BMP
  }

  // Palette.
  uint32_t palette[256] = {};
  if (bpp <= 8) {
    const uint32_t maxEntries = 1u << bpp;
    if (paletteCount == 0 || paletteCount > maxEntries) paletteCount = maxEntries;
    if (n < afterHeader || (n - afterHeader) / paletteEntry < paletteCount) return {};
    for (uint32_t i = 0; i < paletteCount; ++i) {
      const uint8_t* e = d + afterHeader + i * paletteEntry;
      palette[i] = MakeArgb(255, e[2], e[1], e[0]);
    }
  }

  const uint64_t stride = ((uint64_t(width) * bpp + 31) / 32) * 4;
  if (pixelOffset > n || (n - pixelOffset) / stride < uint64_t(height)) return {};

  Bitmap out{int(width), int(height)};
  if (out.IsEmpty()) return {};
  const Channel r(masks[0]), g(masks[1]), b(masks[2]), a(masks[3]);
  for (int y = 0; y < out.Height(); ++y) {
    const int fileRow = topDown ? y : out.Height() - 1 - y;
    const uint8_t* src = d + pixelOffset + uint64_t(fileRow) * stride;
    Argb* dst = out.Row(y);
    for (int x = 0; x < out.Width(); ++x) {
      switch (bpp) {
        case 32: {
          const uint32_t v = U32(src + 4 * size_t(x));
          dst[x] = Premultiply(MakeArgb(a.Get(v, 255), r.Get(v, 0), g.Get(v, 0), b.Get(v, 0)));
          break;
        }
        case 24: {
          const uint8_t* p = src + 3 * size_t(x);
          dst[x] = MakeArgb(255, p[2], p[1], p[0]);
          break;
        }
        default: {
          const unsigned perByte = 8 / bpp;
          const unsigned byte = src[x / perByte];
          const unsigned shift = 8 - bpp * (unsigned(x) % perByte + 1);
          dst[x] = palette[(byte >> shift) & ((1u << bpp) - 1)];
          break;
        }
      }
    }
  }
  return out;
}

}  // namespace platform::codec
