// CWnd: the one place where message parameters are unpacked into handler
// calls, the default handlers and the default window procedure.

#include <cstdint>

#include "platform/gfx/Canvas.h"
#include "platform/ui/Backend.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/WindowPainter.h"
#include "platform/ui/WindowTree.h"
#include "platform/ui/WindowTreeAccess.h"
#include "platform/ui/Wnd.h"

using platform::Point;

namespace {

// Light grey that top-level windows are erased with unless told otherwise.
constexpr platform::ColorRef kDefaultFace = platform::MakeColorRef(240, 240, 240);

template <typename T>
T* PointerParam(std::uint64_t v) {
  return reinterpret_cast<T*>(static_cast<std::uintptr_t>(v));
}

}  // namespace

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const Point pt = PointFromLParam(lParam);
  const UINT flags = UINT(wParam);
  const UINT repeat = LOWORD(std::uint64_t(lParam));
  const UINT keyFlags = HIWORD(std::uint64_t(lParam));
  switch (message) {
    case WM_CREATE: return OnCreate();
    case WM_DESTROY: OnDestroy(); return 0;
    case WM_PAINT:
      if (auto* c = PointerParam<platform::Canvas>(wParam)) OnPaint(*c);
      return 0;
    case WM_ERASEBKGND: {
      auto* c = PointerParam<platform::Canvas>(wParam);
      return c && OnEraseBkgnd(*c) ? 1 : 0;
    }
    case WM_TIMER: OnTimer(UINT_PTR(wParam)); return 0;
    case WM_COMMAND:
      if (OnCommand(wParam, lParam)) return 0;
      return DefWindowProc(message, wParam, lParam);
    case WM_SYSCOMMAND: OnSysCommand(UINT(wParam), lParam); return 0;
    case WM_CLOSE: OnClose(); return 0;
    case WM_MOUSEMOVE: OnMouseMove(flags, pt); return 0;
    case WM_LBUTTONDOWN: OnLButtonDown(flags, pt); return 0;
    case WM_LBUTTONUP: OnLButtonUp(flags, pt); return 0;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(flags, pt); return 0;
    case WM_RBUTTONDOWN: OnRButtonDown(flags, pt); return 0;
    case WM_RBUTTONUP: OnRButtonUp(flags, pt); return 0;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk(flags, pt); return 0;
    case WM_MOUSEWHEEL:
      return OnMouseWheel(GET_KEYSTATE_WPARAM(wParam), short(GET_WHEEL_DELTA_WPARAM(wParam)), pt) ? 1
                                                                                                  : 0;
    case WM_MOUSELEAVE: OnMouseLeave(); return 0;
    case WM_CAPTURECHANGED: OnCaptureChanged(HandleFromLParam(lParam)); return 0;
    case WM_NCHITTEST: return OnNcHitTest(pt);
    case WM_NCLBUTTONDOWN: OnNcLButtonDown(UINT(wParam), pt); return 0;
    case WM_KEYDOWN: OnKeyDown(UINT(wParam), repeat, keyFlags); return 0;
    case WM_KEYUP: OnKeyUp(UINT(wParam), repeat, keyFlags); return 0;
    case WM_SYSKEYDOWN: OnSysKeyDown(UINT(wParam), repeat, keyFlags); return 0;
    case WM_SYSKEYUP: OnSysKeyUp(UINT(wParam), repeat, keyFlags); return 0;
    case WM_CHAR: OnChar(UINT(wParam), repeat, keyFlags); return 0;
    case WM_SYSCHAR: OnSysChar(UINT(wParam), repeat, keyFlags); return 0;
    case WM_SETFOCUS: OnSetFocus(HandleFromWParam(wParam)); return 0;
    case WM_KILLFOCUS: OnKillFocus(HandleFromWParam(wParam)); return 0;
    case WM_ACTIVATE: OnActivate(LOWORD(wParam), HandleFromLParam(lParam), HIWORD(wParam) != 0); return 0;
    case WM_MOVE: OnMove(pt.x, pt.y); return 0;
    case WM_SIZE: OnSize(UINT(wParam), LOWORD(std::uint64_t(lParam)), HIWORD(std::uint64_t(lParam))); return 0;
    case WM_SHOWWINDOW: OnShowWindow(wParam != 0, UINT(lParam)); return 0;
    case WM_ENABLE: OnEnable(wParam != 0); return 0;
    case WM_HSCROLL: OnHScroll(LOWORD(wParam), HIWORD(wParam), HandleFromLParam(lParam)); return 0;
    case WM_VSCROLL: OnVScroll(LOWORD(wParam), HIWORD(wParam), HandleFromLParam(lParam)); return 0;
    case WM_DRAWITEM:
      if (auto* dis = PointerParam<DRAWITEMSTRUCT>(std::uint64_t(lParam))) OnDrawItem(int(wParam), *dis);
      return 1;
    case WM_MEASUREITEM:
      if (auto* mis = PointerParam<MEASUREITEMSTRUCT>(std::uint64_t(lParam))) OnMeasureItem(int(wParam), *mis);
      return 1;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
      auto* colors = PointerParam<CTLCOLOR>(wParam);
      return colors && OnCtlColor(*colors, HandleFromLParam(lParam), message) ? 1 : 0;
    }
    default: return DefWindowProc(message, wParam, lParam);
  }
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  platform::WindowTree& tree = platform::WindowTree::Get();
  switch (message) {
    case WM_ERASEBKGND: {
      auto* c = PointerParam<platform::Canvas>(wParam);
      std::optional<platform::ColorRef> fill = background_;
      if (!fill && !IsChild()) fill = kDefaultFace;
      if (c && fill) c->FillRect(GetClientRect(), *fill);
      return fill ? 1 : 0;
    }
    case WM_NCHITTEST: return HTCLIENT;
    case WM_NCLBUTTONDOWN:
      if (LRESULT(wParam) == HTCAPTION) platform::InputRouter::Get().BeginDrag(m_hWnd);
      return 0;
    case WM_SYSCOMMAND: {
      CWnd* top = GetTopLevelParent();
      if (!top) return 0;
      switch (wParam & 0xFFF0) {
        case SC_MINIMIZE: top->ShowWindow(SW_MINIMIZE); break;
        case SC_RESTORE: top->ShowWindow(SW_RESTORE); break;
        case SC_CLOSE: top->SendMessage(WM_CLOSE); break;
        default: break;
      }
      return 0;
    }
    case WM_CLOSE: DestroyWindow(); return 0;
    case WM_SYSKEYDOWN:
      if (wParam == VK_F4 && UnpackKeyData(lParam).altDown) {
        if (CWnd* top = GetTopLevelParent()) top->PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      return 0;
    case WM_MOUSEWHEEL:
      // Not taken by a child: its parent may scroll.
      if (IsChild()) return ::SendMessage(GetParentHwnd(), message, wParam, lParam);
      return 0;
    case WM_SETTEXT: {
      platform::WindowNode* n = tree.Find(m_hWnd);
      if (!n) return 0;
      const char* text = PointerParam<const char>(std::uint64_t(lParam));
      std::string now = text ? text : "";
      if (now == n->text) return 1;
      n->text = now;
      if (n->IsTopLevel()) {
        platform::RebindEndpoint(*n);
        if (platform::Backend* b = platform::GetBackend()) b->SetNativeTitle(m_hWnd, n->text);
      }
      Invalidate();
      return 1;
    }
    case WM_SETFONT:
      font_ = PointerParam<const platform::Font>(wParam);
      if (lParam) Invalidate();
      return 0;
    case WM_GETFONT: return LRESULT(reinterpret_cast<std::uintptr_t>(font_));
    default: return 0;
  }
}

