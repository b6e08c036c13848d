#include "platform/stdctl/PlainDialog.h"

#include <algorithm>

#include "platform/gfx/Canvas.h"
#include "platform/stdctl/Button.h"
#include "platform/stdctl/StdLook.h"

using platform::Canvas;
using platform::stdctl::StdLook;

namespace {

CButton* PushButtonOf(HWND h) {
  auto* button = dynamic_cast<CButton*>(CWnd::FromHandle(h));
  if (button == nullptr) return nullptr;
  UINT type = button->ButtonType();
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON ? button : nullptr;
}

}  // namespace

bool CPlainDialog::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN) {
    HWND focus = GetFocus();
    bool ours = focus && (focus == m_hWnd || ::GetParent(focus) == m_hWnd);
    if (ours) {
      switch (UINT(msg->wParam)) {
        case VK_TAB:
          MoveFocus(GetKeyState(int(VK_SHIFT)) >= 0, false);
          return true;
        case VK_LEFT:
        case VK_RIGHT:
          if (PushButtonOf(focus)) {
            MoveFocus(msg->wParam == VK_RIGHT, true);
            return true;
          }
          break;
        case VK_RETURN:
          if (CButton* button = PushButtonOf(focus)) {
            button->Click();
            return true;
          }
          break;
        default: break;
      }
    }
  }
  return CDialog::PreTranslateMessage(msg);
}

void CPlainDialog::MoveFocus(bool forward, bool buttonsOnly) {
  std::vector<HWND> order;
  for (HWND h : GetChildren()) {
    CWnd* w = CWnd::FromHandle(h);
    if (w == nullptr || !w->IsWindowVisible() || !w->IsWindowEnabled()) continue;
    if (buttonsOnly ? PushButtonOf(h) != nullptr : (w->GetStyle() & WS_TABSTOP) != 0) order.push_back(h);
  }
  if (order.empty()) return;
  auto it = std::find(order.begin(), order.end(), GetFocus());
  size_t i = it == order.end() ? 0 : size_t(it - order.begin());
  size_t n = order.size();
  size_t next = it == order.end() ? (forward ? 0 : n - 1) : (forward ? (i + 1) % n : (i + n - 1) % n);
  ::SetFocus(order[next]);
}

bool CPlainDialog::OnEraseBkgnd(Canvas&) { return true; }  // OnPaint covers everything

void CPlainDialog::OnPaint(Canvas& canvas) {
  platform::Rect client = GetClientRect();
  canvas.FillRect(client, StdLook::kFace);
  platform::Rect band{client.left, client.top, client.right, client.top + kTitleHeight};
  canvas.FillRect(band, StdLook::kTitleBar);
  canvas.DrawTextInRect(StdLook::TitleFont(), title_, band.Inflate(-10, 0),
                        platform::kTextVCenter | platform::kTextSingleLine | platform::kTextEndEllipsis,
                        StdLook::kTitleText);
  canvas.FrameRect(client, StdLook::kEdge);
}

void CPlainDialog::OnLButtonDown(UINT flags, platform::Point point) {
  if (point.y < kTitleHeight) {
    platform::Point screen = point;
    ClientToScreen(&screen);
    PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, PointToLParam(screen));
    return;
  }
  CDialog::OnLButtonDown(flags, point);
}
