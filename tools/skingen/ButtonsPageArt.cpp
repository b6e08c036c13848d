#include "tools/skingen/ButtonsPageArt.h"

#include "common/ControlRects.h"
#include "tools/skingen/Decor.h"
#include "tools/skingen/MainWindowArt.h"
#include "tools/skingen/Palette.h"

namespace skingen {

using platform::Rect;
using K = ElementKind;
namespace pal = palette;

namespace {

Rect AssignmentButton(int k) { return {292, 247 + 37 * k, 477, 268 + 37 * k}; }

}  // namespace

ScreenArt ButtonsPageArt::Build() {
  std::vector<Element> own = {
      {K::Tab, app::ControlRect(app::Ctl::kProfileTab1)},  // profile tabs 1 to 5
      {K::Tab, app::ControlRect(app::Ctl::kProfileTab2)}, {K::Tab, app::ControlRect(app::Ctl::kProfileTab3)},
      {K::Tab, app::ControlRect(app::Ctl::kProfileTab4)}, {K::Tab, app::ControlRect(app::Ctl::kProfileTab5)},
  };
  for (int k = 0; k < 6; ++k) own.push_back({K::DropDown, AssignmentButton(k)});
  own.push_back({K::PushButton, app::ControlRect(app::Ctl::kMacroShortcut)});  // macro shortcut
  own.push_back({K::PushButton, app::ControlRect(app::Ctl::kButtonsBack)});    // back

  auto backdrop = [](SkinPainter& p) {
    Decor::Panel(p, {103, 116, 596, 163});
    Decor::Panel(p, {196, 190, 600, 552});
    Decor::Underline(p, app::ControlRect(app::Ctl::kButtonsHeading));    // under the heading label
    Decor::Underline(p, app::ControlRect(app::Ctl::kButtonsPageLabel));  // under the page label
    // Slot numbers left of the assignment buttons, matching the figure.
    for (int k = 0; k < 6; ++k) {
      const Rect b = AssignmentButton(k);
      Decor::Badge(p, {270, (b.top + b.bottom) / 2.0}, k + 1);
    }
    p.FadedLine(230, 566, 484, WithAlpha(pal::kWhite, 24));
    // The mouse with the slot of each of its buttons.
    const PointF c{712, 330};
    const double w = 120, h = 210, top = c.y - h / 2;
    Decor::Mouse(p, c, w, h, false);
    Decor::Badge(p, {c.x - w * 0.24, top + h * 0.17}, 1);
    Decor::Badge(p, {c.x + w * 0.24, top + h * 0.17}, 2);
    Decor::Badge(p, {c.x, top + h * 0.17}, 3);
    Decor::Badge(p, {c.x - w / 2 - 16, top + h * 0.53}, 4);
    Decor::Badge(p, {c.x - w / 2 - 16, top + h * 0.42}, 5);
    Decor::Badge(p, {c.x, top + h * 0.30}, 6);
  };
  return MainWindowArt::Page("buttons", "over", backdrop, own);
}

}  // namespace skingen
