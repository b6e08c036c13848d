#include "platform/gfx/Region.h"

#include <algorithm>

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
  // Only the part of r not yet covered is added, so the list stays free of
  // overlaps.
  std::vector<Rect> pieces{r};
  for (size_t i = rects_.size(); i-- > 0;) {
    if (maxBottom_[i] <= r.top) break;
    const Rect& have = rects_[i];
    if (have.Intersect(r).IsEmpty()) continue;
    std::vector<Rect> next;
    for (const Rect& p : pieces) SubtractInto(p, have, next);
    pieces.swap(next);
    if (pieces.empty()) return;
  }
  for (const Rect& p : pieces) Append(p);
  bounds_ = bounds_.Union(r);
}

// Adds a rectangle that overlaps none of the list, merging it with the last
// one when it continues it downwards or sideways with the same span (the
// common case of a shape built row by row).
void Region::Append(const Rect& p) {
  if (!rects_.empty()) {
    Rect& last = rects_.back();
    const bool below = last.left == p.left && last.right == p.right && last.bottom == p.top;
    const bool beside = last.top == p.top && last.bottom == p.bottom && last.right == p.left;
    if (below || beside) {
      if (below) last.bottom = p.bottom;
      if (beside) last.right = p.right;
      const int before = rects_.size() > 1 ? maxBottom_[rects_.size() - 2] : last.bottom;
      maxBottom_.back() = std::max(before, last.bottom);
      return;
    }
  }
  rects_.push_back(p);
  maxBottom_.push_back(maxBottom_.empty() ? p.bottom : std::max(maxBottom_.back(), p.bottom));
}

void Region::Reindex() {
  maxBottom_.clear();
  bounds_ = {};
  for (const Rect& r : rects_) {
    maxBottom_.push_back(maxBottom_.empty() ? r.bottom : std::max(maxBottom_.back(), r.bottom));
    bounds_ = bounds_.Union(r);
  }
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
  out.Reindex();
  return out;
}

Region Region::Intersect(const Rect& clip) const {
  Region out;
  for (const Rect& r : rects_) {
    Rect c = r.Intersect(clip);
    if (!c.IsEmpty()) out.rects_.push_back(c);
  }
  out.Reindex();
  return out;
}

long long Region::Area() const {
  long long a = 0;
  for (const Rect& r : rects_) a += (long long)r.Width() * r.Height();
  return a;
}

}  // namespace platform
