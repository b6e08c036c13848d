#include "tools/skingen/PerformancePageArt.h"

#include "common/ControlRects.h"
#include "tools/skingen/Decor.h"
#include "tools/skingen/MainWindowArt.h"
#include "tools/skingen/Palette.h"
#include "tools/skingen/SliderArt.h"

namespace skingen {

using platform::Rect;
using K = ElementKind;
namespace pal = palette;

ScreenArt PerformancePageArt::Build() {
  static const Rect kDpiSlider = app::ControlRect(app::Ctl::kDpiSlider);
  static const Rect kAccelSlider = app::ControlRect(app::Ctl::kAccelSlider);
  std::vector<Element> own = {
      {K::StageCard, app::ControlRect(app::Ctl::kDpiStage1)},  // DPI stages 1 to 4
      {K::StageCard, app::ControlRect(app::Ctl::kDpiStage2)},
      {K::StageCard, app::ControlRect(app::Ctl::kDpiStage3)},
      {K::StageCard, app::ControlRect(app::Ctl::kDpiStage4)},
      {K::Tab, app::ControlRect(app::Ctl::kPolling1)},  // polling rates
      {K::Tab, app::ControlRect(app::Ctl::kPolling2)},
      {K::Tab, app::ControlRect(app::Ctl::kPolling3)},
      {K::Tab, app::ControlRect(app::Ctl::kPolling4)},
      {K::SliderGroove, kDpiSlider},
      {K::SliderGroove, kAccelSlider},
      {K::PushButton, app::ControlRect(app::Ctl::kPerfBack)},  // back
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
    Decor::Underline(p, app::ControlRect(app::Ctl::kPerformancePageLabel));
  };
  return MainWindowArt::Page("performance", "down", backdrop, own);
}

}  // namespace skingen
