#pragma once
// Writes a Bitmap as a baseline JPEG file (the macro name list's picture is
// loaded by the program's JPEG-capable picture loader). Alpha is dropped.

#include <string>

#include "platform/gfx/Bitmap.h"

namespace skingen {

class JpegWriter {
 public:
  // False when the bitmap is empty or the file can't be written.
  static bool Save(const platform::Bitmap& bitmap, const std::string& path, int quality);
};

}  // namespace skingen
