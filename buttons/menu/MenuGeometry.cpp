#include "buttons/menu/MenuGeometry.h"

#include <algorithm>

namespace buttons {

platform::Rect MenuItemRect(int index, platform::Size menu) {
    const int top = kMenuItemHeight * index;
    const int bottom = std::max(top, std::min(top + kMenuItemHeight, menu.cy));
    return {0, top, menu.cx, bottom};
}

platform::Rect SubMenuItemRect(int index, int width) {
    return platform::Rect::FromXYWH(0, kMenuItemHeight * index, width, kMenuItemHeight);
}

platform::Size SubMenuSize(int width, int subCount) {
    return {width, kMenuItemHeight * subCount + 1};
}

platform::Point SubMenuPosition(platform::Point menuPos, int menuWidth, int itemIndex, int subWidth,
                                int subCount, const platform::Rect& workArea) {
    platform::Point p{menuPos.x + menuWidth, menuPos.y + kMenuItemHeight * itemIndex};
    if (p.x + subWidth > workArea.right) p.x -= menuWidth + subWidth;
    const int beyondFirst = kMenuItemHeight * (subCount - 1);
    if (p.y + beyondFirst > workArea.bottom) p.y -= beyondFirst;
    return p;
}

}  // namespace buttons
