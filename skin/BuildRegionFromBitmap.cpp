#include "skin/BuildRegionFromBitmap.h"

#include <algorithm>
#include <vector>

namespace {

struct Range {
  unsigned low;
  unsigned high;
  bool Holds(unsigned v) const { return v >= low && v <= high; }
};

Range RangeOf(unsigned key, unsigned tolerance) { return {key, std::min(255u, key + tolerance)}; }

// Turns the collected rectangles into a region and merges it into the result.
void Flush(std::vector<platform::Rect>& block, platform::Region& result) {
  platform::Region part;
  for (const platform::Rect& r : block) part.Union(r);
  result.Union(part);
  block.clear();
}

}  // namespace

std::optional<platform::Region> BuildRegionFromBitmap(const platform::Bitmap* bitmap,
                                                      platform::ColorRef key,
                                                      platform::ColorRef tolerance) {
  if (!bitmap || bitmap->IsEmpty()) return std::nullopt;
  const Range red = RangeOf(platform::GetR(key), platform::GetR(tolerance));
  const Range green = RangeOf(platform::GetG(key), platform::GetG(tolerance));
  const Range blue = RangeOf(platform::GetB(key), platform::GetB(tolerance));
  auto transparent = [&](platform::Argb p) {
    return red.Holds(platform::ArgbR(p)) && green.Holds(platform::ArgbG(p)) &&
           blue.Holds(platform::ArgbB(p));
  };

  platform::Region result;
  std::vector<platform::Rect> block;
  block.reserve(kRegionBlockGrowth);
  const int width = bitmap->Width();
  for (int y = 0; y < bitmap->Height(); ++y) {
    const platform::Argb* row = bitmap->Row(y);
    int x = 0;
    while (x < width) {
      const int start = x;
      while (x < width && !transparent(row[x])) ++x;
      if (x > start) {
        if (block.size() == block.capacity()) block.reserve(block.size() + kRegionBlockGrowth);
        block.push_back({start, y, x, y + 1});
        if (static_cast<int>(block.size()) == kRegionMergeCount) Flush(block, result);
      }
      ++x;  // past the transparent pixel that ended the run
    }
  }
  Flush(block, result);
  return result;
}
