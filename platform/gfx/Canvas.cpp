#include "platform/gfx/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gfx/PixelOps.h"
#include "platform/gfx/Region.h"

namespace platform {

Canvas::Canvas(Bitmap& target, PixelScale scale) : target_(target), scale_(scale) {
  state_.clip = target.Bounds();
}

void Canvas::Save() { stack_.push_back(state_); }

void Canvas::Restore() {
  if (stack_.empty()) return;
  state_ = stack_.back();
  stack_.pop_back();
}

void Canvas::Translate(int dx, int dy) {
  state_.origin.x += dx;
  state_.origin.y += dy;
}

void Canvas::ClipRect(const Rect& r) { state_.clip = state_.clip.Intersect(ToTarget(r)); }

Rect Canvas::ClipBounds() const {
  if (state_.clip.IsEmpty()) return {};
  return scale_.CoverOfDevice(state_.clip).Offset(-state_.origin.x, -state_.origin.y);
}

Argb Canvas::GetPixel(int x, int y) const {
  const Point t = scale_.ToDevice(Point{x + state_.origin.x, y + state_.origin.y});
  return target_.GetPixel(t.x, t.y);
}

void Canvas::SetPixel(int x, int y, Argb p) {
  const Rect t = ToTarget({x, y, x + 1, y + 1}).Intersect(state_.clip);
  for (int ty = t.top; ty < t.bottom; ++ty) std::fill(target_.Row(ty) + t.left, target_.Row(ty) + t.right, p);
}

void Canvas::FillRect(const Rect& r, ColorRef c) { FillTargetRect(ToTarget(r), ArgbFromColorRef(c)); }

void Canvas::FillRectArgb(const Rect& r, Argb straight) {
  FillTargetRect(ToTarget(r), Premultiply(straight));
}

void Canvas::FillRegion(const Region& region, ColorRef c) {
  for (const Rect& r : region.Rects()) FillRect(r, c);
}

void Canvas::FillTargetRect(const Rect& t, Argb premul) {
  Rect r = t.Intersect(state_.clip);
  if (r.IsEmpty() || ArgbA(premul) == 0) return;
  for (int y = r.top; y < r.bottom; ++y) BlendSpan(target_.Row(y), r.left, r.right, premul);
}

void Canvas::BlendSpan(Argb* row, int x0, int x1, Argb premul) {
  if (ArgbA(premul) == 255) {
    std::fill(row + x0, row + x1, premul);
    return;
  }
  for (int x = x0; x < x1; ++x) row[x] = pixel::Over(row[x], premul);
}

void Canvas::FrameRect(const Rect& r, ColorRef c, int w) {
  if (r.IsEmpty() || w <= 0) return;
  w = std::min({w, (r.Width() + 1) / 2, (r.Height() + 1) / 2});
  FillRect({r.left, r.top, r.right, r.top + w}, c);
  FillRect({r.left, r.bottom - w, r.right, r.bottom}, c);
  FillRect({r.left, r.top + w, r.left + w, r.bottom - w}, c);
  FillRect({r.right - w, r.top + w, r.right, r.bottom - w}, c);
}

void Canvas::FillLinearGradient(const Rect& r, ColorRef c1, ColorRef c2, GradientDirection dir) {
  Rect t = ToTarget(r);
  Rect vis = t.Intersect(state_.clip);
  if (vis.IsEmpty()) return;
  const bool horizontal = dir == GradientDirection::Horizontal;
  // Step i of n: c1 at the first pixel, c2 exactly at the last one.
  const int n = (horizontal ? t.Width() : t.Height()) - 1;
  auto mix = [n](int a, int b, int i) -> uint8_t {
    if (n <= 0) return uint8_t(a);
    return uint8_t(a + ((b - a) * i * 2 + (b >= a ? n : -n)) / (2 * n));
  };
  auto at = [&](int i) {
    return MakeArgb(255, mix(GetR(c1), GetR(c2), i), mix(GetG(c1), GetG(c2), i),
                    mix(GetB(c1), GetB(c2), i));
  };
  if (horizontal) {
    std::vector<Argb> line(size_t(vis.Width()));
    for (int x = vis.left; x < vis.right; ++x) line[size_t(x - vis.left)] = at(x - t.left);
    for (int y = vis.top; y < vis.bottom; ++y)
      std::copy(line.begin(), line.end(), target_.Row(y) + vis.left);
  } else {
    for (int y = vis.top; y < vis.bottom; ++y) {
      Argb p = at(y - t.top);
      std::fill(target_.Row(y) + vis.left, target_.Row(y) + vis.right, p);
    }
  }
}

void Canvas::DrawLine(Point p1, Point p2, ColorRef c, int w) {
  if (w < 1) w = 1;
  // Horizontal and vertical lines (the common case) are rectangles.
  const int lo = (w - 1) / 2, hi = w / 2 + 1;
  if (p1.y == p2.y || p1.x == p2.x) {
    FillRect({std::min(p1.x, p2.x) - lo, std::min(p1.y, p2.y) - lo, std::max(p1.x, p2.x) + hi,
              std::max(p1.y, p2.y) + hi},
             c);
    return;
  }
  // Other lines: Bresenham, stamping a w x w square at each step.
  int dx = std::abs(p2.x - p1.x), sx = p1.x < p2.x ? 1 : -1;
  int dy = -std::abs(p2.y - p1.y), sy = p1.y < p2.y ? 1 : -1;
  int err = dx + dy;
  Point p = p1;
  for (;;) {
    FillRect({p.x - lo, p.y - lo, p.x + hi, p.y + hi}, c);
    if (p == p2) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      p.x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      p.y += sy;
    }
  }
}

namespace {

// Columns [x0, x1) of row y whose pixel centres lie inside the ellipse
// inscribed in r; false when the row misses it.
bool EllipseSpan(const Rect& r, int y, int& x0, int& x1) {
  if (r.IsEmpty()) return false;
  const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
  const double rx = r.Width() / 2.0, ry = r.Height() / 2.0;
  const double dy = (y + 0.5 - cy) / ry;
  const double q = 1.0 - dy * dy;
  if (q < 0) return false;
  const double half = rx * std::sqrt(q);
  x0 = int(std::ceil(cx - half - 0.5));
  x1 = int(std::floor(cx + half - 0.5)) + 1;
  return x1 > x0;
}

}  // namespace

void Canvas::FillEllipse(const Rect& r, ColorRef c) {
  for (int y = r.top; y < r.bottom; ++y) {
    int x0, x1;
    if (EllipseSpan(r, y, x0, x1)) FillRect({x0, y, x1, y + 1}, c);
  }
}

void Canvas::DrawEllipse(const Rect& r, ColorRef c, int w) {
  if (w < 1) w = 1;
  const Rect inner = r.Inflate(-w, -w);
  for (int y = r.top; y < r.bottom; ++y) {
    int x0, x1, i0, i1;
    if (!EllipseSpan(r, y, x0, x1)) continue;
    if (!EllipseSpan(inner, y, i0, i1) || i0 >= x1 || i1 <= x0) {
      FillRect({x0, y, x1, y + 1}, c);
      continue;
    }
    FillRect({x0, y, i0, y + 1}, c);
    FillRect({i1, y, x1, y + 1}, c);
  }
}

}  // namespace platform
