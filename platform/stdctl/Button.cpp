#include "platform/stdctl/Button.h"

#include "platform/gfx/Canvas.h"
#include "platform/stdctl/ControlSupport.h"
#include "platform/stdctl/StdLook.h"

using platform::Canvas;
using platform::Point;
using platform::Rect;
using platform::stdctl::StdLook;

bool CButton::Create(std::string_view caption, DWORD style, const Rect& rect, CWnd* parent,
                     UINT id) {
  return CWnd::Create(parent, rect, style | WS_CHILD, caption, id);
}

void CButton::SetCheck(int check) {
  int value = check == BST_CHECKED ? BST_CHECKED : BST_UNCHECKED;
  if (value == checked_) return;
  checked_ = value;
  Invalidate();
}

UINT CButton::GetState() const {
  UINT state = UINT(checked_);
  if (pushed_) state |= BST_PUSHED;
  if (focused_) state |= BST_FOCUS;
  return state;
}

void CButton::SetState(bool pushed) {
  if (pushed_ == pushed) return;
  pushed_ = pushed;
  Invalidate();
}

void CButton::Click() {
  if (!IsWindowEnabled()) return;
  DoClick();
}

CButton::Look CButton::CurrentLook() const {
  if (!IsWindowEnabled()) return Look::Disabled;
  if (pushed_) return Look::Pressed;
  if (checked_ == BST_CHECKED) return Look::Checked;
  if (hover_) return Look::Hover;
  return Look::Normal;
}

bool CButton::IsPushType() const {
  UINT type = ButtonType();
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW;
}

LRESULT CButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case BM_GETCHECK: return GetCheck();
    case BM_SETCHECK: SetCheck(int(wParam)); return 0;
    case BM_GETSTATE: return LRESULT(GetState());
    case BM_SETSTATE: SetState(wParam != 0); return 0;
    case BM_CLICK: Click(); return 0;
    default: return CWnd::WindowProc(message, wParam, lParam);
  }
}

bool CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_DRAWITEM && IsOwnerDrawn()) {
    auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    if (dis == nullptr || dis->hwndItem != m_hWnd) return false;
    drawn_ = true;
    DrawItem(*dis);
    if (result) *result = 1;
    return true;
  }
  return CWnd::OnChildNotify(message, wParam, lParam, result);
}

void CButton::DrawItem(DRAWITEMSTRUCT&) {}

// ---- behaviour ---------------------------------------------------------------

void CButton::BeginPress() {
  if (!IsWindowEnabled()) return;
  if (GetFocus() != m_hWnd) SetFocus();
  tracking_ = true;
  if (::GetCapture() != m_hWnd) SetCapture();
  SetState(true);
}

void CButton::EndPresses() {
  bool hadCapture = tracking_;
  tracking_ = false;
  keyPressed_ = false;
  SetState(false);
  if (hadCapture && ::GetCapture() == m_hWnd) ReleaseCapture();
}

void CButton::OnLButtonDown(UINT, Point) { BeginPress(); }

// A fast second press is still a press.
void CButton::OnLButtonDblClk(UINT, Point) { BeginPress(); }

void CButton::OnMouseMove(UINT flags, Point point) {
  if (tracking_) {
    SetState(GetClientRect().Contains(point));
  } else if (!IsOwnerDrawn() && !hover_ && !(flags & MK_LBUTTON)) {
    hover_ = true;
    TRACKMOUSEEVENT tme;
    tme.hwndTrack = m_hWnd;
    ::TrackMouseEvent(&tme);
    Invalidate();
  }
  CWnd::OnMouseMove(flags, point);
}

void CButton::OnMouseLeave() {
  if (hover_) {
    hover_ = false;
    Invalidate();
  }
  CWnd::OnMouseLeave();
}

void CButton::OnLButtonUp(UINT flags, Point point) {
  if (!tracking_) {
    CWnd::OnLButtonUp(flags, point);
    return;
  }
  bool inside = GetClientRect().Contains(point);
  EndPresses();
  if (inside) DoClick();
}

void CButton::OnCaptureChanged(HWND newCapture) {
  if (tracking_ && newCapture != m_hWnd) {
    tracking_ = false;
    SetState(keyPressed_);
  }
  CWnd::OnCaptureChanged(newCapture);
}

void CButton::OnKeyDown(UINT vk, UINT repeatCount, UINT flags) {
  if (IsWindowEnabled()) {
    if (vk == VK_SPACE && !(flags & KF_REPEAT)) {
      keyPressed_ = true;
      SetState(true);
      return;
    }
    if (vk == VK_RETURN && IsPushType()) {
      DoClick();
      return;
    }
  }
  CWnd::OnKeyDown(vk, repeatCount, flags);
}

void CButton::OnKeyUp(UINT vk, UINT repeatCount, UINT flags) {
  if (vk == VK_SPACE && keyPressed_) {
    keyPressed_ = false;
    SetState(tracking_);
    if (!tracking_) DoClick();
    return;
  }
  CWnd::OnKeyUp(vk, repeatCount, flags);
}

