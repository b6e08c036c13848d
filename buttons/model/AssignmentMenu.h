#pragma once
// What the assignment menu lists, as data the popup menu window only has to
// add: top-level items in order, each with its language key, its Id (a
// function code, or a category number for items with sub-items) and its
// sub-items. The same menu serves all six assignment buttons.

#include "buttons/model/MenuPictures.h"
#include "buttons/model/TextLookup.h"
#include "platform/gfx/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace buttons {

struct AssignmentMenuSubItem {
  std::string key;   // "BUTTONPAGE" key; empty for macro names and "Macro Manage"
  std::string text;  // the caption shown
  int id = 0;
  bool operator==(const AssignmentMenuSubItem&) const = default;
};

struct AssignmentMenuItem {
  std::string key;
  std::string text;
  int id = 0;
  std::vector<AssignmentMenuSubItem> subItems;
  bool operator==(const AssignmentMenuItem&) const = default;
};

// Category Ids of the top-level items that carry sub-items.
inline constexpr int kMacroCategory = 6;
inline constexpr int kAdvancedCategory = 8;
inline constexpr int kShiftCategory = 15;
inline constexpr int kBasicCategory = 18;
inline constexpr int kMediaCategory = 19;
inline constexpr int kAdditionalCategory = 20;

// The only item text that is not from the language file: the single macro
// item of an empty library, which leads to the macro page.
inline constexpr std::string_view kMacroManageText = "Macro Manage";

// The whole menu: `currentProfile` (0 to 4) is left out of the "SHIFT"
// sub-menu, `macroNames` (the library list, in list order) fill the
// "MACROCOMMAND" sub-menu.
std::vector<AssignmentMenuItem> AssignmentMenuContent(int currentProfile,
                                                      const std::vector<std::string>& macroNames,
                                                      const TextLookup& text);

// "SHIFT1" to "SHIFT5" without the one of `currentProfile`, Id 112 + n for
// the key ending in n.
std::vector<AssignmentMenuSubItem> ShiftSubItems(int currentProfile, const TextLookup& text);

// One item per library name, all with Id 6; "Macro Manage" alone when the
// library is empty.
std::vector<AssignmentMenuSubItem> MacroSubItems(const std::vector<std::string>& macroNames);

// Screen position of the menu for an assignment button at `buttonOnScreen`:
// just below the button, one pixel in, moved left or up by the menu's size
// (157 x 264) when it would pass the right or bottom edge of the screen area.
platform::Point AssignmentMenuPosition(const platform::Rect& buttonOnScreen, int screenWidth,
                                       int screenHeight);

}  // namespace buttons
