#pragma once
// What a popup menu shows, as a table the caller passes in: its pictures
// (file names in the skins folder), the item font height, and the items
// with their texts, Ids and sub-items. Each menu of the program builds one
// of these and opens it with OpenBmpMenu; the builders below turn the
// tables of the button model into one.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "buttons/menu/BmpMenu.h"
#include "buttons/model/AssignmentMenu.h"
#include "buttons/model/MenuPictures.h"
#include "buttons/model/TextLookup.h"
#include "platform/gfx/Geometry.h"

namespace buttons {

struct BmpMenuSubItem {
  std::string text;
  int id = 0;
  bool operator==(const BmpMenuSubItem&) const = default;
};

struct BmpMenuItem {
  std::string text;
  int id = 0;
  std::vector<BmpMenuSubItem> subItems;
  bool operator==(const BmpMenuItem&) const = default;
};

// Names of files in the skins folder: normal, over, down, disabled.
struct BmpMenuPictures {
  std::string normal, over, down, disabled;
  BmpMenuPictures() = default;
  BmpMenuPictures(std::string n, std::string o, std::string d, std::string x)
      : normal(std::move(n)), over(std::move(o)), down(std::move(d)), disabled(std::move(x)) {}
  BmpMenuPictures(const MenuPictures& p)  // NOLINT: the model's constant sets convert freely
      : normal(p.normal), over(p.over), down(p.down), disabled(p.disabled) {}
};

struct BmpMenuContent {
  BmpMenuPictures pictures;
  std::optional<BmpMenuPictures> subMenuPictures;  // only menus with sub-menus
  int itemFontHeight = CBmpMenu::kDefaultItemFontHeight;
  std::vector<BmpMenuItem> items;
};

// One item of a menu whose texts come from the language file.
struct KeyedMenuItem {
  std::string_view key;
  int id = 0;
};

// The building steps (pictures from the program folder's skins folder,
// position, sub-menu pictures, font height, items, sub-items) without
// creating the window.
void FillBmpMenu(CBmpMenu& menu, const BmpMenuContent& content, platform::Point position);

// A filled menu at `position` (screen), created for `owner` and shown.
std::unique_ptr<CBmpMenu> OpenBmpMenu(CWnd* owner, const BmpMenuContent& content, platform::Point position);

// ---- from the tables of the button model --------------------------------------

std::vector<BmpMenuItem> MenuItemsOf(const std::vector<AssignmentMenuItem>& items);
std::vector<BmpMenuItem> MenuItemsOf(std::span<const ValueMenuItem> items);
// Texts looked up in `section` of the language file.
std::vector<BmpMenuItem> MenuItemsOf(std::span<const KeyedMenuItem> items, std::string_view section,
                                     const TextLookup& text);

// The assignment menu with its pictures and sub-menu pictures.
BmpMenuContent AssignmentBmpMenu(int currentProfile, const std::vector<std::string>& macroNames,
                                 const TextLookup& text);
// A value menu of the assignment dialogs ("250" .. "1000", the XShoot
// sources) on the value menu pictures.
BmpMenuContent ValueBmpMenu(std::span<const ValueMenuItem> items);

}  // namespace buttons
