#pragma once
// A journey that reaches the buttons page and its assignment menus: opening
// a button's menu, resting on an item until its sub-menu shows, choosing a
// sub-item; and where a dialog's control sits on the screen.

#include <vector>

#include "tests/e2e/support/Journey.h"

namespace e2e {

// Top-level items of the assignment menu, and their sub-items.
constexpr int kBackItem = 4;      // "Back": function code 10
constexpr int kMacroItem = 6;     // opens the list of macros
constexpr int kAdvancedItem = 7;  // DPI up ... XShoot, a key
constexpr int kXShootSubItem = 6;
constexpr int kAssignKeySubItem = 7;
constexpr int kMediaItem = 10;  // play ... mute
constexpr int kMuteSubItem = 6;
constexpr int kSwitchProfileItem = 11;  // opens the profile sub-menu

// The screen point of `control` (a rectangle in dialog coordinates) in a
// dialog shown at `dialog`.
platform::Point InDialog(const platform::Rect& dialog, const platform::Rect& control);

class AssignmentMenus : public Journey {
 protected:
  // From the home page to the buttons page.
  ::testing::AssertionResult OpenButtonsPage();
  // Opens the assignment menu of `slot`; the menu's screen rectangle in *menu.
  ::testing::AssertionResult OpenMenu(int slot, platform::Rect* menu);
  // Rests the pointer on `item` of the open menu until its sub-menu shows
  // (beside the menu); the sub-menu's screen rectangle in *sub.
  ::testing::AssertionResult OpenSubMenu(const platform::Rect& menu, int item, platform::Rect* sub);
  // Chooses sub-item `subItem` of item `item` in the menu of `slot`; the
  // menus' rectangles in *menus.
  ::testing::AssertionResult ChooseInSubMenu(int slot, int item, int subItem,
                                             std::vector<platform::Rect>* menus = nullptr);
};

}  // namespace e2e
