#include "macros/controls/ListBoxEx.h"

#include "macros/controls/MacroListMessages.h"
#include "macros/controls/MacroPictures.h"
#include "macros/model/MacroListText.h"
#include "platform/gfx/Canvas.h"
#include "platform/stdctl/StdLook.h"
#include "skin/CaptionFace.h"

using platform::Canvas;
using platform::ColorRef;
using platform::Point;
using platform::Rect;
using platform::stdctl::StdLook;

namespace {

// The desktop colours the list starts with and falls back to.
struct SystemColors {
  static constexpr ColorRef kWindowText = StdLook::kWindowText;
  static constexpr ColorRef kHighlightText = StdLook::kHighlightText;
  static constexpr ColorRef kHighlight = StdLook::kHighlight;
  static constexpr ColorRef kButtonShadow = StdLook::kEdge;
  static constexpr ColorRef kInactiveBorder = StdLook::kFace;
};

// Text indents: after a picture, and without one.
constexpr int kPictureLeft = 5;
constexpr int kTextAfterPicture = 32;
constexpr int kTextPlain = 8;

// The one home of the process-wide notify window.
HWND g_sharedNotifyWindow = nullptr;

bool HasPicture(std::intptr_t value) {
  return value != macros::kPictureNone && value != macros::kPictureMovement;
}

}  // namespace

CListBoxEx::CListBoxEx() {
  font_.faceName = CaptionFaceName();
  font_.height = kFontHeight;
  font_.weight = 400;
}

HWND CListBoxEx::SharedNotifyWindow() {
  if (!::IsWindow(g_sharedNotifyWindow)) g_sharedNotifyWindow = nullptr;
  return g_sharedNotifyWindow;
}

void CListBoxEx::PreSubclassWindow() {
  tracking_ = false;
  itemHeight_ = kItemHeight;
  normalText_ = SystemColors::kWindowText;
  selectedText_ = SystemColors::kHighlightText;
  highlight_ = SystemColors::kHighlight;
  CListBox::PreSubclassWindow();
}

// ---- items and settings --------------------------------------------------------------

int CListBoxEx::AddItem(std::string_view text, int picture) {
  int index = AddString(text);
  if (index >= 0) SetItemData(index, DWORD_PTR(std::intptr_t(picture)));
  return index;
}

int CListBoxEx::InsertItem(int index, std::string_view text, int picture) {
  int at = InsertString(index, text);
  if (at >= 0) SetItemData(at, DWORD_PTR(std::intptr_t(picture)));
  return at;
}

void CListBoxEx::SetListColors(ColorRef background, ColorRef highlight) {
  background_ = background;
  highlight_ = highlight;
  if (m_hWnd) Invalidate();
}

void CListBoxEx::SetTextColors(ColorRef normal, ColorRef selected) {
  normalText_ = normal;
  selectedText_ = selected;
  if (m_hWnd) Invalidate();
}

void CListBoxEx::SetNotifyWindow(CWnd* window) {
  notifyWindow_ = window ? window->m_hWnd : nullptr;
  g_sharedNotifyWindow = notifyWindow_;
}

// ---- drawing ---------------------------------------------------------------------------

void CListBoxEx::MeasureItem(MEASUREITEMSTRUCT& mis) { mis.itemHeight = UINT(itemHeight_); }

bool CListBoxEx::PointerInside(const Rect& itemRect) const {
  Point p;
  if (!::GetCursorPos(&p)) return false;
  ScreenToClient(&p);
  return itemRect.Contains(p);
}

