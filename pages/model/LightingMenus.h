#pragma once
// The contents of the lighting page's two popup menus (mode and direction):
// pictures, item font height, item texts with their command identifiers,
// where a menu opens, and which choice a command identifier stands for.

#include "pages/model/LightingTexts.h"
#include "platform/gfx/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pages {

inline constexpr unsigned kFirstLedModeCommand = 40005;       // LEDMODE1 .. 6: 40005 .. 40010
inline constexpr unsigned kFirstLedDirectionCommand = 40011;  // LEDMODEDIR1 .. 4: 40011 .. 40014

struct PopupMenuItem {
  std::string text;
  unsigned command = 0;
  bool operator==(const PopupMenuItem&) const = default;
};

// Picture names are files of the skins folder.
struct PopupMenuContent {
  std::string background;
  std::string itemNormal = "1menu_normal.png";
  std::string itemOver = "1menu_over.png";
  std::string itemDown = "1menu_down.png";
  int fontHeight = 14;
  std::vector<PopupMenuItem> items;
};

// The six mode names on "2menu_normal.png".
PopupMenuContent LedModeMenu(const LightingTexts& texts);
// On "3menu_normal.png": directions 1 and 2 when the mode button's caption
// is the LEDMODE2 text, else 3 and 4 when it is the LEDMODE5 text, else no
// items.
PopupMenuContent LedDirectionMenu(std::string_view modeCaption, const LightingTexts& texts);

// Top-left corner of a menu opened under a button: the button's bottom-left
// corner (screen coordinates) one pixel to the left.
platform::Point MenuOriginBelow(const platform::Rect& buttonOnScreen);

// The mode 1 to 6 or direction 1 to 4 of a chosen command; none for other
// identifiers.
std::optional<int> LedModeOfCommand(unsigned command);
std::optional<int> LedDirectionOfCommand(unsigned command);

}  // namespace pages
