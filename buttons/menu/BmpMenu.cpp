#include "buttons/menu/BmpMenu.h"

#include "buttons/menu/MenuMessages.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/WindowTree.h"

using platform::Point;
using platform::Rect;

namespace buttons {

// The window goes first, while the buttons and the sub-menu still exist.
CBmpMenu::~CBmpMenu() { DestroyWindow(); }

// ---- building ------------------------------------------------------------------

void CBmpMenu::SetMenuImages(const std::string& normal, const std::string& over, const std::string& down,
                             const std::string& disabled) {
  images_.Load(normal, over, down, disabled);
}

void CBmpMenu::SetSubMenuImages(const std::string& normal, const std::string& over, const std::string& down,
                                const std::string& disabled) {
  subImages_.Load(normal, over, down, disabled);
}

void CBmpMenu::AddItem(std::string_view text, int id) {
  if (Count() >= kMaxMenuItems) return;
  items_.push_back(MakeMenuInfo(text, id));
}

void CBmpMenu::AddSubItem(int itemIndex, std::string_view text, int id) {
  if (itemIndex < 0 || itemIndex >= Count()) return;
  tagBMPMENUINFO& item = items_[static_cast<size_t>(itemIndex)];
  if (std::ssize(item.SubItems) >= kMaxSubMenuItems) return;
  item.HasSubMenu = true;
  item.SubItems.push_back(MakeMenuInfo(text, id));
}

bool CBmpMenu::Create(CWnd* owner) {
  owner_ = owner ? owner->m_hWnd : nullptr;
  const platform::Size size = images_.Size();
  // Every item stays where the user can see and click it.
  const Rect rect =
      KeptOnWorkArea(Rect::FromXYWH(position_.x, position_.y, size.cx, size.cy), ::GetWorkArea());
  position_ = rect.TopLeft();
  SetDialogRect(rect, false);
  return CreateModeless(owner);
}

bool CBmpMenu::OnInitDialog() {
  const platform::Size size = images_.Size();
  for (int i = 0; i < Count(); ++i) {
    CBitmapBtn& button = buttons_[static_cast<size_t>(i)];
    const Rect r = MenuItemRect(i, size);
    button.Create(this, r);
    button.SetStateImages(r.left, r.top, r.Width(), r.Height(), &images_.normal(), &images_.over(),
                          &images_.down(), &images_.disabled());
    button.SetCaption(items_[static_cast<size_t>(i)].Text, 0, 1);
    button.SetCaptionBox(0, 0, size.cx, kMenuItemHeight);
    button.SetFontHeight(fontHeight_);
  }
  return true;
}

void CBmpMenu::OnDestroy() {
  CloseSubMenu();
  items_.clear();
  images_.Clear();
  subImages_.Clear();
  CDialog::OnDestroy();
}

// ---- drawing ---------------------------------------------------------------------

void CBmpMenu::OnPaint(platform::Canvas& canvas) {
  if (!images_.normal().IsEmpty()) canvas.DrawImage(images_.normal(), GetClientRect());
}

bool CBmpMenu::OnEraseBkgnd(platform::Canvas&) { return true; }  // the picture covers it

// ---- choices ---------------------------------------------------------------------

void CBmpMenu::PostChoice(WPARAM wParam, LPARAM lParam) const {
  ::PostMessage(owner_, kMenuChoiceMessage, wParam, lParam);
}

bool CBmpMenu::OnCommand(WPARAM wParam, LPARAM lParam) {
  const HWND from = HandleFromLParam(lParam);
  for (int i = 0; i < Count(); ++i) {
    if (from == nullptr || buttons_[static_cast<size_t>(i)].m_hWnd != from) continue;
    const tagBMPMENUINFO& item = items_[static_cast<size_t>(i)];
    // An item with sub-items is chosen through its sub-menu only.
    if (HIWORD(wParam) == BN_CLICKED && !item.HasSubMenu) {
      const MenuChoice choice = TopLevelChoice(i, item.Id);
      PostChoice(choice.wParam(), choice.lParam());
    }
    return true;
  }
  return CDialog::OnCommand(wParam, lParam);
}

bool CBmpMenu::PreTranslateMessage(MSG* msg) {
  if (msg->message != WM_KEYDOWN || !platform::WindowTree::Get().IsSelfOrDescendant(msg->hwnd, m_hWnd))
    return CDialog::PreTranslateMessage(msg);
  using Action = MenuKeyWalk::Action;
  const Action action = keys_.OnKey(UINT(msg->wParam), ItemButtons());
  const int current = keys_.Current();
  const bool hasSub = current >= 0 && items_[static_cast<size_t>(current)].HasSubMenu;
  switch (action) {
    case Action::kMoved:
      if (subMenu_) CloseSubMenu();
      return true;
    case Action::kPress:
    case Action::kOpen:
      if (hasSub) {
        if (!subMenu_ || subMenu_->ItemIndex() != current) {
          CloseSubMenu();
          OpenSubMenu(current);
        }
        if (subMenu_) subMenu_->HighlightFirst();
      } else if (action == Action::kPress) {
        buttons_[static_cast<size_t>(current)].Press();
      }
      return true;
    case Action::kDismiss:
      CloseSubMenu();
      ShowWindow(SW_HIDE);
      return true;
    case Action::kLeave: return true;
    case Action::kNone:
      // Enter with nothing highlighted chooses nothing.
      return msg->wParam == VK_RETURN || msg->wParam == VK_SPACE;
  }
  return true;
}

LRESULT CBmpMenu::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kSubMenuLeftMessage) {
    CloseSubMenu();
    SetActiveWindow();
    return 0;
  }
  if (message == kSubMenuChoiceMessage) {
    const SubMenuPick pick = SubMenuPick::FromMessage(wParam, lParam);
    if (pick.item < Count()) {
      const MenuChoice choice = ChoiceOfSubMenuPick(pick, items_[static_cast<size_t>(pick.item)].Id);
      PostChoice(choice.wParam(), choice.lParam());
    }
  }
  return CDialog::DefWindowProc(message, wParam, lParam);
}

