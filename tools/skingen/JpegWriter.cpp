#include "tools/skingen/JpegWriter.h"

#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace skingen {

bool JpegWriter::Save(const platform::Bitmap& bitmap, const std::string& path, int quality) {
  if (bitmap.IsEmpty()) return false;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;

  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f);
  cinfo.image_width = JDIMENSION(bitmap.Width());
  cinfo.image_height = JDIMENSION(bitmap.Height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);

  std::vector<JSAMPLE> row(size_t(bitmap.Width()) * 3);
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
