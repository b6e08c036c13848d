#include "tests/e2e/support/AssignmentMenus.h"

#include <string>

namespace e2e {

platform::Point InDialog(const platform::Rect& dialog, const platform::Rect& control) {
  return {dialog.left + layout::Centre(control).x, dialog.top + layout::Centre(control).y};
}

::testing::AssertionResult AssignmentMenus::OpenButtonsPage() {
  if (auto r = WaitForPage(layout::Page::kHome); !r) return r;
  if (auto r = Click(layout::Route(layout::Page::kButtons).homeButton); !r) return r;
  return WaitForPage(layout::Page::kButtons);
}

::testing::AssertionResult AssignmentMenus::OpenMenu(int slot, platform::Rect* menu) {
  if (auto r = Click(layout::AssignmentButton(slot)); !r) return r;
  std::vector<platform::Rect> popups;
  if (auto r = WaitForPopups(1, &popups); !r) return r;
  *menu = popups.front();
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult AssignmentMenus::OpenSubMenu(const platform::Rect& menu, int item,
                                                        platform::Rect* sub) {
  const platform::Point at = layout::MenuItemCentre(menu, item);
  if (auto r = Xdo({"mousemove", "--sync", std::to_string(at.x), std::to_string(at.y)},
                   "the pointer on menu item " + std::to_string(item));
      !r) {
    return r;
  }
  std::vector<platform::Rect> popups;
  if (auto r = WaitForPopups(2, &popups); !r) return r;
  *sub = popups[0] == menu ? popups[1] : popups[0];
  // Along the item into the sub-menu, so it stays open.
  return Xdo({"mousemove", "--sync", std::to_string(sub->left + 5), std::to_string(at.y)},
             "the pointer moved into the sub-menu");
}

::testing::AssertionResult AssignmentMenus::ChooseInSubMenu(int slot, int item, int subItem,
                                                            std::vector<platform::Rect>* menus) {
  platform::Rect menu, sub;
  if (auto r = OpenMenu(slot, &menu); !r) return r;
  if (auto r = OpenSubMenu(menu, item, &sub); !r) return r;
  if (menus) *menus = {menu, sub};
  return ClickScreen(layout::MenuItemCentre(sub, subItem));
}

}  // namespace e2e
