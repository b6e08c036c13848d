#include "controls/SliderMath.h"

#include <cstdint>

namespace controls {

namespace {

int ClampToRange(std::int64_t v, int min, int max) {
  if (v > max) v = max;
  if (v < min) v = min;
  return int(v);
}

// v = min + (x - from) * (max - min) / span, one more when x lies more than
// half a step (s = stepSpan / (max - min)) past the step before v.
int ValueAt(std::int64_t x, std::int64_t from, std::int64_t span, std::int64_t stepSpan, int min,
            int max) {
  const std::int64_t range = std::int64_t(max) - min;
  if (range == 0 || span <= 0) return min;
  std::int64_t v = min + (x - from) * range / span;
  const std::int64_t s = stepSpan / range;
  if (s / 2 < x - s * (v - 1) - from) ++v;
  return ClampToRange(v, min, max);
}

}  // namespace

int ThumbLeftForValue(const SliderGeometry& g, int value) {
  if (value < g.min || value > g.max) value = g.min;
  const std::int64_t range = std::int64_t(g.max) - g.min;
  if (range == 0) return g.left;
  const std::int64_t travel = std::int64_t(g.right) - g.left - g.thumbWidth;
  return int(travel * (std::int64_t(value) - g.min) / range + g.left);
}

int ValueForThumbLeft(const SliderGeometry& g, int x) {
  const std::int64_t travel = std::int64_t(g.right) - g.thumbWidth - g.left;
  return ValueAt(x, g.left, travel, std::int64_t(g.right) - g.left, g.min, g.max);
}

int ValueForTrackClick(int x, int trackLeft, int trackRight, int min, int max) {
  const std::int64_t width = std::int64_t(trackRight) - trackLeft;
  return ValueAt(x, trackLeft, width, width, min, max);
}

}  // namespace controls
