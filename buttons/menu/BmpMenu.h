#pragma once
// CBmpMenu: the program's popup menu. A borderless window as large as its
// normal picture whose items are bitmap buttons cut from the four menu
// pictures in 24-pixel bands; an item may carry a one-level sub-menu
// (CSubBmpMenu) shown beside it while the mouse rests on it.
//
// The menu never acts on a choice: it posts 0x501 to its owner
// (MenuMessages.h), and the owner destroys and deletes the menu, after a
// choice or whenever it likes. A click on an item with sub-items reports
// nothing.
//
// Building one (the owner's steps, in this order): construct it,
// SetMenuImages, SetPosition, optionally SetSubMenuImages and
// SetItemFontHeight, AddItem for each item and AddSubItem for each
// sub-item, then Create. BmpMenuContent.h does all of it from a table.
//
// Sub-menus follow the mouse: the item buttons pass every move on to the
// menu, which walks its items:
//   pointer on item i, i's sub-menu open          -> nothing more
//   pointer on item i, another item's sub-menu    -> that sub-menu closes
//   pointer on item i with sub-items, none open   -> i's sub-menu opens
//   pointer off item i, i's sub-menu open, and not on the sub-menu
//                                                 -> it closes
//
// The keyboard walks it too (MenuKeyWalk): Up and Down highlight an item,
// Enter or Space chooses it as a click would, Right (or Enter) opens the
// highlighted item's sub-menu with its first sub-item highlighted, Left or
// Escape there goes back, and Escape here closes the menu (it hides; the
// owner deletes it as it deletes a menu after a choice).

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "buttons/menu/BmpMenuInfo.h"
#include "buttons/menu/MenuGeometry.h"
#include "buttons/menu/MenuImageSet.h"
#include "buttons/menu/MenuKeyWalk.h"
#include "buttons/menu/SubBmpMenu.h"
#include "controls/BitmapBtn.h"
#include "platform/ui/Dialog.h"

namespace buttons {

class CBmpMenu : public CDialog {
 public:
  static constexpr int kDefaultItemFontHeight = 15;

  CBmpMenu() = default;
  ~CBmpMenu() override;

  // Four picture files (normal, over, down, disabled); pictures held
  // before are dropped.
  void SetMenuImages(const std::string& normal, const std::string& over, const std::string& down,
                     const std::string& disabled);
  void SetSubMenuImages(const std::string& normal, const std::string& over, const std::string& down,
                        const std::string& disabled);
  // Screen position of the menu's top-left corner.
  void SetPosition(int x, int y) { position_ = {x, y}; }
  void SetItemFontHeight(int height) { fontHeight_ = height; }

  // Appends an item (text cut to 259 UTF-16 units). Items past the
  // twentieth are dropped: the menu has 20 item buttons.
  void AddItem(std::string_view text, int id);
  // Appends a sub-item to item `itemIndex` and marks it as having
  // sub-items. Ignored for an index that names no item and past the
  // twentieth sub-item.
  void AddSubItem(int itemIndex, std::string_view text, int id);

  // Creates the window owned by `owner` (who receives 0x501) and shows it.
  bool Create(CWnd* owner);

  bool PreTranslateMessage(MSG* msg) override;

 protected:
  bool OnInitDialog() override;
  void OnDestroy() override;
  void OnPaint(platform::Canvas& canvas) override;
  bool OnEraseBkgnd(platform::Canvas& canvas) override;
  bool OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnMouseMove(UINT flags, platform::Point point) override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  int Count() const { return static_cast<int>(items_.size()); }
  // The walk over the items for the pointer at `screen`.
  void FollowPointer(platform::Point screen);
  void OpenSubMenu(int index);
  void CloseSubMenu();
  void PostChoice(WPARAM wParam, LPARAM lParam) const;
  std::span<CBitmapBtn> ItemButtons() { return std::span(buttons_).first(static_cast<size_t>(Count())); }

  std::vector<tagBMPMENUINFO> items_;
  MenuImageSet images_;
  MenuImageSet subImages_;
  platform::Point position_;
  int fontHeight_ = kDefaultItemFontHeight;
  HWND owner_ = nullptr;
  std::array<CBitmapBtn, kMaxMenuItems> buttons_;
  std::unique_ptr<CSubBmpMenu> subMenu_;
  MenuKeyWalk keys_;
};

}  // namespace buttons
