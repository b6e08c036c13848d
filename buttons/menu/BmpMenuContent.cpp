#include "buttons/menu/BmpMenuContent.h"

#include "skin/SkinPaths.h"

namespace buttons {

void FillBmpMenu(CBmpMenu& menu, const BmpMenuContent& content, platform::Point position) {
  const BmpMenuPictures& p = content.pictures;
  menu.SetMenuImages(SkinsPath(p.normal), SkinsPath(p.over), SkinsPath(p.down), SkinsPath(p.disabled));
  menu.SetPosition(position.x, position.y);
  if (const auto& s = content.subMenuPictures) {
    menu.SetSubMenuImages(SkinsPath(s->normal), SkinsPath(s->over), SkinsPath(s->down),
                          SkinsPath(s->disabled));
  }
  menu.SetItemFontHeight(content.itemFontHeight);
  for (const BmpMenuItem& item : content.items) menu.AddItem(item.text, item.id);
  for (size_t i = 0; i < content.items.size(); ++i) {
    for (const BmpMenuSubItem& sub : content.items[i].subItems)
      menu.AddSubItem(static_cast<int>(i), sub.text, sub.id);
  }
}

std::unique_ptr<CBmpMenu> OpenBmpMenu(CWnd* owner, const BmpMenuContent& content, platform::Point position) {
  auto menu = std::make_unique<CBmpMenu>();
  FillBmpMenu(*menu, content, position);
  menu->Create(owner);
  return menu;
}

std::vector<BmpMenuItem> MenuItemsOf(const std::vector<AssignmentMenuItem>& items) {
  std::vector<BmpMenuItem> out;
  for (const AssignmentMenuItem& item : items) {
    BmpMenuItem& entry = out.emplace_back(BmpMenuItem{item.text, item.id, {}});
    for (const AssignmentMenuSubItem& sub : item.subItems) entry.subItems.push_back({sub.text, sub.id});
  }
  return out;
}

std::vector<BmpMenuItem> MenuItemsOf(std::span<const ValueMenuItem> items) {
  std::vector<BmpMenuItem> out;
  for (const ValueMenuItem& item : items) out.push_back({std::string(item.text), item.id, {}});
  return out;
}

std::vector<BmpMenuItem> MenuItemsOf(std::span<const KeyedMenuItem> items, std::string_view section,
                                     const TextLookup& text) {
  std::vector<BmpMenuItem> out;
  for (const KeyedMenuItem& item : items) out.push_back({text(section, item.key), item.id, {}});
  return out;
}

BmpMenuContent AssignmentBmpMenu(int currentProfile, const std::vector<std::string>& macroNames,
                                 const TextLookup& text) {
  BmpMenuContent content;
  content.pictures = kAssignmentMenuPictures;
  content.subMenuPictures = BmpMenuPictures(kAssignmentSubMenuPictures);
  content.items = MenuItemsOf(AssignmentMenuContent(currentProfile, macroNames, text));
  return content;
}

BmpMenuContent ValueBmpMenu(std::span<const ValueMenuItem> items) {
  BmpMenuContent content;
  content.pictures = kValueMenuPictures;
  content.items = MenuItemsOf(items);
  return content;
}

}  // namespace buttons
