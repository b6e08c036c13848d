#pragma once
// A set of pixels described as a list of rectangles (used for window shapes
// and for hit testing). The rectangles of the list do not overlap.

#include <vector>

#include "platform/gfx/Geometry.h"

namespace platform {

class Region {
 public:
  Region() = default;
  explicit Region(const Rect& r);

  bool IsEmpty() const { return rects_.empty(); }
  void Clear() {
    rects_.clear();
    maxBottom_.clear();
    bounds_ = {};
  }

  // Adds the pixels of r (or of another region).
  void Union(const Rect& r);
  void Union(const Region& other);

  bool Contains(Point p) const;
  // Smallest rectangle covering the region; empty for an empty region.
  Rect Bounds() const { return bounds_; }
  const std::vector<Rect>& Rects() const { return rects_; }

  [[nodiscard]] Region Offset(int dx, int dy) const;
  // Pixels of the region inside r.
  [[nodiscard]] Region Intersect(const Rect& r) const;
  // Number of pixels covered.
  long long Area() const;

 private:
  void Append(const Rect& r);
  void Reindex();

  std::vector<Rect> rects_;
  // maxBottom_[i]: largest bottom of rects_[0..i]. Union scans the list
  // backwards and stops where nothing earlier can reach the new rectangle,
  // so a shape built row by row costs only the runs of the current row.
  std::vector<int> maxBottom_;
  Rect bounds_;
};

}  // namespace platform
