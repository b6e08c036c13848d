#pragma once
// The private messages the macro list and the macro name list post to their
// owners, named once, with one helper each to read their parameters.
//
//   message                 wParam              lParam
//   kMacroListRightClick    item under pointer  item value (0: sent to the parent)
//   kMacroListLeftPress     item under pointer  item value (0: sent to the parent)
//   kMacroListDelayDblClk   item under pointer  0
//   kMacroListMoveDblClk    item under pointer  0
//   kMacroNameChosen        chosen index        0

#include "platform/ui/Messages.h"

namespace macros {

inline constexpr UINT kMacroListRightClick = 0x3400;
inline constexpr UINT kMacroListLeftPress = 0x3402;
inline constexpr UINT kMacroListDelayDblClk = 0x3403;
inline constexpr UINT kMacroListMoveDblClk = 0x3404;
inline constexpr UINT kMacroNameChosen = 0x3414;

// What a macro list message says.
struct MacroListClick {
  int index = 0;    // the item under the pointer
  int picture = 0;  // its item value (picture number)
};

inline MacroListClick UnpackMacroListClick(WPARAM wParam, LPARAM lParam) {
  return {int(wParam), int(lParam)};
}

// The position in the library list of the name chosen in the macro name list.
inline int UnpackChosenMacro(WPARAM wParam) { return int(wParam); }

}  // namespace macros
