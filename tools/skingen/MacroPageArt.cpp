#include "tools/skingen/MacroPageArt.h"

#include "tools/skingen/Decor.h"
#include "tools/skingen/MainWindowArt.h"
#include "tools/skingen/Palette.h"

namespace skingen {

using platform::Rect;
using K = ElementKind;
namespace pal = palette;

ScreenArt MacroPageArt::Build() {
  std::vector<Element> own = {
      {K::ListWell, {82, 183, 379, 451}},    // event list
      {K::DropDown, {93, 141, 212, 162}},    // macro name
      {K::PushButton, {215, 139, 265, 163}},  // new
      {K::PushButton, {267, 139, 317, 163}},  // delete
      {K::PushButton, {319, 139, 388, 163}},  // rename
      {K::PushButton, {438, 139, 488, 163}},  // import
      {K::PushButton, {491, 139, 568, 163}},  // export
      {K::RecordButton, {128, 505, 227, 529}},  // record
      {K::StopButton, {244, 505, 344, 529}},  // stop
      {K::OptionButton, {407, 187, 580, 220}},  // record delays
      {K::OptionButton, {407, 225, 580, 246}},  // fixed delay
      {K::OptionButton, {407, 274, 580, 295}},  // no delays
      {K::OptionButton, {407, 308, 580, 325}},  // loop
      {K::PushButton, {412, 416, 568, 437}},  // move up
      {K::PushButton, {412, 447, 568, 468}},  // remove
      {K::PushButton, {412, 476, 568, 497}},  // move down
      {K::PushButton, {412, 506, 568, 527}},  // editing menu
      {K::MouseMenuButton, {426, 382, 545, 402}},  // mouse-click menu
      {K::Field, {428, 251, 464, 268}},       // fixed delay value
      {K::Field, {428, 331, 477, 348}},       // loop count
      {K::PushButton, {779, 510, 858, 535}},  // back
  };
  auto backdrop = [](SkinPainter& p) {
    Decor::Panel(p, {66, 126, 594, 548});
    p.GetCanvas().FillRect({397, 178, 398, 536}, platform::MakeColorRef(50, 50, 58));
    p.FadedLine(404, 584, 408, WithAlpha(pal::kWhite, 24));
    // Plates behind the total delay and event count the window paints.
    p.FillRoundRect({301, 456, 381, 477}, 3, pal::kWell, pal::kWell);
    p.StrokeRoundRect({301, 456, 381, 477}, 3, 1, {50, 50, 58});
    p.FillRoundRect({301, 479, 381, 500}, 3, pal::kWell, pal::kWell);
    p.StrokeRoundRect({301, 479, 381, 500}, 3, 1, {50, 50, 58});
    Decor::MacroIcon(p, {790, 334});
    Decor::Underline(p, {730, 375, 858, 406});
  };
  return MainWindowArt::Page("macro", "down", backdrop, own);
}

}  // namespace skingen
