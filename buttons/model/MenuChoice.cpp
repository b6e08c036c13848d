#include "buttons/model/MenuChoice.h"

namespace buttons {

MenuChoice MenuChoice::FromMessage(WPARAM wParam, LPARAM lParam) {
  MenuChoice c;
  c.item = static_cast<int>((wParam >> 16) & 0xFFFF);
  c.subItem = static_cast<int>(wParam & 0xFFFF);
  c.topId = static_cast<int>((static_cast<std::uint64_t>(lParam) >> 16) & 0xFFFF);
  c.subId = static_cast<int>(lParam & 0xFFFF);
  return c;
}

WPARAM MenuChoice::wParam() const {
  return (static_cast<WPARAM>(item & 0xFFFF) << 16) | static_cast<WPARAM>(subItem & 0xFFFF);
}

LPARAM MenuChoice::lParam() const {
  return (static_cast<LPARAM>(topId & 0xFFFF) << 16) | static_cast<LPARAM>(subId & 0xFFFF);
}

MenuChoice TopLevelChoice(int item, int id) { return {item, 0, id, 0}; }

MenuChoice SubItemChoice(int item, int topId, int subItem, int subId) {
  return {item, subItem, topId, subId};
}

}  // namespace buttons
