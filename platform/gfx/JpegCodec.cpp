// JPEG through libjpeg-turbo. Library errors end in our error hook, which
// jumps back to the decoder; warnings (a truncated or corrupt stream) are
// treated as errors so a damaged file gives no half picture.

#include <bit>
#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

#include "platform/gfx/ImageDecoders.h"

namespace platform::codec {

namespace {

struct ErrorHook {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

[[noreturn]] void OnError(j_common_ptr cinfo) {
  auto* hook = reinterpret_cast<ErrorHook*>(cinfo->err);
  std::longjmp(hook->jump, 1);
}

void OnMessage(j_common_ptr cinfo, int level) {
  // level < 0: a warning about the data; harmless extra bytes between
  // markers are the one kind let through.
  if (level < 0 && cinfo->err->msg_code != JWRN_EXTRANEOUS_DATA) OnError(cinfo);
}

void Silent(j_common_ptr) {}

// Kept apart from DecodeJpeg so no object with a destructor lives in the
// frame that setjmp returns to. The Bitmap is allocated only after the
// header passed the size check.
bool Decode(jpeg_decompress_struct& cinfo, ErrorHook& hook, std::span<const uint8_t> bytes,
            Bitmap& out) {
  if (setjmp(hook.jump)) return false;
  jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) return false;
  if (!Bitmap::SizeAllowed(cinfo.image_width, cinfo.image_height)) return false;
  if (cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK) return false;
  cinfo.out_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
  jpeg_start_decompress(&cinfo);
  out = Bitmap::ForOverwrite(int(cinfo.output_width), int(cinfo.output_height));  // every row is read
  if (out.IsEmpty()) return false;
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(out.Row(int(cinfo.output_scanline)));
    if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) return false;
  }
  jpeg_finish_decompress(&cinfo);
  return true;
}

}  // namespace

Bitmap DecodeJpeg(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return {};
  jpeg_decompress_struct cinfo{};
  ErrorHook hook{};
  cinfo.err = jpeg_std_error(&hook.mgr);
  hook.mgr.error_exit = OnError;
  hook.mgr.emit_message = OnMessage;
  hook.mgr.output_message = Silent;
  Bitmap out;
  if (setjmp(hook.jump)) {  // jpeg_create_decompress itself may fail
    jpeg_destroy_decompress(&cinfo);
    return {};
  }
  jpeg_create_decompress(&cinfo);
  bool ok = Decode(cinfo, hook, bytes, out);
  jpeg_destroy_decompress(&cinfo);
  if (!ok) return {};
  // Every decoded pixel is opaque (the A byte is written as 0xFF).
  return out;
}

}  // namespace platform::codec
