#include "tools/skingen/ColorPickerArt.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "tools/skingen/Palette.h"
#include "tools/skingen/SkinPainter.h"

namespace skingen {

namespace {

struct Anchor {
  int row;
  int r, g, b;
};

// Pure hues at the rows the picker's hue table places them.
constexpr Anchor kAnchors[] = {
    {2, 255, 0, 5},   {30, 255, 0, 255}, {64, 0, 0, 255},  {95, 0, 255, 255},
    {129, 0, 255, 0}, {162, 255, 255, 0}, {191, 255, 10, 0},
};

}  // namespace

platform::ColorRef ColorPickerArt::HueAt(int row) {
  row = std::clamp(row, kAnchors[0].row, std::prev(std::end(kAnchors))->row);
  for (size_t i = 1; i < std::size(kAnchors); ++i) {
    const Anchor& a = kAnchors[i - 1];
    const Anchor& b = kAnchors[i];
    if (row > b.row) continue;
    const double t = double(row - a.row) / (b.row - a.row);
    auto mix = [t](int x, int y) { return uint8_t(std::lround(x + (y - x) * t)); };
    return platform::MakeColorRef(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b));
  }
  return platform::MakeColorRef(255, 10, 0);
}

platform::Bitmap ColorPickerArt::HueBar() {
  platform::Bitmap bmp(kBarWidth, kBarHeight);
  for (int y = 0; y < kBarHeight; ++y) {
    const platform::Argb c = platform::ArgbFromColorRef(HueAt(y + 1));
    std::fill(bmp.Row(y), bmp.Row(y) + kBarWidth, c);
  }
  return bmp;
}

platform::Bitmap ColorPickerArt::Marker(bool pointsRight) {
  platform::Bitmap bmp(7, 5, 0);
  SkinPainter p(bmp);
  if (pointsRight)
    p.FillPolygon({{0, 0}, {7, 2.5}, {0, 5}}, palette::kWhite);
  else
    p.FillPolygon({{7, 0}, {0, 2.5}, {7, 5}}, palette::kWhite);
  return bmp;
}

}  // namespace skingen
