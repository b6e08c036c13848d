#pragma once
// The part of a top-level window that needs painting: a short list of
// rectangles (window coordinates). Rectangles that overlap or touch are
// merged when their bounding rectangle covers no more than the two did
// apart, so the list stays small without painting much that is clean; past
// kMaxRects the pair that grows least when merged is merged. The list
// never leaves out a pixel that was added, and no rectangle lies inside
// another.

#include <cstddef>
#include <vector>

#include "platform/gfx/Geometry.h"

namespace platform {

class DirtyArea {
 public:
  static constexpr std::size_t kMaxRects = 8;

  void Add(const Rect& r);
  void Clear() { rects_.clear(); }
  bool IsEmpty() const { return rects_.empty(); }
  const std::vector<Rect>& Rects() const { return rects_; }
  // The rectangle covering every dirty one (empty when clean).
  Rect Bounds() const;
  // Pixels covered, counting an overlap once per rectangle.
  long long Area() const;

 private:
  void MergeClosestPair();

  std::vector<Rect> rects_;
};

}  // namespace platform
