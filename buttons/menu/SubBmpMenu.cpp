#include "buttons/menu/SubBmpMenu.h"

#include <algorithm>

#include "buttons/menu/MenuMessages.h"
#include "platform/ui/WindowTree.h"
#include "platform/gfx/Canvas.h"

namespace buttons {

CSubBmpMenu::CSubBmpMenu(int itemIndex, const std::vector<tagBMPMENUINFO>& subItems, MenuImageSet images)
    : itemIndex_(itemIndex),
      subItems_(subItems.begin(),
                subItems.begin() + std::min<std::ptrdiff_t>(std::ssize(subItems), kMaxSubMenuItems)),
      images_(std::move(images)) {}

// The window goes first, while the buttons it holds still exist.
CSubBmpMenu::~CSubBmpMenu() { DestroyWindow(); }

bool CSubBmpMenu::Create(CWnd* menu) {
  menu_ = menu ? menu->m_hWnd : nullptr;
  const platform::Size size = SubMenuSize(images_.Size().cx, Count());
  SetDialogRect(platform::Rect::FromXYWH(position_.x, position_.y, size.cx, size.cy), false);
  return CreateModeless(menu);
}

bool CSubBmpMenu::OnInitDialog() {
  const int width = images_.Size().cx;
  for (int j = 0; j < Count(); ++j) {
    CBitmapBtn& button = buttons_[static_cast<size_t>(j)];
    const platform::Rect r = SubMenuItemRect(j, width);
    button.Create(this, r);
    button.SetStateImages(r.left, r.top, r.Width(), r.Height(), &images_.normal(), &images_.over(),
                          &images_.down(), &images_.disabled());
    button.SetCaption(subItems_[static_cast<size_t>(j)].Text, 0, 1);
    button.SetCaptionBox(0, 0, width, kMenuItemHeight);
  }
  return true;
}

void CSubBmpMenu::OnPaint(platform::Canvas& canvas) {
  if (!images_.normal().IsEmpty()) canvas.DrawImage(images_.normal(), GetClientRect());
}

bool CSubBmpMenu::OnEraseBkgnd(platform::Canvas&) { return true; }  // the picture covers it

bool CSubBmpMenu::OnCommand(WPARAM wParam, LPARAM lParam) {
  const HWND from = HandleFromLParam(lParam);
  for (int j = 0; j < Count(); ++j) {
    if (from == nullptr || buttons_[static_cast<size_t>(j)].m_hWnd != from) continue;
    if (HIWORD(wParam) == BN_CLICKED) {
      const SubMenuPick pick{itemIndex_, j, subItems_[static_cast<size_t>(j)].Id};
      ::PostMessage(menu_, kSubMenuChoiceMessage, pick.wParam(), pick.lParam());
    }
    return true;
  }
  return CDialog::OnCommand(wParam, lParam);
}

}  // namespace buttons

namespace buttons {

void CSubBmpMenu::HighlightFirst() {
    if (Count() > 0) keys_.Highlight(0, ItemButtons());
}

bool CSubBmpMenu::PreTranslateMessage(MSG* msg) {
    if (msg->message != WM_KEYDOWN || !platform::WindowTree::Get().IsSelfOrDescendant(msg->hwnd, m_hWnd))
        return CDialog::PreTranslateMessage(msg);
    using Action = MenuKeyWalk::Action;
    switch (keys_.OnKey(UINT(msg->wParam), ItemButtons())) {
        case Action::kPress:
            buttons_[static_cast<size_t>(keys_.Current())].Press();
            return true;
        case Action::kLeave:
        case Action::kDismiss:
            ::PostMessage(menu_, kSubMenuLeftMessage, 0, 0);
            return true;
        case Action::kMoved:
        case Action::kOpen:
            return true;
        case Action::kNone:
            return msg->wParam == VK_RETURN || msg->wParam == VK_SPACE;
    }
    return true;
}

}  // namespace buttons
