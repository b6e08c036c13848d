#pragma once
// Opens one of the lighting page's popup menus (mode or direction) as a
// skinned popup menu: the model's background picture is the menu's normal
// picture, its item pictures the over, down and disabled looks.

#include <memory>

#include "buttons/menu/BmpMenuContent.h"
#include "pages/model/LightingMenus.h"
#include "platform/ui/Wnd.h"

namespace app {

// The popup menu's own table for a lighting menu.
buttons::BmpMenuContent LightingBmpMenu(const pages::PopupMenuContent& content);

// The menu created for `owner` (who receives its 0x501) and shown, its
// top-left corner one pixel left of the bottom-left corner of `button`.
std::unique_ptr<CWnd> OpenLightingMenu(CWnd& owner, const pages::PopupMenuContent& content,
                                       const CWnd& button);

}  // namespace app
