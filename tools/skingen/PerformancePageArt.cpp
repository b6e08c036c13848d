#include "tools/skingen/PerformancePageArt.h"

#include <optional>

#include "common/ControlRects.h"
#include "tools/skingen/Decor.h"
#include "tools/skingen/MainWindowArt.h"
#include "tools/skingen/Palette.h"
#include "tools/skingen/SliderArt.h"

namespace skingen {

using platform::Rect;
using K = ElementKind;
namespace pal = palette;

namespace {

constexpr char kSkinFile[] = "skin_advance.ini";

// The controls the skin file may place ("PLACES" names) and how each looks.
struct PlacedLook {
  const char* name;
  ElementKind kind;
};
constexpr PlacedLook kPlacedLooks[] = {
    {"SeparateXY", K::Tab},
    {"Acceleration", K::Tab},
    {"AngleOn", K::Tab},
    {"AngleOff", K::Tab},
    {"LiftLow", K::Tab},
    {"LiftHigh", K::Tab},
    {"DoubleClickDown", K::StepDownButton},
    {"DoubleClickValue", K::Field},
    {"DoubleClickUp", K::StepUpButton},
    {"ScrollDown", K::StepDownButton},
    {"ScrollValue", K::Field},
    {"ScrollUp", K::StepUpButton},
};

// The settings a value shows with its step buttons; the heading is the
// value's caption key, which the program replaces by the number.
struct SteppedValue {
  const char* down;
  const char* value;
  int captionKey;
};
constexpr SteppedValue kSteppedValues[] = {
    {"DoubleClickDown", "DoubleClickValue", 10},
    {"ScrollDown", "ScrollValue", 11},
};

// The panel around the placed controls left of the main panel: the union
// of their rectangles with a margin.
std::optional<Rect> SidePanel(const SkinSource& skin) {
  std::optional<Rect> all;
  for (const char* name :
       {"AngleLabel", "AngleOn", "AngleOff", "LiftLabel", "LiftLow", "LiftHigh", "DoubleClickDown",
        "DoubleClickValue", "DoubleClickUp", "ScrollDown", "ScrollValue", "ScrollUp"})
    if (auto r = skin.Place(kSkinFile, name); r && r->right < 308) all = all ? all->Union(*r) : *r;
  if (!all) return std::nullopt;
  return all->Inflate(12, 12);
}

}  // namespace

ScreenArt PerformancePageArt::Build(const SkinSource& skin) {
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
  for (const PlacedLook& placed : kPlacedLooks)
    if (auto r = skin.Place(kSkinFile, placed.name)) own.push_back({placed.kind, *r});

  // Headings of the stepped values, left of their minus buttons.
  struct Heading {
    std::string text;
    Rect rect;
  };
  std::vector<Heading> headings;
  const std::optional<Rect> side = SidePanel(skin);
  for (const SteppedValue& v : kSteppedValues) {
    const auto down = skin.Place(kSkinFile, v.down);
    const std::string text = skin.Caption(kSkinFile, v.captionKey);
    if (down && side && !text.empty())
      headings.push_back({text, {side->left + 12, down->top, down->left - 4, down->bottom}});
  }

  auto backdrop = [side, headings](SkinPainter& p) {
    Decor::Panel(p, {308, 122, 770, 548});
    for (int y : {240, 346, 446}) p.FadedLine(320, 758, y, WithAlpha(pal::kWhite, 24));
    // Scale under the DPI slider (levels 1 to 12) and the acceleration
    // slider (1 to 13).
    Decor::Ticks(p, kDpiSlider, 12, SliderArt::kDpiThumbWidth, 311, 2);
    Decor::Ticks(p, kAccelSlider, 13, SliderArt::kWideThumbWidth, 432, 3);
    // Page emblem above the page label.
    Decor::GaugeIcon(p, {131, 262});
    Decor::Underline(p, app::ControlRect(app::Ctl::kPerformancePageLabel));
    if (side) Decor::Panel(p, *side);
    for (const Heading& h : headings) Decor::Label(p, h.text, h.rect);
  };
  return MainWindowArt::Page("performance", "down", backdrop, own);
}

}  // namespace skingen
