#include "tools/skingen/MainWindowArt.h"

#include <utility>

#include "common/ControlRects.h"
#include "tools/skingen/Decor.h"
#include "tools/skingen/Palette.h"

namespace skingen {

using platform::Rect;
using K = ElementKind;
namespace pal = palette;

std::vector<Element> MainWindowArt::CommonElements() {
  return {
      {K::Tab, app::ControlRect(app::Ctl::kImport)},      // import
      {K::Tab, app::ControlRect(app::Ctl::kReset)},       // reset
      {K::Tab, app::ControlRect(app::Ctl::kExport)},      // export
      {K::LinkButton, app::ControlRect(app::Ctl::kWeb)},  // web address
      {K::CloseButton, app::ControlRect(app::Ctl::kClose)},
      {K::MinimiseButton, app::ControlRect(app::Ctl::kMinimise)},
  };
}

void MainWindowArt::DrawChrome(SkinPainter& p) {
  Decor::WindowFrame(p, kSize, 62);
  Decor::Wordmark(p, 28, 17, 22, 4);
  p.SpacedText(Decor::HeadingFont(9, 400), "GAMING MOUSE", 30, 47, 3, pal::kSubtle);
  // A low shelf under the web button.
  p.FadedLine(120, 780, 600, WithAlpha(pal::kWhite, 26));
}

ScreenArt MainWindowArt::Page(std::string name, std::string litName,
                              std::function<void(SkinPainter&)> backdrop, std::vector<Element> pageElements) {
  ScreenArt art;
  art.name = std::move(name);
  art.litName = std::move(litName);
  art.size = kSize;
  art.backdrop = [backdrop = std::move(backdrop)](SkinPainter& p) {
    DrawChrome(p);
    if (backdrop) backdrop(p);
  };
  art.elements = CommonElements();
  art.elements.insert(art.elements.end(), pageElements.begin(), pageElements.end());
  return art;
}

ScreenArt MainWindowArt::Home() {
  // The four ways into the pages, left and right of the emblem.
  static const Rect kPageButtons[] = {
      app::ControlRect(app::Ctl::kButtonsPageBtn),      // buttons page
      app::ControlRect(app::Ctl::kLightingPageBtn),     // lighting page
      app::ControlRect(app::Ctl::kPerformancePageBtn),  // performance page
      app::ControlRect(app::Ctl::kMacroPageBtn),        // macro page
  };
  auto backdrop = [](SkinPainter& p) {
    const PointF centre{450, 318};
    // Callout lines from each page button towards the emblem.
    for (const Rect& b : kPageButtons) {
      const bool left = b.left < 450;
      const double y = (b.top + b.bottom) / 2.0;
      const double x0 = left ? b.right + 6 : b.left - 6;
      const double x1 = left ? 330 : 570;
      p.DrawSegment({x0, y}, {x1, y}, 1, {70, 70, 80});
      p.FillCircle({x1, y}, 3, pal::kAccent);
    }
    p.GlowCircle(centre, 70, 120, WithAlpha(pal::kAccent, 26));
    Decor::Mouse(p, centre, 150, 250, true);
    const platform::Font big = Decor::HeadingFont(40, 700);
    const int w = SkinPainter::SpacedTextWidth(big, "BRONTEL", 10);
    Decor::Wordmark(p, 450 - w / 2, 470, 40, 10, true);
    const platform::Font small = Decor::HeadingFont(11, 400);
    const char* tag = "GAMING MOUSE CONFIGURATION";
    const int tw = SkinPainter::SpacedTextWidth(small, tag, 3);
    p.SpacedText(small, tag, 450 - tw / 2, 536, 3, pal::kSubtle);
  };
  std::vector<Element> own;
  for (const Rect& b : kPageButtons) own.push_back({K::PageButton, b});
  return Page("home", "over", backdrop, own);
}

}  // namespace skingen
