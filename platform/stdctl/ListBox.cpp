#include "platform/stdctl/ListBox.h"

#include <algorithm>

#include "platform/gfx/Canvas.h"
#include "platform/stdctl/ControlSupport.h"
#include "platform/stdctl/StdLook.h"

using platform::Canvas;
using platform::Point;
using platform::Rect;
using platform::stdctl::StdLook;
using platform::stdctl::VScrollBar;

namespace {

template <typename T>
LPARAM PtrToLParam(T* p) {
  return LPARAM(reinterpret_cast<std::intptr_t>(p));
}

}  // namespace

bool CListBox::Create(DWORD style, const Rect& rect, CWnd* parent, UINT id) {
  if (!CWnd::Create(parent, rect, style | WS_CHILD, {}, id)) return false;
  RefreshUniformHeight();
  return true;
}

void CListBox::RefreshUniformHeight() {
  items_.SetUniformHeight(IsVariable() ? 0 : DefaultItemHeight());
}

// ---- items -----------------------------------------------------------------------

int CListBox::AddString(std::string_view text) {
  int index = (GetStyle() & LBS_SORT) ? items_.SortedPosition(text) : GetCount();
  return InsertString(index, text);
}

int CListBox::InsertString(int index, std::string_view text) {
  if (m_hWnd == nullptr) return LB_ERR;
  if (index < 0) index = GetCount();
  if (index > GetCount()) return LB_ERR;
  platform::stdctl::ListItems::Item item;
  item.text = std::string(text);
  item.height = DefaultItemHeight();
  items_.Insert(index, std::move(item));
  if (curSel_ >= index) ++curSel_;
  MeasureNew(index);
  Invalidate();
  return index;
}

int CListBox::DeleteString(int index) {
  if (!IsValid(index)) return LB_ERR;
  items_.Erase(index);
  if (curSel_ == index) curSel_ = -1;
  else if (curSel_ > index) --curSel_;
  top_ = std::clamp(top_, 0, MaxTopIndex());
  Invalidate();
  return GetCount();
}

void CListBox::ResetContent() {
  items_.Clear();
  curSel_ = -1;
  top_ = 0;
  Invalidate();
}

int CListBox::GetText(int index, std::string& text) const {
  if (!IsValid(index)) {
    text.clear();
    return LB_ERR;
  }
  text = items_[index].text;
  return int(text.size());
}

std::string CListBox::GetText(int index) const {
  std::string text;
  GetText(index, text);
  return text;
}

int CListBox::GetTextLen(int index) const {
  return IsValid(index) ? int(items_[index].text.size()) : LB_ERR;
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
  if (!IsValid(index)) return LB_ERR;
  items_[index].data = data;
  return 0;
}

DWORD_PTR CListBox::GetItemData(int index) const {
  return IsValid(index) ? items_[index].data : DWORD_PTR(std::intptr_t(LB_ERR));
}

int CListBox::SetItemHeight(int index, UINT height) {
  if (height == 0 || height > 255) return LB_ERR;
  if (IsVariable()) {
    if (!IsValid(index)) return LB_ERR;
    items_[index].height = int(height);
  } else {
    fixedHeight_ = int(height);
    RefreshUniformHeight();
  }
  top_ = std::clamp(top_, 0, MaxTopIndex());
  Invalidate();
  return 0;
}

int CListBox::GetItemHeight(int index) const {
  if (IsVariable()) return IsValid(index) ? items_[index].height : LB_ERR;
  return HeightOf(index);
}

int CListBox::DefaultItemHeight() const {
  if (fixedHeight_ > 0) return fixedHeight_;
  platform::Font font = GetFont() ? *GetFont() : StdLook::DefaultFont();
  return Canvas::MeasureText(font, "Ag").cy + 2;
}

int CListBox::HeightOf(int index) const { return items_.HeightOf(index); }