void CButton::OnSetFocus(HWND oldFocus) {
  focused_ = true;
  Invalidate();
  CWnd::OnSetFocus(oldFocus);
}

void CButton::OnKillFocus(HWND newFocus) {
  focused_ = false;
  if (keyPressed_) {
    keyPressed_ = false;
    SetState(tracking_);
  }
  Invalidate();
  CWnd::OnKillFocus(newFocus);
}

void CButton::OnEnable(bool enable) {
  if (!enable) {
    EndPresses();
    hover_ = false;
  }
  Invalidate();
  CWnd::OnEnable(enable);
}

void CButton::DoClick() {
  UINT type = ButtonType();
  if (type == BS_AUTOCHECKBOX) {
    SetCheck(checked_ == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
  } else if (type == BS_AUTORADIOBUTTON) {
    if (CWnd* parent = GetParent()) {
      for (HWND h : parent->GetChildren()) {
        auto* sibling = dynamic_cast<CButton*>(CWnd::FromHandle(h));
        if (sibling && sibling != this && sibling->ButtonType() == BS_AUTORADIOBUTTON)
          sibling->SetCheck(BST_UNCHECKED);
      }
    }
    SetCheck(BST_CHECKED);
  }
  platform::stdctl::NotifyParent(*this, BN_CLICKED);
}

// ---- look --------------------------------------------------------------------

void CButton::OnPaint(Canvas& canvas) {
  if (!IsOwnerDrawn()) {
    DrawPlain(canvas);
    return;
  }
  DRAWITEMSTRUCT dis;
  dis.CtlType = ODT_BUTTON;
  dis.CtlID = UINT(GetDlgCtrlID());
  dis.itemAction = ODA_DRAWENTIRE;
  if (pushed_) dis.itemState |= ODS_SELECTED;
  if (focused_) dis.itemState |= ODS_FOCUS;
  if (!IsWindowEnabled()) dis.itemState |= ODS_DISABLED;
  if (checked_ == BST_CHECKED) dis.itemState |= ODS_CHECKED;
  dis.hwndItem = m_hWnd;
  dis.canvas = &canvas;
  dis.rcItem = GetClientRect();
  // The parent may draw the item itself; by default it hands the request
  // back to us (OnChildNotify). Drawn directly when it did not come back.
  drawn_ = false;
  platform::stdctl::SendToParent(*this, WM_DRAWITEM, WPARAM(dis.CtlID),
                                 LPARAM(reinterpret_cast<std::intptr_t>(&dis)));
  if (!drawn_) DrawItem(dis);
}

void CButton::DrawPlain(Canvas& canvas) {
  Rect client = GetClientRect();
  const platform::Font font = GetFont() ? *GetFont() : StdLook::DefaultFont();
  Look look = CurrentLook();
  bool enabled = look != Look::Disabled;
  platform::ColorRef text = enabled ? StdLook::kWindowText : StdLook::kGrayText;
  std::string caption = GetWindowText();
  UINT type = ButtonType();

  if (IsPushType()) {
    platform::ColorRef face = StdLook::kFace;
    if (look == Look::Pressed) face = StdLook::kFacePressed;
    else if (look == Look::Checked) face = StdLook::kFaceChecked;
    else if (look == Look::Hover) face = StdLook::kFaceHover;
    canvas.FillRect(client, face);
    bool strong = focused_ || type == BS_DEFPUSHBUTTON;
    canvas.FrameRect(client, strong ? StdLook::kFocusEdge : StdLook::kEdge, strong ? 2 : 1);
    Rect inner = look == Look::Pressed ? client.Offset(1, 1) : client;
    canvas.DrawTextInRect(font, caption, inner,
                          platform::kTextCenter | platform::kTextVCenter | platform::kTextSingleLine,
                          text);
    return;
  }

  // Check box or option button: a 13 x 13 mark at the left, caption beside it.
  const int box = 13;
  int top = client.top + (client.Height() - box) / 2;
  Rect mark = Rect::FromXYWH(client.left + 1, top, box, box);
  bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
  platform::ColorRef fill = look == Look::Pressed ? StdLook::kFacePressed : StdLook::kWindow;
  if (radio) {
    canvas.FillEllipse(mark, fill);
    canvas.DrawEllipse(mark, StdLook::kEdge);
    if (checked_ == BST_CHECKED) canvas.FillEllipse(mark.Inflate(-3, -3), text);
  } else {
    canvas.FillRect(mark, fill);
    canvas.FrameRect(mark, StdLook::kEdge);
    if (checked_ == BST_CHECKED) {
      canvas.DrawLine({mark.left + 3, mark.top + 6}, {mark.left + 5, mark.top + 9}, text, 2);
      canvas.DrawLine({mark.left + 5, mark.top + 9}, {mark.left + 10, mark.top + 3}, text, 2);
    }
  }
  Rect label{mark.right + 5, client.top, client.right, client.bottom};
  canvas.DrawTextInRect(font, caption, label, platform::kTextVCenter | platform::kTextSingleLine,
                        text);
  if (focused_) canvas.FrameRect(label, StdLook::kEdge);
}
