#pragma once
// Where the popup menus put things: item bands of 24 pixels, at most 20
// items in a menu and 20 sub-items in a sub-menu, and where a sub-menu
// opens beside its item, kept on the screen's work area.

#include "platform/gfx/Geometry.h"

namespace buttons {

inline constexpr int kMenuItemHeight = 24;
inline constexpr int kMaxMenuItems = 20;
inline constexpr int kMaxSubMenuItems = 20;

// Item `index` of a menu window of `menu` size: the full-width band at
// 24 * index, its bottom cut to the window's height. A band that starts at
// or below the bottom is empty (zero height): the item is neither seen nor
// clickable.
platform::Rect MenuItemRect(int index, platform::Size menu);

// Sub-item `index` of a sub-menu `width` wide (never cut).
platform::Rect SubMenuItemRect(int index, int width);

// A sub-menu of `subCount` items is 24 * subCount + 1 high.
platform::Size SubMenuSize(int width, int subCount);

// Top-left corner of the sub-menu of item `itemIndex`: right of the menu at
// the item's height; on the menu's left side when it would pass the work
// area's right edge, and moved up by 24 pixels for each sub-item beyond the
// first when it would pass the bottom edge; then shifted as far as needed
// to stand wholly on the work area, so every sub-item can be seen and
// clicked.
platform::Point SubMenuPosition(platform::Point menuPos, int menuWidth, int itemIndex, int subWidth,
                                int subCount, const platform::Rect& workArea);

// `window` moved by the least distance that puts it on the work area (its
// top-left corner when it is larger).
platform::Rect KeptOnWorkArea(const platform::Rect& window, const platform::Rect& workArea);

}  // namespace buttons
