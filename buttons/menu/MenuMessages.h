#pragma once
// The messages of the skinned popup menus, named once, with their
// parameters packed and unpacked here only:
//
//   0x500  sub-menu -> its menu
//          wParam  (item index << 16) | sub-item index
//          lParam  the sub-item's Id (low 16 bits)
//   0x501  menu -> its owner (unpacked by buttons::MenuChoice)
//          wParam  item index << 16 for a top-level item; for a sub-item
//                  the wParam of 0x500 unchanged
//          lParam  (item Id << 16) | (sub-item Id & 0xFFFF), sub-item Id 0
//                  for a top-level item
//
// Both are posted, never sent.

#include "buttons/model/MenuChoice.h"
#include "platform/ui/Messages.h"

namespace buttons {

inline constexpr UINT kSubMenuChoiceMessage = 0x500;
// Sub-menu -> its menu: Left or Escape left the sub-menu (no parameters).
inline constexpr UINT kSubMenuLeftMessage = WM_APP + 0x500;
// kMenuChoiceMessage (0x501) is named beside MenuChoice.

// A click on sub-item `subItem` of item `item`, as the sub-menu reports it.
struct SubMenuPick {
  int item = 0;
  int subItem = 0;
  int subId = 0;  // only its low 16 bits travel

  WPARAM wParam() const;
  LPARAM lParam() const;
  static SubMenuPick FromMessage(WPARAM wParam, LPARAM lParam);
  bool operator==(const SubMenuPick&) const = default;
};

// What the menu reports to its owner for a sub-menu pick under an item
// with Id `topId`: the pick's wParam unchanged, both Ids in lParam.
MenuChoice ChoiceOfSubMenuPick(const SubMenuPick& pick, int topId);

}  // namespace buttons
