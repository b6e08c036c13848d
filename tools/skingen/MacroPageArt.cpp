#include "tools/skingen/MacroPageArt.h"

#include "common/ControlRects.h"
#include "tools/skingen/Decor.h"
#include "tools/skingen/MainWindowArt.h"
#include "tools/skingen/Palette.h"

namespace skingen {

using platform::Rect;
using K = ElementKind;
namespace pal = palette;

ScreenArt MacroPageArt::Build() {
  std::vector<Element> own = {
      {K::ListWell, app::ControlRect(app::Ctl::kMacroList)},              // event list
      {K::DropDown, app::ControlRect(app::Ctl::kMacroName)},              // macro name
      {K::PushButton, app::ControlRect(app::Ctl::kMacroNew)},             // new
      {K::PushButton, app::ControlRect(app::Ctl::kMacroDelete)},          // delete
      {K::PushButton, app::ControlRect(app::Ctl::kMacroRename)},          // rename
      {K::PushButton, app::ControlRect(app::Ctl::kMacroImport)},          // import
      {K::PushButton, app::ControlRect(app::Ctl::kMacroExport)},          // export
      {K::RecordButton, app::ControlRect(app::Ctl::kRecordStart)},        // record
      {K::StopButton, app::ControlRect(app::Ctl::kRecordStop)},           // stop
      {K::OptionButton, app::ControlRect(app::Ctl::kDelayMode0)},         // record delays
      {K::OptionButton, app::ControlRect(app::Ctl::kDelayMode1)},         // fixed delay
      {K::OptionButton, app::ControlRect(app::Ctl::kDelayMode2)},         // no delays
      {K::OptionButton, app::ControlRect(app::Ctl::kLoopSwitch)},         // loop
      {K::PushButton, app::ControlRect(app::Ctl::kEntryUp)},              // move up
      {K::PushButton, app::ControlRect(app::Ctl::kEntryDelete)},          // remove
      {K::PushButton, app::ControlRect(app::Ctl::kEntryDown)},            // move down
      {K::PushButton, app::ControlRect(app::Ctl::kEditMenu)},             // editing menu
      {K::MouseMenuButton, app::ControlRect(app::Ctl::kMouseClickMenu)},  // mouse-click menu
      {K::Field, app::ControlRect(app::Ctl::kDelayField)},                // fixed delay value
      {K::Field, app::ControlRect(app::Ctl::kLoopCountField)},            // loop count
      {K::PushButton, app::ControlRect(app::Ctl::kMacroBack)},            // back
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
    Decor::Underline(p, app::ControlRect(app::Ctl::kMacroPageLabel));
  };
  return MainWindowArt::Page("macro", "down", backdrop, own);
}

}  // namespace skingen
