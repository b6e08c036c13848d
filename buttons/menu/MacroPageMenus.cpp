#include "buttons/menu/MacroPageMenus.h"

#include "buttons/model/FunctionCodes.h"

namespace buttons {

namespace {

BmpMenuContent KeyedMenu(const MenuPictures& pictures, std::span<const KeyedMenuItem> items,
                         const TextLookup& text) {
  BmpMenuContent content;
  content.pictures = pictures;
  content.items = MenuItemsOf(items, kButtonPageSection, text);
  return content;
}

}  // namespace

BmpMenuContent MacroEditBmpMenu(const TextLookup& text) {
  return KeyedMenu(kMacroEditMenuPictures, kMacroEditMenuItems, text);
}

BmpMenuContent MouseClickBmpMenu(const TextLookup& text) {
  return KeyedMenu(kMouseClickMenuPictures, kMouseClickMenuItems, text);
}

int MouseClickButtonOfCommand(int command) {
  struct Entry {
    int command;
    int button;
  };
  static constexpr Entry kButtons[] = {
      {kLeftClickCommand, 1}, {kRightClickCommand, 2}, {kMiddleClickCommand, 4}};
  for (const Entry& e : kButtons)
    if (e.command == command) return e.button;
  return 0;
}

}  // namespace buttons