void CListBox::MeasureNew(int index) {
  if (!IsVariable()) return;
  MEASUREITEMSTRUCT mis;
  mis.CtlType = ODT_LISTBOX;
  mis.CtlID = UINT(GetDlgCtrlID());
  mis.itemID = UINT(index);
  mis.itemWidth = UINT(std::max(0, ItemAreaWidth()));
  mis.itemHeight = UINT(items_[index].height);
  mis.itemData = items_[index].data;
  mis.hwndItem = m_hWnd;
  // Asked through the parent; a parent that does not answer hands it back
  // (OnChildNotify). Asked directly when the request did not come back.
  measuring_ = true;
  measured_ = false;
  platform::stdctl::SendToParent(*this, WM_MEASUREITEM, WPARAM(mis.CtlID), PtrToLParam(&mis));
  measuring_ = false;
  if (!measured_) MeasureItem(mis);
  items_[index].height = int(std::clamp<UINT>(mis.itemHeight, 1, 255));
}

void CListBox::MeasureItem(MEASUREITEMSTRUCT&) {}
void CListBox::DrawItem(DRAWITEMSTRUCT&) {}
bool CListBox::CtlColor(CTLCOLOR&, UINT) { return false; }

// ---- geometry ----------------------------------------------------------------------

int CListBox::MaxTopIndex() const { return items_.MaxTop(ClientHeight()); }

int CListBox::VisibleCount() const { return items_.VisibleCount(top_, ClientHeight()); }

bool CListBox::ScrollBarShown() const { return (GetStyle() & WS_VSCROLL) && MaxTopIndex() > 0; }

int CListBox::ItemAreaWidth() const {
  int w = GetClientRect().Width();
  return ScrollBarShown() ? std::max(0, w - VScrollBar::kWidth) : w;
}

void CListBox::UpdateScrollBar() {
  Rect client = GetClientRect();
  bar_.SetBounds({client.right - VScrollBar::kWidth, 0, client.right, client.bottom});
  bar_.SetRange(GetCount(), VisibleCount(), top_, MaxTopIndex());
}

int CListBox::GetItemRect(int index, Rect* rect) const {
  if (!IsValid(index) || rect == nullptr) return LB_ERR;
  int y = items_.OffsetOf(top_, index);
  *rect = {0, y, ItemAreaWidth(), y + HeightOf(index)};
  return 0;
}

UINT CListBox::ItemFromPoint(Point point, bool& outside) const {
  bool onItem = false;
  int index = items_.Nearest(top_, ClientHeight(), point.y, onItem);
  outside = !onItem || point.x < 0 || point.x >= ItemAreaWidth();
  return index < 0 ? 0 : UINT(index);
}

// ---- selection and scrolling ---------------------------------------------------------

int CListBox::SetCurSel(int index) {
  if (index != -1 && !IsValid(index)) return LB_ERR;
  if (index != curSel_) {
    InvalidateItem(curSel_);
    if (IsValid(curSel_)) items_[curSel_].pendingAction |= ODA_SELECT;
    curSel_ = index;
    if (IsValid(index)) items_[index].pendingAction |= ODA_SELECT;
    InvalidateItem(index);
  }
  if (index == -1) return LB_ERR;
  EnsureVisible(index);
  return index;
}

int CListBox::SetTopIndex(int index) {
  if (GetCount() > 0 && !IsValid(index)) return LB_ERR;
  int top = std::clamp(index, 0, MaxTopIndex());
  if (top != top_) {
    top_ = top;
    Invalidate();
  }
  return 0;
}

void CListBox::EnsureVisible(int index) {
  if (IsValid(index)) SetTopIndex(items_.TopToShow(top_, ClientHeight(), index));
}

void CListBox::InvalidateItem(int index) {
  Rect r;
  if (GetItemRect(index, &r) != LB_ERR) InvalidateRect(&r);
}

void CListBox::SelectByUser(int index, bool notifyAlways) {
  if (!IsValid(index)) return;
  bool changed = index != curSel_;
  SetCurSel(index);
  if (changed || notifyAlways) Notify(LBN_SELCHANGE);
}

void CListBox::Notify(UINT code) {
  if (GetStyle() & LBS_NOTIFY) platform::stdctl::NotifyParent(*this, code);
}

// ---- messages ----------------------------------------------------------------------------

