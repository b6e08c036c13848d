#pragma once
// Pictures of the popup menus. A menu window is as large as its normal
// picture and each item, 24 pixels high, shows its own band of the normal,
// over and down pictures, so every picture holds one band per item of the
// largest menu that uses it:
//   button_menu1_*   assignment menu, 13 items (bands 6 to 11 open
//                    sub-menus and carry a chevron)
//   menu_*           its sub-menus, up to 20 items (20 bands and a last
//                    border row: a sub-menu window is 24 n + 1 high)
//   1menu_over/down  items of the mode (6), direction (2), XShoot source
//                    (4), DPI step (4) and mouse-click (3) menus
//   2menu_normal     mode menu, 6 items
//   3menu_normal     direction, XShoot source and DPI step menus, 4 items
//   4menu_normal     mouse-click menu, 3 items
//   1menu_normal     editing menu (4 items) and the disabled look of the
//                    1menu family
//   12/13/14menu     editing menu's over, down and disabled looks
// Item captions are drawn by the program; the pictures carry none.

#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"

namespace skingen {

class MenuArt {
 public:
  static constexpr int kBand = 24;
  static constexpr int kMainWidth = 157;  // the assignment menu's placement uses 157
  static constexpr int kSmallWidth = 140;

  enum class Style { Normal, Over, Down, Disabled };

  struct Picture {
    std::string file;
    Style style;
    int width;
    int bands;
    bool extraRow = false;        // one more border row below the bands
    int chevronFrom = -1;         // first band with a sub-menu chevron
    int chevronTo = -1;           // last one
  };
  static const std::vector<Picture>& Pictures();

  static platform::Bitmap Render(const Picture& picture);
};

}  // namespace skingen
