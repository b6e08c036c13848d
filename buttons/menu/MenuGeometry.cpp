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

platform::Size SubMenuSize(int width, int subCount) { return {width, kMenuItemHeight * subCount + 1}; }

platform::Point SubMenuPosition(platform::Point menuPos, int menuWidth, int itemIndex, int subWidth,
                                int subCount, const platform::Rect& workArea) {
  platform::Point p{menuPos.x + menuWidth, menuPos.y + kMenuItemHeight * itemIndex};
  if (p.x + subWidth > workArea.right) p.x -= menuWidth + subWidth;
  const platform::Size size = SubMenuSize(subWidth, subCount);
  // Upwards, its last sub-item level with the item, when it would pass
  // the bottom edge.
  if (p.y + size.cy > workArea.bottom) p.y -= kMenuItemHeight * (subCount - 1);
  return KeptOnWorkArea(platform::Rect::FromXYWH(p.x, p.y, size.cx, size.cy), workArea).TopLeft();
}

platform::Rect KeptOnWorkArea(const platform::Rect& window, const platform::Rect& workArea) {
  // Past the right or bottom edge first, so a window larger than the work
  // area keeps its top-left corner on it.
  const int dx = std::max(workArea.left - window.left, std::min(0, workArea.right - window.right));
  const int dy = std::max(workArea.top - window.top, std::min(0, workArea.bottom - window.bottom));
  return window.Offset(dx, dy);
}

}  // namespace buttons