LRESULT CListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  auto text = [lParam] { return lParam ? std::string_view(reinterpret_cast<const char*>(lParam)) : std::string_view(); };
  switch (message) {
    case LB_ADDSTRING: return AddString(text());
    case LB_INSERTSTRING: return InsertString(int(wParam), text());
    case LB_DELETESTRING: return DeleteString(int(wParam));
    case LB_RESETCONTENT: ResetContent(); return 0;
    case LB_SETCURSEL: return SetCurSel(int(wParam));
    case LB_GETCURSEL: return GetCurSel();
    case LB_GETTEXT: {
      auto* out = reinterpret_cast<std::string*>(lParam);
      if (out == nullptr) return LB_ERR;
      return GetText(int(wParam), *out);
    }
    case LB_GETTEXTLEN: return GetTextLen(int(wParam));
    case LB_GETCOUNT: return GetCount();
    case LB_GETTOPINDEX: return GetTopIndex();
    case LB_SETTOPINDEX: return SetTopIndex(int(wParam));
    case LB_GETITEMRECT: return GetItemRect(int(wParam), reinterpret_cast<Rect*>(lParam));
    case LB_GETITEMDATA: return LRESULT(std::intptr_t(GetItemData(int(wParam))));
    case LB_SETITEMDATA: return SetItemData(int(wParam), DWORD_PTR(lParam));
    case LB_SETITEMHEIGHT: return SetItemHeight(int(wParam), UINT(LOWORD(std::uint64_t(lParam))));
    case LB_GETITEMHEIGHT: return GetItemHeight(int(wParam));
    case LB_ITEMFROMPOINT: {
      bool outside = false;
      UINT index = ItemFromPoint(PointFromLParam(lParam), outside);
      return LRESULT(MAKELONG(index, outside ? 1 : 0));
    }
    case WM_SETFONT: {
      LRESULT r = CWnd::WindowProc(message, wParam, lParam);
      RefreshUniformHeight();
      return r;
    }
    default: return CWnd::WindowProc(message, wParam, lParam);
  }
}

bool CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_MEASUREITEM && measuring_) {
    auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    if (mis == nullptr || (mis->hwndItem != nullptr && mis->hwndItem != m_hWnd)) return false;
    measured_ = true;
    MeasureItem(*mis);
    if (result) *result = 1;
    return true;
  }
  if (message == WM_DRAWITEM) {
    auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    if (dis == nullptr || dis->hwndItem != m_hWnd) return false;
    drawn_ = true;
    DrawItem(*dis);
    if (result) *result = 1;
    return true;
  }
  const auto own = [this](CTLCOLOR& colors, UINT request) { return CtlColor(colors, request); };
  if (auto answered = platform::stdctl::AnswerHandedBackColors(*this, message, wParam, lParam, result, own))
    return *answered;
  return CWnd::OnChildNotify(message, wParam, lParam, result);
}

// ---- mouse and keys ------------------------------------------------------------------------

bool CListBox::HandleScrollBarPress(Point point) {
  if (!ScrollBarShown()) return false;
  UpdateScrollBar();
  if (!bar_.Bounds().Contains(point)) return false;
  VScrollBar::Part part = bar_.HitTest(point);
  pressedPart_ = part;
  if (part == VScrollBar::Part::Thumb) {
    thumbGrab_ = point.y - bar_.ThumbRect().top;
    drag_ = Drag::Thumb;
  } else {
    drag_ = Drag::Bar;
    ScrollStep(part);
    // Held down, the arrows and the track repeat.
    if (part != VScrollBar::Part::None) SetTimer(kRepeatTimer, kRepeatDelayMs);
  }
  SetCapture();
  Invalidate();
  return true;
}

void CListBox::ScrollStep(VScrollBar::Part part) {
  int page = std::max(1, VisibleCount());
  switch (part) {
    case VScrollBar::Part::UpArrow: SetTopIndex(std::max(0, top_ - 1)); break;
    case VScrollBar::Part::DownArrow: SetTopIndex(std::min(GetCount() - 1, top_ + 1)); break;
    case VScrollBar::Part::PageUp: SetTopIndex(std::max(0, top_ - page)); break;
    case VScrollBar::Part::PageDown: SetTopIndex(std::min(GetCount() - 1, top_ + page)); break;
    default: break;
  }
}