// ---- following the mouse ------------------------------------------------------------

void CBmpMenu::OnMouseMove(UINT flags, Point point) {
  // The item buttons pass their moves on in screen coordinates, the
  // menu's own surface reports client ones; both stand for the cursor,
  // so the walk takes the cursor's screen position.
  Point screen;
  ::GetCursorPos(&screen);
  FollowPointer(screen);
  CDialog::OnMouseMove(flags, point);
}

void CBmpMenu::FollowPointer(Point screen) {
  for (int i = 0; i < Count(); ++i) {
    tagBMPMENUINFO& item = items_[static_cast<size_t>(i)];
    if (buttons_[static_cast<size_t>(i)].GetWindowRect().Contains(screen)) {
      if (subMenu_ && subMenu_->ItemIndex() == i) return;
      if (subMenu_) CloseSubMenu();
      if (item.HasSubMenu && !item.SubMenuOpen) OpenSubMenu(i);
    } else if (item.SubMenuOpen && subMenu_ && !subMenu_->GetWindowRect().Contains(screen)) {
      CloseSubMenu();
    }
  }
}

void CBmpMenu::OpenSubMenu(int index) {
  tagBMPMENUINFO& item = items_[static_cast<size_t>(index)];
  item.SubMenuOpen = true;
  const platform::Size subSize = subImages_.Size();
  subMenu_ =
      std::make_unique<CSubBmpMenu>(index, item.SubItems, subImages_.Cut(Rect{0, 0, subSize.cx, subSize.cy}));
  const Point at = SubMenuPosition(position_, images_.Size().cx, index, subSize.cx,
                                   static_cast<int>(item.SubItems.size()), ::GetWorkArea());
  subMenu_->SetPosition(at.x, at.y);
  subMenu_->Create(this);
}

void CBmpMenu::CloseSubMenu() {
  for (tagBMPMENUINFO& item : items_) item.SubMenuOpen = false;
  subMenu_.reset();
}

}  // namespace buttons
