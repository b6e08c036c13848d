#pragma once
// Picture sets of the popup menus opened by the assignment page and its
// dialogs (normal, over, down, disabled; file names in the skins folder), and
// the fixed items of the small value menus of the dialogs.

#include <string_view>

namespace buttons {

struct MenuPictures {
  std::string_view normal, over, down, disabled;
};

inline constexpr MenuPictures kAssignmentMenuPictures{"button_menu1_normal.png", "button_menu1_over.png",
                                                      "button_menu1_down.png", "button_menu1_normal.png"};
inline constexpr MenuPictures kAssignmentSubMenuPictures{"menu_normal.png", "menu_over.png", "menu_down.png",
                                                         "menu_normal.png"};
// The source menu of the XShoot dialog and the step menu of the DPI-shift dialog.
inline constexpr MenuPictures kValueMenuPictures{"3menu_normal.png", "1menu_over.png", "1menu_down.png",
                                                 "1menu_normal.png"};

// One item of a value menu: fixed text (not from the language file) and Id.
struct ValueMenuItem {
  std::string_view text;
  int id;
};

// True when a value menu's choice (lParam of message 0x501) names one of
// Ids 1 to 4.
constexpr bool IsValueMenuChoice(long long lParam) { return lParam >= 0x10000 && lParam <= 0x4FFFF; }

}  // namespace buttons
