#pragma once
// Integer geometry shared by the whole platform layer: points, sizes and
// rectangles. Rectangles follow the desktop convention: left/top inclusive,
// right/bottom exclusive, so Width() == right - left.

#include <algorithm>

namespace platform {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static constexpr Rect FromXYWH(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr Size GetSize() const { return {Width(), Height()}; }
  constexpr Point TopLeft() const { return {left, top}; }
  // True when the rectangle covers no pixel (also when it is inverted).
  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
  constexpr bool Contains(Point p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  // True when every pixel of r lies inside this rectangle; an empty r is
  // contained everywhere.
  constexpr bool Contains(const Rect& r) const {
    return r.IsEmpty() || (r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom);
  }
  // Common part; an empty Rect{} when the two do not overlap.
  [[nodiscard]] constexpr Rect Intersect(const Rect& r) const {
    Rect o{std::max(left, r.left), std::max(top, r.top), std::min(right, r.right),
           std::min(bottom, r.bottom)};
    return o.IsEmpty() ? Rect{} : o;
  }
  // Smallest rectangle covering both; an empty operand is ignored.
  [[nodiscard]] constexpr Rect Union(const Rect& r) const {
    if (IsEmpty()) return r.IsEmpty() ? Rect{} : r;
    if (r.IsEmpty()) return *this;
    return {std::min(left, r.left), std::min(top, r.top), std::max(right, r.right),
            std::max(bottom, r.bottom)};
  }
  [[nodiscard]] constexpr Rect Offset(int dx, int dy) const {
    return {left + dx, top + dy, right + dx, bottom + dy};
  }
  [[nodiscard]] constexpr Rect Offset(Point d) const { return Offset(d.x, d.y); }
  // Grows each side by dx/dy (negative values shrink).
  [[nodiscard]] constexpr Rect Inflate(int dx, int dy) const {
    return {left - dx, top - dy, right + dx, bottom + dy};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform
