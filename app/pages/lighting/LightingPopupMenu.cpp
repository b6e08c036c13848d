#include "app/pages/lighting/LightingPopupMenu.h"

namespace app {

buttons::BmpMenuContent LightingBmpMenu(const pages::PopupMenuContent& content) {
  buttons::BmpMenuContent menu;
  menu.pictures = buttons::BmpMenuPictures(content.background, content.itemOver, content.itemDown,
                                           content.itemNormal);
  menu.itemFontHeight = content.fontHeight;
  for (const pages::PopupMenuItem& item : content.items)
    menu.items.push_back({item.text, int(item.command), {}});
  return menu;
}

std::unique_ptr<CWnd> OpenLightingMenu(CWnd& owner, const pages::PopupMenuContent& content,
                                       const CWnd& button) {
  const platform::Point origin = pages::MenuOriginBelow(button.GetWindowRect());
  return buttons::OpenBmpMenu(&owner, LightingBmpMenu(content), origin);
}

}  // namespace app
