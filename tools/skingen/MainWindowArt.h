#pragma once
// The main window's art: the parts every page shares (top bar, profile file
// buttons, close and minimise, web button) and the home page. The shared
// parts are drawn identically on every page, because their buttons cut
// their looks from the home page pictures while the page behind them is
// another page's picture.

#include <vector>

#include "tools/skingen/ScreenArt.h"

namespace skingen {

class MainWindowArt {
 public:
  static constexpr platform::Size kSize{900, 660};

  // Elements of the shared controls, in the order of the window's table.
  static std::vector<Element> CommonElements();
  // Body decorations every page starts with.
  static void DrawChrome(SkinPainter& p);
  // A page of the main window: the shared parts plus the page's own.
  static ScreenArt Page(std::string name, std::string litName,
                        std::function<void(SkinPainter&)> backdrop,
                        std::vector<Element> pageElements);

  static ScreenArt Home();
};

}  // namespace skingen