void CListBoxEx::DrawItem(DRAWITEMSTRUCT& dis) {
  if (dis.itemID == UINT(-1) || dis.canvas == nullptr) return;
  Canvas& canvas = *dis.canvas;
  const Rect& r = dis.rcItem;
  const bool selected = (dis.itemState & ODS_SELECTED) != 0;

  if (!selectionDrawing_) {
    if (PointerInside(r))
      canvas.FillRect(r, highlight_);
    else if (background_)
      canvas.FillRect(r, *background_);
  } else if (selected) {
    canvas.FillRect(r, highlight_);
  } else if ((dis.itemAction & ODA_SELECT) && background_) {
    canvas.FillRect(r, *background_);
  }

  ColorRef ink = normalText_;
  if ((dis.itemAction & ODA_FOCUS) && (dis.itemState & ODS_FOCUS) && selected) ink = selectedText_;
  if (dis.itemState & ODS_DISABLED) ink = SystemColors::kButtonShadow;

  const std::intptr_t value = std::intptr_t(dis.itemData);
  int textLeft = r.left + kTextPlain;
  if (HasPicture(value)) {
    // Numbers without a picture of their own still take the indent.
    if (const platform::Bitmap* picture = macros::MacroPicture(int(value)))
      canvas.DrawImageUnscaled(*picture, r.left + kPictureLeft, r.top,
                               Rect{0, 0, kPictureSize, kPictureSize});
    textLeft = r.left + kTextAfterPicture;
  }
  // The text's line is centred on the picture's rows.
  const int textTop = r.top + (kPictureSize - Canvas::MeasureText(font_, "Ag").cy) / 2;
  canvas.DrawText(font_, GetText(int(dis.itemID)), textLeft, textTop, ink);
}

bool CListBoxEx::CtlColor(CTLCOLOR& colors, UINT) {
  if (!IsWindowEnabled()) {
    colors.backColor = SystemColors::kInactiveBorder;
    colors.fillBackground = true;
    return true;
  }
  if (!background_) return false;
  colors.backColor = *background_;
  colors.fillBackground = true;
  return true;
}

// ---- keys --------------------------------------------------------------------------------

bool CListBoxEx::PreTranslateMessage(MSG* msg) {
  if (msg && msg->hwnd == m_hWnd && (msg->message == WM_KEYDOWN || msg->message == WM_KEYUP))
    return true;
  return CListBox::PreTranslateMessage(msg);
}

void CListBoxEx::OnKillFocus(HWND) {}

// ---- mouse ---------------------------------------------------------------------------------

int CListBoxEx::ItemAt(Point point) const {
  bool outside = false;
  return int(ItemFromPoint(point, outside));
}

void CListBoxEx::Report(UINT message, int index) {
  HWND target = notifyWindow_;
  LPARAM value = 0;
  if (::IsWindow(target)) {
    value = LPARAM(ValueOf(index));
    if (value == -1) return;
  } else {
    target = GetParentHwnd();
  }
  ::PostMessage(target, message, WPARAM(index), value);
}

void CListBoxEx::OnRButtonUp(UINT flags, Point point) {
  if (!rightClickSilent_) {
    int index = ItemAt(point);
    SetCurSel(index);
    Report(macros::kMacroListRightClick, index);
  }
  CListBox::OnRButtonUp(flags, point);
}

void CListBoxEx::OnLButtonDown(UINT flags, Point point) {
  int index = ItemAt(point);
  SetCurSel(index);
  Report(macros::kMacroListLeftPress, index);
  CListBox::OnLButtonDown(flags, point);
}

void CListBoxEx::OnLButtonDblClk(UINT flags, Point point) {
  int index = ItemAt(point);
  const std::intptr_t value = ValueOf(index);
  // -1: no item (an empty list), so there is no delay or movement to edit.
  if (value != -1 && value != macros::kPicturePress && value != macros::kPictureRelease) {
    UINT message = value == macros::kPictureMovement ? macros::kMacroListMoveDblClk
                                                     : macros::kMacroListDelayDblClk;
    ::PostMessage(GetParentHwnd(), message, WPARAM(index), 0);
  }
  CListBox::OnLButtonDblClk(flags, point);
}

void CListBoxEx::InvalidateItemAt(int index) {
  Rect r;
  if (GetItemRect(index, &r) != LB_ERR) InvalidateRect(&r, false);
}

void CListBoxEx::OnMouseMove(UINT flags, Point point) {
  if (!tracking_) {
    TRACKMOUSEEVENT tme;
    tme.dwFlags = TME_LEAVE;
    tme.hwndTrack = m_hWnd;
    tracking_ = ::TrackMouseEvent(&tme);
  }
  bool outside = false;
  int index = int(ItemFromPoint(point, outside));
  if (outside) index = -1;
  if (index != hoverItem_) {
    InvalidateItemAt(hoverItem_);
    InvalidateItemAt(index);
    hoverItem_ = index;
  }
  CListBox::OnMouseMove(flags, point);
}

void CListBoxEx::OnMouseLeave() {
  tracking_ = false;
  // The item under the pointer drops its hover fill.
  InvalidateItemAt(hoverItem_);
  hoverItem_ = -1;
  CListBox::OnMouseLeave();
}
