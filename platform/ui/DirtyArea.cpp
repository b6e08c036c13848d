#include "platform/ui/DirtyArea.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

long long AreaOf(const Rect& r) { return r.IsEmpty() ? 0 : 1LL * r.Width() * r.Height(); }

// What merging a and b paints that neither covered, less what their
// overlap saves; zero or less: merging costs nothing.
long long MergeGrowth(const Rect& a, const Rect& b) {
  return AreaOf(a.Union(b)) - AreaOf(a) - AreaOf(b);
}

}  // namespace

void DirtyArea::Add(const Rect& r) {
  if (r.IsEmpty()) return;
  for (const Rect& e : rects_)
    if (e.Contains(r)) return;
  Rect added = r;
  // Merging grows the rectangle, which may make it worth merging with one
  // passed over before: look again until nothing merges.
  for (bool merged = true; merged;) {
    merged = false;
    for (auto it = rects_.begin(); it != rects_.end(); ++it) {
      if (MergeGrowth(added, *it) <= 0) {  // also when *it lies inside
        added = added.Union(*it);
        rects_.erase(it);
        merged = true;
        break;
      }
    }
  }
  rects_.push_back(added);
  while (rects_.size() > kMaxRects) MergeClosestPair();
}

void DirtyArea::MergeClosestPair() {
  std::size_t bestI = 0, bestJ = 1;
  long long best = std::numeric_limits<long long>::max();
  for (std::size_t i = 0; i < rects_.size(); ++i)
    for (std::size_t j = i + 1; j < rects_.size(); ++j)
      if (const long long g = MergeGrowth(rects_[i], rects_[j]); g < best) {
        best = g;
        bestI = i;
        bestJ = j;
      }
  const Rect merged = rects_[bestI].Union(rects_[bestJ]);
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestJ));
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestI));
  // The merged one may now cover others.
  std::erase_if(rects_, [&](const Rect& e) { return merged.Contains(e); });
  rects_.push_back(merged);
}

Rect DirtyArea::Bounds() const {
  Rect out;
  for (const Rect& r : rects_) out = out.Union(r);
  return out;
}

long long DirtyArea::Area() const {
  long long sum = 0;
  for (const Rect& r : rects_) sum += AreaOf(r);
  return sum;
}

}  // namespace platform