void CListBox::OnTimer(UINT_PTR id) {
  if (id != kRepeatTimer) {
    CWnd::OnTimer(id);
    return;
  }
  if (drag_ != Drag::Bar) {
    KillTimer(kRepeatTimer);
    return;
  }
  // Repeats while the pointer stays on the part pressed (a page step stops
  // once the thumb reaches the pointer).
  platform::Point p;
  GetCursorPos(&p);
  ScreenToClient(&p);
  UpdateScrollBar();
  if (bar_.HitTest(p) == pressedPart_) ScrollStep(pressedPart_);
  SetTimer(kRepeatTimer, kRepeatIntervalMs);
}

void CListBox::EndDrag() {
  if (drag_ == Drag::None) return;
  if (drag_ == Drag::Bar) KillTimer(kRepeatTimer);
  drag_ = Drag::None;
  pressedPart_ = VScrollBar::Part::None;
  Invalidate();
}

void CListBox::OnLButtonDown(UINT flags, Point point) {
  if (GetFocus() != m_hWnd) SetFocus();
  if (HandleScrollBarPress(point)) return;
  if (GetCount() == 0) {
    CWnd::OnLButtonDown(flags, point);
    return;
  }
  bool outside = false;
  int index = int(ItemFromPoint(point, outside));
  drag_ = Drag::Items;
  SetCapture();
  SelectByUser(index, true);
}

void CListBox::OnLButtonDblClk(UINT flags, Point point) {
  if (ScrollBarShown() && point.x >= ItemAreaWidth()) {
    HandleScrollBarPress(point);
    return;
  }
  if (GetCount() == 0) {
    CWnd::OnLButtonDblClk(flags, point);
    return;
  }
  bool outside = false;
  int index = int(ItemFromPoint(point, outside));
  HWND self = m_hWnd;
  SelectByUser(index, false);
  // The parent may have destroyed the list on the selection change.
  if (::IsWindow(self)) Notify(LBN_DBLCLK);
}

void CListBox::OnMouseMove(UINT flags, Point point) {
  if (drag_ == Drag::Items && (flags & MK_LBUTTON)) {
    bool outside = false;
    int index = int(ItemFromPoint(point, outside));
    // Past an edge the selection steps one item on, scrolling the list.
    if (point.y < 0) index = std::max(0, top_ - 1);
    if (point.y >= ClientHeight()) index = std::min(GetCount() - 1, index + 1);
    SelectByUser(index, false);
  } else if (drag_ == Drag::Thumb) {
    UpdateScrollBar();
    SetTopIndex(bar_.PositionForThumbTop(point.y - thumbGrab_));
  }
  CWnd::OnMouseMove(flags, point);
}

void CListBox::OnLButtonUp(UINT flags, Point point) {
  if (drag_ != Drag::None) {
    EndDrag();
    if (::GetCapture() == m_hWnd) ReleaseCapture();
  }
  CWnd::OnLButtonUp(flags, point);
}

void CListBox::OnCaptureChanged(HWND newCapture) {
  if (newCapture != m_hWnd) EndDrag();
  CWnd::OnCaptureChanged(newCapture);
}

bool CListBox::OnMouseWheel(UINT, short delta, Point) {
  wheelRest_ += delta;
  int notches = wheelRest_ / WHEEL_DELTA;
  wheelRest_ -= notches * WHEEL_DELTA;
  if (notches != 0 && GetCount() > 0) SetTopIndex(std::clamp(top_ - 3 * notches, 0, GetCount() - 1));
  return true;
}

void CListBox::OnKeyDown(UINT vk, UINT repeatCount, UINT flags) {
  int n = GetCount();
  if (n == 0) {
    CWnd::OnKeyDown(vk, repeatCount, flags);
    return;
  }
  int page = std::max(1, VisibleCount() - 1);
  int sel = curSel_;
  int target = -1;
  switch (vk) {
    case VK_UP: target = sel < 0 ? 0 : sel - 1; break;
    case VK_DOWN: target = sel < 0 ? 0 : sel + 1; break;
    case VK_PRIOR: target = sel < 0 ? 0 : sel - page; break;
    case VK_NEXT: target = sel < 0 ? 0 : sel + page; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = n - 1; break;
    default: CWnd::OnKeyDown(vk, repeatCount, flags); return;
  }
  SelectByUser(std::clamp(target, 0, n - 1), false);
}

