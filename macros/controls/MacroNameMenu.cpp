#include "macros/controls/MacroNameMenu.h"

#include <algorithm>

#include "macros/controls/MacroListMessages.h"
#include "skin/SkinImages.h"
#include "skin/SkinPaths.h"

using platform::ColorRef;
using platform::MakeColorRef;
using platform::Rect;

namespace {

struct ListColors {
  ColorRef background;
  ColorRef highlight;
};

// By the style flag: off, on.
constexpr ListColors kListColors[2] = {
    {MakeColorRef(34, 34, 34), MakeColorRef(0, 255, 1)},
    {MakeColorRef(30, 30, 30), MakeColorRef(60, 60, 60)},
};

constexpr ColorRef kWhite = MakeColorRef(255, 255, 255);

}  // namespace

CMacroNameMenu::CMacroNameMenu(CWnd* owner, platform::Point screenPos,
                               std::vector<std::string> names)
    : CDialog(owner), position_(screenPos), names_(std::move(names)) {}

int CMacroNameMenu::Rows() const { return std::min<int>(kMaxRows, int(names_.size())); }

bool CMacroNameMenu::Create() {
  if (names_.empty()) return false;
  pictureSize_ = LoadPictureFile(SkinsPath(kPictureName), picture_);
  SetDialogRect(Rect::FromXYWH(position_.x, position_.y, pictureSize_.cx, kRowHeight * Rows() + 2),
                false);
  SetDialogStyle(WS_POPUP | WS_VISIBLE);
  if (!CreateModeless()) return false;
  if (CWnd* owner = GetDialogOwner(); owner && owner->m_hWnd) owner->SetFocus();
  return true;
}

int CMacroNameMenu::OnCreate() {
  const int width = pictureSize_.cx;
  const Rect listRect{1, 1, std::max(1, width - 1), kRowHeight * Rows() + 1};
  if (!list_.Create(CListBoxEx::kMacroListStyle, listRect, this, kListId)) return -1;
  return CDialog::OnCreate();
}

bool CMacroNameMenu::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowPos(nullptr, position_.x, position_.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  const ListColors& colors = kListColors[styleFlag_ ? 1 : 0];
  list_.SetListColors(colors.background, colors.highlight);
  list_.SetTextColors(kWhite, kWhite);
  for (const std::string& name : names_) list_.AddItem(name, 0);
  return true;
}

void CMacroNameMenu::OnPaint(platform::Canvas&) {}

bool CMacroNameMenu::OnEraseBkgnd(platform::Canvas&) { return true; }

bool CMacroNameMenu::OnOwnerKey(UINT vk) {
  const int count = list_.GetCount();
  switch (vk) {
    case VK_DOWN:
    case VK_UP: {
      if (count == 0) return true;
      const int now = list_.GetCurSel();
      const int next = now < 0 ? (vk == VK_DOWN ? 0 : count - 1)
                               : std::clamp(now + (vk == VK_DOWN ? 1 : -1), 0, count - 1);
      list_.SetCurSel(next);
      return true;
    }
    case VK_RETURN:
    case VK_SPACE:
      if (list_.GetCurSel() < 0) return true;
      if (CWnd* owner = GetDialogOwner(); owner && owner->m_hWnd)
        owner->PostMessage(macros::kMacroNameChosen, WPARAM(list_.GetCurSel()), 0);
      return true;
    default:
      return false;
  }
}

bool CMacroNameMenu::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT code = HIWORD(wParam);
  if (LOWORD(wParam) == kListId && (code == LBN_SELCHANGE || code == LBN_DBLCLK)) {
    if (CWnd* owner = GetDialogOwner(); owner && owner->m_hWnd)
      owner->PostMessage(macros::kMacroNameChosen, WPARAM(list_.GetCurSel()), 0);
    return true;
  }
  return CDialog::OnCommand(wParam, lParam);
}
