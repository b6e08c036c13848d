#include "pages/model/ColorField.h"

#include <algorithm>
#include <cstdint>

namespace pages {
namespace {

constexpr int kLastIndex = kColorFieldSide - 1;          // 191
constexpr double kDarkeningPerRow = 1.3350785340314135;  // 255 / 191

struct Ends {
  platform::ColorRef left;
  platform::ColorRef right;
};

Ends RowEnds(int row, platform::ColorRef hue) {
  const auto grey = std::uint8_t(255 - row * 255 / kLastIndex);
  const int darkening = int(row * kDarkeningPerRow);
  auto darken = [darkening](std::uint8_t c) { return std::uint8_t(std::max(0, c - darkening)); };
  return {platform::MakeColorRef(grey, grey, grey),
          platform::MakeColorRef(darken(platform::GetR(hue)), darken(platform::GetG(hue)),
                                 darken(platform::GetB(hue)))};
}

// Step i of the 191 steps between a and b, rounded: a at x = 0, b at x = 191,
// the same rule as the canvas's gradients.
std::uint8_t Mix(int a, int b, int i) {
  return std::uint8_t(a + ((b - a) * i * 2 + (b >= a ? kLastIndex : -kLastIndex)) / (2 * kLastIndex));
}

platform::ColorRef Blend(const Ends& ends, int x) {
  using platform::GetB, platform::GetG, platform::GetR;
  return platform::MakeColorRef(Mix(GetR(ends.left), GetR(ends.right), x),
                                Mix(GetG(ends.left), GetG(ends.right), x),
                                Mix(GetB(ends.left), GetB(ends.right), x));
}

}  // namespace

platform::ColorRef ColorFieldColor(int x, int y, platform::ColorRef hue) {
  const int row = std::clamp(y - kColorFieldTop, 0, kLastIndex);
  return Blend(RowEnds(row, hue), std::clamp(x, 0, kLastIndex));
}

void DrawColorField(platform::Bitmap& target, platform::ColorRef hue) {
  const int rows = std::min(kColorFieldSide, target.Height() - kColorFieldTop);
  const int columns = std::min(kColorFieldSide, target.Width());
  for (int row = 0; row < rows; ++row) {
    const Ends ends = RowEnds(row, hue);
    platform::Argb* line = target.Row(row + kColorFieldTop);
    for (int x = 0; x < columns; ++x) line[x] = platform::ArgbFromColorRef(Blend(ends, x));
  }
}

}  // namespace pages
