#pragma once
// CSubBmpMenu: the one-level sub-menu a popup menu shows beside an item
// while the mouse rests on it. A borderless window as wide as its normal
// picture and 24 pixels per sub-item (plus one) high, whose sub-items are
// bitmap buttons cut from its pictures in 24-pixel bands. A click on a
// sub-item is posted to the menu as 0x500; the menu reports it to its
// owner. The menu creates, moves and destroys the sub-menu.

#include <array>
#include <vector>

#include "buttons/menu/BmpMenuInfo.h"
#include "buttons/menu/MenuGeometry.h"
#include "buttons/menu/MenuImageSet.h"
#include "buttons/menu/MenuKeyWalk.h"
#include "controls/BitmapBtn.h"
#include "platform/ui/Dialog.h"

namespace buttons {

class CSubBmpMenu : public CDialog {
 public:
  // The sub-menu of item `itemIndex`, listing the first 20 of `subItems`
  // (their Text and Id) with `images` (normal, over, down, disabled).
  CSubBmpMenu(int itemIndex, const std::vector<tagBMPMENUINFO>& subItems, MenuImageSet images);
  ~CSubBmpMenu() override;

  // Screen position of the top-left corner, used by Create.
  void SetPosition(int x, int y) { position_ = {x, y}; }
  // Creates and shows the window, owned by `menu` (which receives 0x500).
  bool Create(CWnd* menu);

  int ItemIndex() const { return itemIndex_; }
  // The keyboard walk starts on the first sub-item.
  void HighlightFirst();

  // Up and Down walk the sub-items, Enter or Space chooses one, Left or
  // Escape goes back to the menu (kSubMenuLeftMessage).
  bool PreTranslateMessage(MSG* msg) override;

 protected:
  bool OnInitDialog() override;
  void OnPaint(platform::Canvas& canvas) override;
  bool OnEraseBkgnd(platform::Canvas& canvas) override;
  bool OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  int Count() const { return static_cast<int>(subItems_.size()); }
  std::span<CBitmapBtn> ItemButtons() { return std::span(buttons_).first(static_cast<size_t>(Count())); }

  int itemIndex_;
  std::vector<tagBMPMENUINFO> subItems_;  // at most kMaxSubMenuItems
  MenuImageSet images_;
  platform::Point position_;
  HWND menu_ = nullptr;
  std::array<CBitmapBtn, kMaxSubMenuItems> buttons_;
  MenuKeyWalk keys_;
};

}  // namespace buttons
