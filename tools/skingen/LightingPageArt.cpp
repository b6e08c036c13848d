#include "tools/skingen/LightingPageArt.h"

#include "common/ControlRects.h"
#include "tools/skingen/Decor.h"
#include "tools/skingen/MainWindowArt.h"
#include "tools/skingen/Palette.h"
#include "tools/skingen/SliderArt.h"

namespace skingen {

using platform::Rect;
using K = ElementKind;
namespace pal = palette;

ScreenArt LightingPageArt::Build() {
  static const Rect kPicker = app::ControlRect(app::Ctl::kColourPicker);
  static const Rect kRateSlider = app::ControlRect(app::Ctl::kRateSlider);
  static const Rect kBrightnessSlider = app::ControlRect(app::Ctl::kBrightnessSlider);
  std::vector<Element> own = {
      {K::Tab, app::ControlRect(app::Ctl::kLightsOn)},         // lights on
      {K::Tab, app::ControlRect(app::Ctl::kLightsOff)},        // lights off
      {K::DropDown, app::ControlRect(app::Ctl::kLedModeBtn)},  // mode
      {K::Switch, app::ControlRect(app::Ctl::kRateSwitch)},    // rate switch
      {K::SliderGroove, kRateSlider},
      {K::SliderGroove, kBrightnessSlider},
      {K::PushButton, app::ControlRect(app::Ctl::kLightBack)},  // back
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
    Decor::Underline(p, app::ControlRect(app::Ctl::kLightingPageLabel));
  };
  return MainWindowArt::Page("lighting", "down", backdrop, own);
}

}  // namespace skingen
