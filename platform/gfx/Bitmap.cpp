#include "platform/gfx/Bitmap.h"

#include <algorithm>

namespace platform {

bool Bitmap::SizeAllowed(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
         width * height <= kMaxPixels;
}

Bitmap::Bitmap(int width, int height, Argb fill) {
  if (!SizeAllowed(width, height)) return;
  width_ = width;
  height_ = height;
  pixels_.assign(size_t(width) * size_t(height), fill);
}

Bitmap Bitmap::ForOverwrite(int width, int height) {
  Bitmap b;
  if (!SizeAllowed(width, height)) return b;
  b.width_ = width;
  b.height_ = height;
  b.pixels_.resize(size_t(width) * size_t(height));
  return b;
}

Argb Bitmap::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return Row(y)[x];
}

void Bitmap::SetPixel(int x, int y, Argb p) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Row(y)[x] = p;
}

void Bitmap::Fill(Argb p) { std::fill(pixels_.begin(), pixels_.end(), p); }

Bitmap Bitmap::Clone(const Rect& r) const {
  Rect part = r.Intersect(Bounds());
  if (part.IsEmpty()) return {};
  Bitmap out = ForOverwrite(part.Width(), part.Height());
  for (int y = 0; y < part.Height(); ++y) {
    const Argb* src = Row(part.top + y) + part.left;
    std::copy(src, src + part.Width(), out.Row(y));
  }
  return out;
}

}  // namespace platform