// ---- default handlers -----------------------------------------------------------

int CWnd::OnCreate() { return int(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnPaint(platform::Canvas&) { Default(); }
bool CWnd::OnEraseBkgnd(platform::Canvas&) { return Default() != 0; }
void CWnd::OnTimer(UINT_PTR) { Default(); }

bool CWnd::OnCommand(WPARAM, LPARAM lParam) {
  LRESULT r = 0;
  return lParam && ReflectToChild(HandleFromLParam(lParam), &r);
}

void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnMouseMove(UINT, Point) { Default(); }
void CWnd::OnLButtonDown(UINT, Point) { Default(); }
void CWnd::OnLButtonUp(UINT, Point) { Default(); }
void CWnd::OnLButtonDblClk(UINT, Point) { Default(); }
void CWnd::OnRButtonDown(UINT, Point) { Default(); }
void CWnd::OnRButtonUp(UINT, Point) { Default(); }
void CWnd::OnRButtonDblClk(UINT, Point) { Default(); }
bool CWnd::OnMouseWheel(UINT, short, Point) { return Default() != 0; }
void CWnd::OnMouseLeave() { Default(); }
void CWnd::OnCaptureChanged(HWND) { Default(); }
LRESULT CWnd::OnNcHitTest(Point) { return Default(); }
void CWnd::OnNcLButtonDown(UINT, Point) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSetFocus(HWND) { Default(); }
void CWnd::OnKillFocus(HWND) { Default(); }
void CWnd::OnActivate(UINT, HWND, bool) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnShowWindow(bool, UINT) { Default(); }
void CWnd::OnEnable(bool) { Default(); }

void CWnd::OnHScroll(UINT, UINT, HWND scrollBar) {
  if (!scrollBar || !ReflectToChild(scrollBar, nullptr)) Default();
}

void CWnd::OnVScroll(UINT, UINT, HWND scrollBar) {
  if (!scrollBar || !ReflectToChild(scrollBar, nullptr)) Default();
}

void CWnd::OnDrawItem(int, DRAWITEMSTRUCT& dis) {
  if (!ReflectToChild(dis.hwndItem, nullptr)) Default();
}

void CWnd::OnMeasureItem(int ctlId, MEASUREITEMSTRUCT& mis) {
  HWND item = mis.hwndItem;
  if (!item) {
    CWnd* c = GetDlgItem(ctlId);
    item = c ? c->m_hWnd : nullptr;
  }
  if (!ReflectToChild(item, nullptr)) Default();
}

bool CWnd::OnCtlColor(CTLCOLOR&, HWND control, UINT) {
  LRESULT r = 0;
  if (ReflectToChild(control, &r)) return true;
  return Default() != 0;
}
