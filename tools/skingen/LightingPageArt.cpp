#include "tools/skingen/LightingPageArt.h"

#include "tools/skingen/Decor.h"
#include "tools/skingen/MainWindowArt.h"
#include "tools/skingen/Palette.h"
#include "tools/skingen/SliderArt.h"

namespace skingen {

using platform::Rect;
using K = ElementKind;
namespace pal = palette;

ScreenArt LightingPageArt::Build() {
  static constexpr Rect kPicker{64, 254, 284, 507};
  static constexpr Rect kRateSlider{377, 467, 624, 486};
  static constexpr Rect kBrightnessSlider{325, 320, 606, 334};
  std::vector<Element> own = {
      {K::Tab, {67, 171, 166, 200}},        // lights on
      {K::Tab, {172, 171, 271, 200}},       // lights off
      {K::DropDown, {329, 211, 452, 231}},  // mode
      {K::Switch, {329, 414, 397, 437}},    // rate switch
      {K::SliderGroove, kRateSlider},
      {K::SliderGroove, kBrightnessSlider},
      {K::PushButton, {779, 510, 858, 535}},  // back
  };
  auto backdrop = [](SkinPainter& p) {
    Decor::Panel(p, {52, 158, 296, 520});
    Decor::Panel(p, {310, 158, 664, 520});
    // The picker paints its own face over all but its bottom strip; give
    // that strip the same dark tone and frame the whole picker.
    p.FillRoundRect(kPicker.Inflate(3, 3), 5, {22, 22, 22}, {22, 22, 22});
    p.StrokeRoundRect(kPicker.Inflate(3, 3), 5, 1, pal::kWellEdge);
    for (int y : {266, 362, 455}) p.FadedLine(320, 654, y, WithAlpha(pal::kWhite, 24));
    Decor::Ticks(p, kBrightnessSlider, 10, SliderArt::kDpiThumbWidth, 336, 2);
    Decor::Ticks(p, kRateSlider, 9, SliderArt::kWideThumbWidth, 488, 2);
    Decor::LightIcon(p, {788, 272});
    Decor::Underline(p, {724, 322, 852, 353});
  };
  return MainWindowArt::Page("lighting", "down", backdrop, own);
}

}  // namespace skingen
