#pragma once
// A choice reported by a popup menu to its owner (message 0x501), unpacked:
//   wParam  (item index << 16) | sub-item index
//   lParam  (item Id << 16) | (sub-item Id & 0xFFFF), sub-item Id 0 for a
//           top-level item

#include "platform/ui/Messages.h"

namespace buttons {

inline constexpr UINT kMenuChoiceMessage = 0x501;

struct MenuChoice {
  int item = 0;     // index of the top-level item
  int subItem = 0;  // index of the sub-item (0 for a top-level choice)
  int topId = 0;    // Id of the top-level item
  int subId = 0;    // Id of the sub-item, 0 for a top-level choice

  static MenuChoice FromMessage(WPARAM wParam, LPARAM lParam);
  // The message parameters that report this choice.
  WPARAM wParam() const;
  LPARAM lParam() const;
  bool operator==(const MenuChoice&) const = default;
};

// The choice of top-level item `item` with Id `id` (no sub-items).
MenuChoice TopLevelChoice(int item, int id);
// The choice of sub-item `subItem` (Id `subId`) of item `item` (Id `topId`).
MenuChoice SubItemChoice(int item, int topId, int subItem, int subId);

}  // namespace buttons
