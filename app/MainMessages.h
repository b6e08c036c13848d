#pragma once
// The private messages the main window receives from its own popups,
// controls and the hook library, named once. (The sliders' and the number
// fields' are named beside those controls, the device service's in
// external/DeviceLink.h.)

#include "platform/ui/Messages.h"

namespace app {

enum MainMessage : UINT {
  kPopupItemChosen = 0x501,   // wParam, lParam: the chosen item, for the page that opened the menu
  kColourPicked = 0x517,      // wParam: the colour (0x00BBGGRR)
  kMacroNameChosen = 0x3414,  // wParam: macro number, negative: none
  kMacroListRightClick = 0x3400,
  kMacroListLeftClick = 0x3402,
  kMacroListDelayDblClk = 0x3403,
  kMacroListMoveDblClk = 0x3404,
  kHookKey = 0x8D2,  // wParam: virtual key; lParam: 0/1 down, 0x80/0x81 up
};

// The one-shot timer started at creation.
inline constexpr UINT_PTR kStartTimerId = 10002;

inline bool IsMacroListMessage(UINT message) {
  return message == kMacroListRightClick || message == kMacroListLeftClick ||
         message == kMacroListDelayDblClk || message == kMacroListMoveDblClk;
}

}  // namespace app
