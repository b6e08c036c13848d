#include "tools/skingen/PerformancePageArt.h"

#include "tools/skingen/Decor.h"
#include "tools/skingen/MainWindowArt.h"
#include "tools/skingen/Palette.h"
#include "tools/skingen/SliderArt.h"

namespace skingen {

using platform::Rect;
using K = ElementKind;
namespace pal = palette;

ScreenArt PerformancePageArt::Build() {
  static constexpr Rect kDpiSlider{339, 293, 745, 307};
  static constexpr Rect kAccelSlider{358, 412, 731, 430};
  std::vector<Element> own = {
      {K::StageCard, {324, 164, 429, 228}},  // DPI stages 1 to 4
      {K::StageCard, {431, 164, 537, 228}},
      {K::StageCard, {539, 164, 644, 228}},
      {K::StageCard, {646, 167, 753, 228}},
      {K::Tab, {324, 487, 430, 531}},  // polling rates
      {K::Tab, {432, 487, 541, 531}},
      {K::Tab, {543, 487, 645, 531}},
      {K::Tab, {647, 487, 753, 531}},
      {K::SliderGroove, kDpiSlider},
      {K::SliderGroove, kAccelSlider},
      {K::PushButton, {779, 510, 858, 535}},  // back
  };
  auto backdrop = [](SkinPainter& p) {
    Decor::Panel(p, {308, 122, 770, 548});
    for (int y : {240, 346, 446}) p.FadedLine(320, 758, y, WithAlpha(pal::kWhite, 24));
    // Scale under the DPI slider (levels 1 to 12) and the acceleration
    // slider (1 to 13).
    Decor::Ticks(p, kDpiSlider, 12, SliderArt::kDpiThumbWidth, 311, 2);
    Decor::Ticks(p, kAccelSlider, 13, SliderArt::kWideThumbWidth, 432, 3);
    // Page emblem above the page label.
    Decor::GaugeIcon(p, {131, 262});
    Decor::Underline(p, {67, 308, 195, 339});
  };
  return MainWindowArt::Page("performance", "down", backdrop, own);
}

}  // namespace skingen
