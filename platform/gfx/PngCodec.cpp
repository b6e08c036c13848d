// PNG through libpng. Decoding uses libpng's transforms to turn every colour
// type, bit depth and interlacing into 8-bit samples with alpha (16-bit
// samples are scaled, not gamma-converted); one pass of ours then orders the
// channels as Argb and premultiplies, each row while it is still in the
// cache. Errors jump back through libpng's setjmp buffer. Encoding writes
// 8-bit RGBA with libpng's simplified writer.

#include <png.h>

#include <bit>
#include <cstring>

#include "platform/gfx/ImageDecoders.h"

namespace platform::codec {

namespace {

struct Source {
  const uint8_t* data;
  size_t size;
  size_t pos;
};

void ReadFromSource(png_structp png, png_bytep out, png_size_t len) {
  auto* s = static_cast<Source*>(png_get_io_ptr(png));
  if (s->size - s->pos < len) png_error(png, "truncated");
  std::memcpy(out, s->data + s->pos, len);
  s->pos += len;
}

// Whether every chunk up to IEND lies within the bytes. libpng allocates a
// chunk's declared length before reading it (a too-large length is only a
// warning), so a few bytes claiming a 1 GB text chunk would cost that much
// memory; such a file is cut or damaged and fails in png_read_end anyway.
bool ChunksFit(std::span<const uint8_t> bytes) {
  size_t pos = 8;  // after the signature
  while (bytes.size() - pos >= 12) {  // length, type, CRC
    const uint8_t* c = bytes.data() + pos;
    const size_t length = size_t(c[0]) << 24 | size_t(c[1]) << 16 | size_t(c[2]) << 8 | c[3];
    if (length > bytes.size() - pos - 12) return false;
    pos += 12 + length;
    if (std::memcmp(c + 4, "IEND", 4) == 0) return true;
  }
  return false;
}

// Decoded samples to premultiplied Argb. On a little-endian machine libpng
// gives R, G, B, A bytes, read as 0xAABBGGRR: red and blue trade places.
// On a big-endian one it gives A, R, G, B, already 0xAARRGGBB.
// The channel loop has no branch, so the compiler vectorises it; only rows
// with a pixel that is not opaque take the premultiplying loop.
void ToPremultipliedArgb(Argb* p, size_t n) {
  Argb opaque = 0xFF000000u;
  if constexpr (std::endian::native == std::endian::little) {
    for (size_t i = 0; i < n; ++i) {
      const Argb v = p[i];
      p[i] = (v & 0xFF00FF00u) | (v & 0xFFu) << 16 | (v >> 16 & 0xFFu);
      opaque &= v;
    }
  } else {
    for (size_t i = 0; i < n; ++i) opaque &= p[i];
  }
  if (opaque >> 24 == 0xFF) return;
  for (size_t i = 0; i < n; ++i) p[i] = Premultiply(p[i]);
}

[[noreturn]] void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnWarning(png_structp, png_const_charp) {}

// Kept apart from DecodePng so no object with a destructor lives in the
// frame that setjmp returns to. The Bitmap is allocated only after the
// header passed the size check.
bool Decode(png_structp png, png_infop info, Source& src, Bitmap& out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &src, ReadFromSource);
  png_set_user_limits(png, Bitmap::kMaxSide, Bitmap::kMaxSide);
  png_read_info(png, info);
  const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  if (!Bitmap::SizeAllowed(w, h)) return false;

  const int colorType = png_get_color_type(png, info);
  png_set_expand(png);  // palette, grey below 8 bits and tRNS to 8-bit samples + alpha
  png_set_scale_16(png);
  if (!(colorType & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
  const bool native_le = std::endian::native == std::endian::little;
  png_set_filler(png, 0xFF, native_le ? PNG_FILLER_AFTER : PNG_FILLER_BEFORE);
  if (!native_le) png_set_swap_alpha(png);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != size_t(w) * 4) return false;

  // Every pixel is written below (each belongs to one interlace pass).
  out = Bitmap::ForOverwrite(int(w), int(h));
  if (out.IsEmpty()) return false;
  for (int p = 0; p < passes; ++p)
    for (png_uint_32 y = 0; y < h; ++y) {
      png_read_row(png, reinterpret_cast<png_bytep>(out.Row(int(y))), nullptr);
      if (passes == 1) ToPremultipliedArgb(out.Row(int(y)), w);
    }
  if (passes > 1) ToPremultipliedArgb(out.Data(), size_t(w) * size_t(h));
  png_read_end(png, nullptr);  // through IEND: a cut file is an error
  return true;
}

}  // namespace

Bitmap DecodePng(std::span<const uint8_t> bytes) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0 || !ChunksFit(bytes)) return {};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  if (!png) return {};
  png_infop info = png_create_info_struct(png);
  Bitmap out;
  Source src{bytes.data(), bytes.size(), 0};
  const bool ok = info && Decode(png, info, src, out);
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  if (!ok) return {};
  return out;
}

std::vector<uint8_t> EncodePng(const Bitmap& bitmap) {
  if (bitmap.IsEmpty()) return {};
  std::vector<Argb> straight(bitmap.Data(),
                             bitmap.Data() + size_t(bitmap.Width()) * size_t(bitmap.Height()));
  for (Argb& p : straight) p = Unpremultiply(p);
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(bitmap.Width());
  image.height = png_uint_32(bitmap.Height());
  image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  const png_int_32 stride = png_int_32(bitmap.Width()) * 4;
  png_alloc_size_t size = 0;
  std::vector<uint8_t> out;
  if (png_image_write_to_memory(&image, nullptr, &size, 0, straight.data(), stride, nullptr)) {
    out.resize(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, straight.data(), stride, nullptr))
      out.clear();
    else
      out.resize(size);
  }
  png_image_free(&image);
  return out;
}

}  // namespace platform::codec
