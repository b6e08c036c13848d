#include "platform/gfx/Region.h"

namespace platform {

namespace {

// Appends the parts of r not covered by `cut` to out (at most four pieces).
void SubtractInto(const Rect& r, const Rect& cut, std::vector<Rect>& out) {
  Rect c = r.Intersect(cut);
  if (c.IsEmpty()) {
    out.push_back(r);
    return;
  }
  if (r.top < c.top) out.push_back({r.left, r.top, r.right, c.top});
  if (c.bottom < r.bottom) out.push_back({r.left, c.bottom, r.right, r.bottom});
  if (r.left < c.left) out.push_back({r.left, c.top, c.left, c.bottom});
  if (c.right < r.right) out.push_back({c.right, c.top, r.right, c.bottom});
}

}  // namespace

Region::Region(const Rect& r) { Union(r); }

void Region::Union(const Rect& r) {
  if (r.IsEmpty()) return;
  // Keep the list free of overlaps: only the part of r not yet covered is
  // added. Regions built row by row (window shapes) mostly add rectangles
  // that touch none of the others, so a cheap bounds test skips the work.
  std::vector<Rect> pieces{r};
  if (!bounds_.Intersect(r).IsEmpty()) {
    for (const Rect& have : rects_) {
      if (have.Intersect(r).IsEmpty()) continue;
      std::vector<Rect> next;
      for (const Rect& p : pieces) SubtractInto(p, have, next);
      pieces.swap(next);
      if (pieces.empty()) return;
    }
  }
  for (const Rect& p : pieces) {
    // Merge with the last rectangle when it continues it downwards with the
    // same span (the common case of a shape built row by row).
    if (!rects_.empty()) {
      Rect& last = rects_.back();
      if (last.left == p.left && last.right == p.right && last.bottom == p.top) {
        last.bottom = p.bottom;
        continue;
      }
      if (last.top == p.top && last.bottom == p.bottom && last.right == p.left) {
        last.right = p.right;
        continue;
      }
    }
    rects_.push_back(p);
  }
  bounds_ = bounds_.Union(r);
}

void Region::Union(const Region& other) {
  for (const Rect& r : other.rects_) Union(r);
}

bool Region::Contains(Point p) const {
  if (!bounds_.Contains(p)) return false;
  for (const Rect& r : rects_)
    if (r.Contains(p)) return true;
  return false;
}

Region Region::Offset(int dx, int dy) const {
  Region out;
  out.rects_.reserve(rects_.size());
  for (const Rect& r : rects_) out.rects_.push_back(r.Offset(dx, dy));
  out.bounds_ = bounds_.IsEmpty() ? Rect{} : bounds_.Offset(dx, dy);
  return out;
}

Region Region::Intersect(const Rect& clip) const {
  Region out;
  for (const Rect& r : rects_) {
    Rect c = r.Intersect(clip);
    if (c.IsEmpty()) continue;
    out.rects_.push_back(c);
    out.bounds_ = out.bounds_.Union(c);
  }
  return out;
}

long long Region::Area() const {
  long long a = 0;
  for (const Rect& r : rects_) a += (long long)r.Width() * r.Height();
  return a;
}

}  // namespace platform
