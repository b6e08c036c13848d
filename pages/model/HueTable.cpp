#include "pages/model/HueTable.h"

#include <algorithm>
#include <array>

namespace pages {
namespace {

// The named hues and the rows they sit on. Between two of them only one
// channel changes, linearly, so every row is fully saturated. The ends are
// red shifted a little towards the hues beside them, as the bar wraps.
struct HueStop {
  int row;
  int r, g, b;
};
constexpr HueStop kStops[] = {
    {2, 255, 0, 5},      // red, towards magenta
    {30, 255, 0, 255},   // magenta
    {64, 0, 0, 255},     // blue
    {95, 0, 255, 255},   // cyan
    {129, 0, 255, 0},    // green
    {162, 255, 255, 0},  // yellow
    {191, 255, 10, 0},   // red, towards yellow
};

// a + (b - a) * i / n, rounded half away from a.
constexpr int Mix(int a, int b, int i, int n) { return a + ((b - a) * i * 2 + (b >= a ? n : -n)) / (2 * n); }

constexpr std::array<platform::ColorRef, kLastHueRow - kFirstHueRow + 1> BuildTable() {
  std::array<platform::ColorRef, kLastHueRow - kFirstHueRow + 1> table{};
  for (std::size_t s = 0; s + 1 < std::size(kStops); ++s) {
    const HueStop& from = kStops[s];
    const HueStop& to = kStops[s + 1];
    const int n = to.row - from.row;
    for (int i = 0; i <= n; ++i) {
      table[std::size_t(from.row + i - kFirstHueRow)] =
          platform::MakeColorRef(std::uint8_t(Mix(from.r, to.r, i, n)), std::uint8_t(Mix(from.g, to.g, i, n)),
                                 std::uint8_t(Mix(from.b, to.b, i, n)));
    }
  }
  return table;
}

constexpr auto kHueTable = BuildTable();

}  // namespace

int ClampHueRow(int row) { return std::clamp(row, kFirstHueRow, kLastHueRow); }

platform::ColorRef HueOfRow(int row) { return kHueTable[std::size_t(ClampHueRow(row) - kFirstHueRow)]; }

}  // namespace pages
