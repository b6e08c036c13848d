#include "tools/skingen/JpegWriter.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace skingen {

namespace {

// libjpeg reports a fatal error by calling error_exit, which would end the
// process; this one jumps back into Save instead.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

[[noreturn]] void OnFatalError(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

}  // namespace

bool JpegWriter::Save(const platform::Bitmap& bitmap, const std::string& path, int quality) {
  if (bitmap.IsEmpty()) return false;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;

  std::vector<JSAMPLE> row(size_t(bitmap.Width()) * 3);
  jpeg_compress_struct cinfo{};
  ErrorManager err{};
  cinfo.err = jpeg_std_error(&err.base);
  err.base.error_exit = OnFatalError;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&cinfo);
    std::fclose(f);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f);
  cinfo.image_width = JDIMENSION(bitmap.Width());
  cinfo.image_height = JDIMENSION(bitmap.Height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);

  while (cinfo.next_scanline < cinfo.image_height) {
    const platform::Argb* src = bitmap.Row(int(cinfo.next_scanline));
    for (int x = 0; x < bitmap.Width(); ++x) {
      // Premultiplied pixels over black are their colour channels as they are.
      row[size_t(x) * 3 + 0] = platform::ArgbR(src[x]);
      row[size_t(x) * 3 + 1] = platform::ArgbG(src[x]);
      row[size_t(x) * 3 + 2] = platform::ArgbB(src[x]);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  const bool ok = std::ferror(f) == 0;
  return std::fclose(f) == 0 && ok;
}

}  // namespace skingen
