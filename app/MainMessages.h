#pragma once
// The private messages the main window receives from its popup menus, the
// colour picker and the hook library, named once. (The sliders' and the
// number fields' are named beside those controls, the macro lists' in
// macros/controls/MacroListMessages.h, the device service's in
// common/ServiceMessageNumbers.h.)

#include "macros/controls/MacroListMessages.h"
#include "pages/model/ColorPickerState.h"
#include "platform/ui/Messages.h"

namespace app {

enum MainMessage : UINT {
  kPopupItemChosen = 0x501,   // wParam, lParam: the chosen item, for the page that opened the menu
  kColorPicked = pages::kColorPicked,  // wParam: the colour (0x00BBGGRR)
  kMacroNameChosen = macros::kMacroNameChosen,  // wParam: macro number, negative: none
  kHookKey = 0x8D2,  // wParam: virtual key; lParam: 0/1 down, 0x80/0x81 up
  kShowWriteFailure = 0x8D3,  // a write failed: show the waiting message boxes
  // From a second start of the program (the one request another process
  // but the device service may make): bring the window to the front,
  // restored if minimised. Both parameters 0.
  kBringToFront = 0x8001,
};

// The one-shot timer started at creation.
inline constexpr UINT_PTR kStartTimerId = 10002;
// While the device service can't be reached: look for it again this often.
inline constexpr UINT_PTR kServiceProbeTimerId = 10003;
inline constexpr UINT kServiceProbeMs = 2000;

inline bool IsMacroListMessage(UINT message) {
  return message == macros::kMacroListRightClick || message == macros::kMacroListLeftPress ||
         message == macros::kMacroListDelayDblClk || message == macros::kMacroListMoveDblClk;
}

}  // namespace app
