// Canvas: drawing pictures (unscaled, stretched, partial, copied).

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/PixelOps.h"

namespace platform {

namespace {

void BlendRow(Argb* dst, const Argb* src, int n, unsigned opacity) {
  if (opacity == 255) {
    // Opaque rows (most of a skin) are copied; the AND over the row is
    // cheap next to blending pixel by pixel.
    Argb all = 0xFFFFFFFFu;
    for (int i = 0; i < n; ++i) all &= src[i];
    if ((all >> 24) == 255) {
      std::memcpy(dst, src, size_t(n) * sizeof(Argb));
      return;
    }
    for (int i = 0; i < n; ++i) {
      Argb s = src[i];
      unsigned a = s >> 24;
      if (a == 255)
        dst[i] = s;
      else if (a != 0)
        dst[i] = s + pixel::Scale(dst[i], 255 - a);
    }
  } else {
    for (int i = 0; i < n; ++i) dst[i] = pixel::Over(dst[i], pixel::Scale(src[i], opacity));
  }
}

// Bilinear sample at source position (fx, fy) in 1/256 pixel, limited to the
// rectangle `lim` of the picture.
Argb Bilinear(const Bitmap& img, const Rect& lim, int fx, int fy) {
  int x0 = fx >> 8, y0 = fy >> 8;
  unsigned wx = unsigned(fx & 255), wy = unsigned(fy & 255);
  int x1 = std::min(x0 + 1, lim.right - 1), y1 = std::min(y0 + 1, lim.bottom - 1);
  x0 = std::clamp(x0, lim.left, lim.right - 1);
  y0 = std::clamp(y0, lim.top, lim.bottom - 1);
  x1 = std::max(x1, lim.left);
  y1 = std::max(y1, lim.top);
  const Argb* r0 = img.Row(y0);
  const Argb* r1 = img.Row(y1);
  auto lerp = [](Argb a, Argb b, unsigned w) {
    // a * (256 - w) + b * w, per channel, two lanes at a time.
    uint32_t rb = ((a & 0x00FF00FFu) * (256 - w) + (b & 0x00FF00FFu) * w) >> 8;
    uint32_t ag = (((a >> 8) & 0x00FF00FFu) * (256 - w) + ((b >> 8) & 0x00FF00FFu) * w);
    return (rb & 0x00FF00FFu) | (ag & 0xFF00FF00u);
  };
  return lerp(lerp(r0[x0], r0[x1], wx), lerp(r1[x0], r1[x1], wx), wy);
}

}  // namespace

void Canvas::DrawImage(const Bitmap& img, const Rect& dest, uint8_t opacity) {
  DrawImage(img, img.Bounds(), dest, opacity);
}

void Canvas::DrawImage(const Bitmap& img, const Rect& src, const Rect& dest, uint8_t opacity) {
  DrawScaled(img, src, ToTarget(dest), opacity);
}

void Canvas::DrawImageUnscaled(const Bitmap& img, int x, int y) {
  DrawImageUnscaled(img, x, y, img.Bounds());
}

void Canvas::DrawImageUnscaled(const Bitmap& img, int x, int y, const Rect& src) {
  DrawScaled(img, src, ToTarget(Rect::FromXYWH(x, y, src.Width(), src.Height())), 255);
}

void Canvas::CopyImage(const Bitmap& img, int x, int y, const Rect& src) {
  Rect s = src.Intersect(img.Bounds());
  if (s.IsEmpty()) return;
  // Destination of the clipped source part, then clipped to the canvas.
  Rect d = ToTarget(Rect::FromXYWH(x + s.left - src.left, y + s.top - src.top, s.Width(), s.Height()));
  Rect vis = d.Intersect(state_.clip);
  if (vis.IsEmpty()) return;
  if (d.GetSize() == s.GetSize()) {
    for (int ty = vis.top; ty < vis.bottom; ++ty) {
      const Argb* from = img.Row(s.top + ty - d.top) + s.left + (vis.left - d.left);
      std::copy(from, from + vis.Width(), target_.Row(ty) + vis.left);
    }
    return;
  }
  // At a device scale each device pixel takes the source pixel it lies in.
  for (int ty = vis.top; ty < vis.bottom; ++ty) {
    const Argb* from = img.Row(s.top + (ty - d.top) * s.Height() / d.Height());
    Argb* to = target_.Row(ty);
    for (int tx = vis.left; tx < vis.right; ++tx) to[tx] = from[s.left + (tx - d.left) * s.Width() / d.Width()];
  }
}

// Draws picture part `src` into target rectangle `dest`. The mapping is fixed
// by src and dest as given; destination pixels whose source falls outside the
// picture are left alone, so a source rectangle hanging over the picture's
// edge keeps its scale.
void Canvas::DrawScaled(const Bitmap& img, const Rect& src, const Rect& dest, uint8_t opacity) {
  if (img.IsEmpty() || src.IsEmpty() || dest.IsEmpty() || opacity == 0) return;
  const Rect srcIn = src.Intersect(img.Bounds());
  if (srcIn.IsEmpty()) return;
  Rect vis = dest.Intersect(state_.clip);
  if (vis.IsEmpty()) return;
  const int sw = src.Width(), sh = src.Height(), dw = dest.Width(), dh = dest.Height();

  if (sw == dw && sh == dh) {
    // Unscaled: straight row blending.
    vis = vis.Intersect(srcIn.Offset(dest.left - src.left, dest.top - src.top));
    if (vis.IsEmpty()) return;
    for (int y = vis.top; y < vis.bottom; ++y) {
      const Argb* from = img.Row(y - dest.top + src.top) + (vis.left - dest.left + src.left);
      BlendRow(target_.Row(y) + vis.left, from, vis.Width(), opacity);
    }
    return;
  }

  if (!state_.smooth) {
    // Nearest neighbour: the source column of each destination column is
    // computed once (pixel centres mapped, 64-bit to avoid overflow).
    auto srcOf = [](int d, int dStart, int dLen, int sStart, int sLen) {
      int64_t num = (int64_t(d - dStart) * 2 + 1) * sLen;
      return sStart + int(num / (int64_t(dLen) * 2));
    };
    std::vector<int> cols;
    cols.reserve(size_t(vis.Width()));
    int x0 = vis.right, x1 = vis.left;
    for (int x = vis.left; x < vis.right; ++x) {
      int sx = srcOf(x, dest.left, dw, src.left, sw);
      if (sx >= srcIn.left && sx < srcIn.right) {
        if (x0 == vis.right) x0 = x;
        x1 = x + 1;
      }
      cols.push_back(sx);
    }
    if (x0 >= x1) return;
    const int* colAt = cols.data() - vis.left;
    std::vector<Argb> line(size_t(x1 - x0));
    int lastSy = -1;
    bool opaque = false;
    for (int y = vis.top; y < vis.bottom; ++y) {
      int sy = srcOf(y, dest.top, dh, src.top, sh);
      if (sy < srcIn.top || sy >= srcIn.bottom) continue;
      if (sy != lastSy) {
        const Argb* row = img.Row(sy);
        Argb all = 0xFFFFFFFFu;
        for (int x = x0; x < x1; ++x) all &= line[size_t(x - x0)] = row[colAt[x]];
        opaque = (all >> 24) == 255 && opacity == 255;
        lastSy = sy;
      }
      if (opaque)
        std::memcpy(target_.Row(y) + x0, line.data(), line.size() * sizeof(Argb));
      else
        BlendRow(target_.Row(y) + x0, line.data(), x1 - x0, opacity);
    }
    return;
  }

  // Bilinear: positions in 1/256 pixel of the source.
  std::vector<Argb> line(size_t(vis.Width()));
  for (int y = vis.top; y < vis.bottom; ++y) {
    int64_t cy = ((int64_t(y - dest.top) * 2 + 1) * sh * 256) / (int64_t(dh) * 2) - 128;
    int fy = int(cy) + src.top * 256;
    int syPix = src.top + int(((int64_t(y - dest.top) * 2 + 1) * sh) / (int64_t(dh) * 2));
    if (syPix < srcIn.top || syPix >= srcIn.bottom) continue;
    int n = 0, first = -1;
    for (int x = vis.left; x < vis.right; ++x) {
      int sxPix = src.left + int(((int64_t(x - dest.left) * 2 + 1) * sw) / (int64_t(dw) * 2));
      if (sxPix < srcIn.left || sxPix >= srcIn.right) {
        if (n) break;
        continue;
      }
      if (first < 0) first = x;
      int64_t cx = ((int64_t(x - dest.left) * 2 + 1) * sw * 256) / (int64_t(dw) * 2) - 128;
      line[size_t(n++)] = Bilinear(img, srcIn, int(cx) + src.left * 256, fy);
    }
    if (n) BlendRow(target_.Row(y) + first, line.data(), n, opacity);
  }
}

}  // namespace platform
