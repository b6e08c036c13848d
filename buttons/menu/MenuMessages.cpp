#include "buttons/menu/MenuMessages.h"

#include <cstdint>

namespace buttons {

WPARAM SubMenuPick::wParam() const {
  // The same word packing as the owner's report, so the menu passes it on.
  return SubItemChoice(item, 0, subItem, 0).wParam();
}

LPARAM SubMenuPick::lParam() const { return static_cast<LPARAM>(subId & 0xFFFF); }

SubMenuPick SubMenuPick::FromMessage(WPARAM wParam, LPARAM lParam) {
  const MenuChoice words = MenuChoice::FromMessage(wParam, 0);
  return {words.item, words.subItem, static_cast<int>(static_cast<std::uint64_t>(lParam) & 0xFFFF)};
}

MenuChoice ChoiceOfSubMenuPick(const SubMenuPick& pick, int topId) {
  return SubItemChoice(pick.item, topId, pick.subItem, pick.subId);
}

}  // namespace buttons