void CListBox::OnSetFocus(HWND oldFocus) {
  focused_ = true;
  if (IsValid(curSel_)) {
    items_[curSel_].pendingAction |= ODA_FOCUS;
    InvalidateItem(curSel_);
  }
  CWnd::OnSetFocus(oldFocus);
}

void CListBox::OnKillFocus(HWND newFocus) {
  focused_ = false;
  if (IsValid(curSel_)) {
    items_[curSel_].pendingAction |= ODA_FOCUS;
    InvalidateItem(curSel_);
  }
  CWnd::OnKillFocus(newFocus);
}

void CListBox::OnEnable(bool enable) {
  Invalidate();
  CWnd::OnEnable(enable);
}

void CListBox::OnSize(UINT type, int cx, int cy) {
  top_ = std::clamp(top_, 0, MaxTopIndex());
  Invalidate();
  CWnd::OnSize(type, cx, cy);
}

// ---- painting ------------------------------------------------------------------------------

void CListBox::OnPaint(Canvas& canvas) {
  const CTLCOLOR colors =
      platform::stdctl::AskColors(*this, WM_CTLCOLORLISTBOX, StdLook::kWindow,
                                  [this](CTLCOLOR& c, UINT request) { return CtlColor(c, request); });

  Rect client = GetClientRect();
  if (colors.fillBackground) canvas.FillRect(client, colors.backColor);
  Rect dirty = canvas.ClipBounds();
  int width = ItemAreaWidth();
  {
    Canvas::SaveGuard guard(canvas);
    canvas.ClipRect({0, 0, width, client.bottom});
    int y = 0;
    for (int i = top_; i < GetCount() && y < client.bottom; ++i) {
      Rect r{0, y, width, y + HeightOf(i)};
      y = r.bottom;
      if (r.Intersect(dirty).IsEmpty()) continue;
      UINT action = items_[size_t(i)].pendingAction;
      PaintItem(canvas, i, r, colors, action ? action : ODA_DRAWENTIRE);
    }
  }
  items_.ClearPendingActions();
  if (ScrollBarShown()) {
    UpdateScrollBar();
    bar_.Draw(canvas, IsWindowEnabled(), pressedPart_);
  }
  if (GetStyle() & WS_BORDER) canvas.FrameRect(client, focused_ ? StdLook::kFocusEdge : StdLook::kEdge);
}

void CListBox::PaintItem(Canvas& canvas, int index, const Rect& rect, const CTLCOLOR& colors,
                         UINT action) {
  const platform::stdctl::ListItems::Item& item = items_[index];
  bool selected = index == curSel_;
  if (IsOwnerDrawn()) {
    DRAWITEMSTRUCT dis;
    dis.CtlType = ODT_LISTBOX;
    dis.CtlID = UINT(GetDlgCtrlID());
    dis.itemID = UINT(index);
    dis.itemAction = action;
    if (selected) dis.itemState |= ODS_SELECTED;
    if (selected && focused_) dis.itemState |= ODS_FOCUS;
    if (!IsWindowEnabled()) dis.itemState |= ODS_DISABLED;
    dis.hwndItem = m_hWnd;
    dis.canvas = &canvas;
    dis.rcItem = rect;
    dis.itemData = item.data;
    Canvas::SaveGuard guard(canvas);
    canvas.ClipRect(rect);
    // The parent may draw the item; by default it hands the request back
    // (OnChildNotify). Drawn directly when it did not come back.
    drawn_ = false;
    platform::stdctl::SendToParent(*this, WM_DRAWITEM, WPARAM(dis.CtlID), PtrToLParam(&dis));
    if (!drawn_) DrawItem(dis);
    return;
  }
  platform::ColorRef ink = colors.textColor;
  if (!IsWindowEnabled()) {
    ink = StdLook::kGrayText;
  } else if (selected) {
    canvas.FillRect(rect, StdLook::kHighlight);
    ink = StdLook::kHighlightText;
  }
  platform::Font font = colors.font ? *colors.font : StdLook::DefaultFont();
  canvas.DrawTextInRect(font, item.text, rect.Inflate(-3, 0),
                        platform::kTextVCenter | platform::kTextSingleLine | platform::kTextEndEllipsis, ink);
}
