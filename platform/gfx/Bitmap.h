#pragma once
// An off-screen picture: 32-bit Argb pixels, rows top to bottom, no padding.
//
// Pixels are stored PREMULTIPLIED: the colour channels are already scaled by
// alpha (0x80400000 is half-transparent full red). Every loader, the canvas
// and every reader of pixels in the program use this one convention; an
// opaque pixel is the same in both conventions. Use Premultiply/Unpremultiply
// from Color.h to convert.
//
// Sizes are refused (the bitmap stays empty) above kMaxSide per side or
// kMaxPixels in all, so a hostile file header cannot cause a huge allocation.

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"

namespace platform {

class Bitmap {
 public:
  static constexpr int kMaxSide = 16384;
  static constexpr int64_t kMaxPixels = 64LL * 1024 * 1024;

  Bitmap() = default;
  // A width x height picture filled with `fill` (premultiplied). Empty when
  // either side is <= 0 or the size is over the limits.
  Bitmap(int width, int height, Argb fill = 0);

  // A width x height picture whose pixels are left unset, for code that
  // writes every pixel at once (decoders, copies): the fill of a large
  // picture costs as much as a fast decoder's own pass. Empty as above.
  static Bitmap ForOverwrite(int width, int height);

  // True when width and height are acceptable for a Bitmap.
  static bool SizeAllowed(int64_t width, int64_t height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Size GetSize() const { return {width_, height_}; }
  Rect Bounds() const { return {0, 0, width_, height_}; }
  bool IsEmpty() const { return width_ == 0 || height_ == 0; }

  // Row y (0 <= y < Height()); no bounds check.
  Argb* Row(int y) { return pixels_.data() + size_t(y) * size_t(width_); }
  const Argb* Row(int y) const { return pixels_.data() + size_t(y) * size_t(width_); }
  Argb* Data() { return pixels_.data(); }
  const Argb* Data() const { return pixels_.data(); }

  // Premultiplied pixel; 0 outside the bitmap.
  Argb GetPixel(int x, int y) const;
  // Stores a premultiplied pixel; ignored outside the bitmap.
  void SetPixel(int x, int y, Argb p);
  void Fill(Argb p);

  // Copy of the part of `r` that lies inside the bitmap; empty when `r` does
  // not overlap it.
  Bitmap Clone(const Rect& r) const;

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  // Leaves elements made without a value uninitialised (resize), so only
  // an explicit fill writes them.
  template <class T>
  struct NoFillAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
      using other = NoFillAllocator<U>;
    };
    NoFillAllocator() = default;
    template <class U>
    NoFillAllocator(const NoFillAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept {
      ::new (static_cast<void*>(p)) U;
    }
    template <class U, class V>
    void construct(U* p, const V& v) {
      ::new (static_cast<void*>(p)) U(v);
    }
  };

  int width_ = 0;
  int height_ = 0;
  std::vector<Argb, NoFillAllocator<Argb>> pixels_;
};

}  // namespace platform
