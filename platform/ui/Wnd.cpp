// CWnd: relations, geometry, state, painting and input requests. Message
// unpacking and the default handlers are in WndProc.cpp, the tree side of
// creation and destruction in WindowLifecycle.cpp.

#include "platform/ui/Wnd.h"

#include <algorithm>

#include "platform/os/Clock.h"
#include "platform/ui/Backend.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/TimerTable.h"
#include "platform/ui/WindowPainter.h"
#include "platform/ui/WindowTree.h"
#include "platform/ui/WindowTreeAccess.h"

using platform::Rect;
using platform::Point;
using platform::WindowNode;
using platform::WindowTree;

namespace {

WindowNode* NodeOf(HWND h) { return WindowTree::Get().Find(h); }

}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd() {
  if (m_hWnd) platform::DestroyWindowTree(m_hWnd, false);
}

CWnd* CWnd::FromHandle(HWND hWnd) { return WindowTree::Get().Window(hWnd); }

LRESULT CWnd::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  MSG saved = current_;
  current_ = MSG{m_hWnd, message, wParam, lParam, 0, {}};
  HWND self = m_hWnd;
  LRESULT r = WindowProc(message, wParam, lParam);
  // The object may be gone now (it deleted itself); only touch it if its
  // window still names it.
  if (self && WindowTree::Get().Window(self) == this) current_ = saved;
  return r;
}

// ---- creation and destruction ---------------------------------------------------

bool CWnd::Create(CWnd* parent, const Rect& rect, DWORD style, std::string_view text, UINT id) {
  return platform::CreateWindowFor(this, 0, text, style, rect, parent, id);
}

bool CWnd::CreateEx(DWORD exStyle, std::string_view text, DWORD style, const Rect& screenRect,
                    CWnd* owner, UINT id) {
  return platform::CreateWindowFor(this, exStyle, text, style & ~WS_CHILD, screenRect, owner, id);
}

bool CWnd::DestroyWindow() {
  if (!m_hWnd || !NodeOf(m_hWnd)) return false;
  platform::DestroyWindowTree(m_hWnd, true);
  return true;
}

bool CWnd::IsWindow() const { return NodeOf(m_hWnd) != nullptr; }

// ---- messages -------------------------------------------------------------------

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessage(m_hWnd, message, wParam, lParam);
}

bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::PostMessage(m_hWnd, message, wParam, lParam);
}

bool CWnd::PreTranslateMessage(MSG*) { return false; }

bool CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return false; }

bool CWnd::WalkPreTranslateTree(MSG* msg) {
  WindowTree& tree = WindowTree::Get();
  for (HWND h = msg->hwnd; h;) {
    WindowNode* n = tree.Find(h);
    if (!n) return false;
    HWND next = n->IsTopLevel() ? nullptr : n->parent;
    if (n->wnd->PreTranslateMessage(msg)) return true;
    h = next;
  }
  return false;
}

bool CWnd::ReflectToChild(HWND child, LRESULT* result) {
  CWnd* c = FromHandle(child);
  if (!c || c == this) return false;
  LRESULT dummy = 0;
  return c->OnChildNotify(current_.message, current_.wParam, current_.lParam,
                          result ? result : &dummy);
}

LRESULT CWnd::Default() {
  return DefWindowProc(current_.message, current_.wParam, current_.lParam);
}

// ---- relations ------------------------------------------------------------------

CWnd* CWnd::GetParent() const { return FromHandle(GetParentHwnd()); }

HWND CWnd::GetParentHwnd() const {
  WindowNode* n = NodeOf(m_hWnd);
  if (!n) return nullptr;
  return n->IsTopLevel() ? n->owner : n->parent;
}

CWnd* CWnd::GetOwner() const { return GetParent(); }

CWnd* CWnd::GetTopLevelParent() const {
  return FromHandle(WindowTree::Get().TopLevelOf(m_hWnd));
}

std::vector<HWND> CWnd::GetChildren() const {
  WindowNode* n = NodeOf(m_hWnd);
  return n ? n->children : std::vector<HWND>{};
}

CWnd* CWnd::GetDlgItem(int id) const {
  WindowNode* n = NodeOf(m_hWnd);
  if (!n) return nullptr;
  for (HWND c : n->children) {
    WindowNode* cn = NodeOf(c);
    if (cn && cn->id == id) return cn->wnd;
  }
  return nullptr;
}

int CWnd::GetDlgCtrlID() const {
  WindowNode* n = NodeOf(m_hWnd);
  return n ? n->id : 0;
}

DWORD CWnd::GetStyle() const {
  WindowNode* n = NodeOf(m_hWnd);
  return n ? n->style : 0;
}

void CWnd::ModifyStyle(DWORD remove, DWORD add) {
  WindowNode* n = NodeOf(m_hWnd);
  if (!n) return;
  DWORD old = n->style;
  DWORD now = (old & ~remove) | add;
  now = (now & ~WS_CHILD) | (old & WS_CHILD);  // a window cannot change kind
  if (now == old) return;  // nothing changes, nothing to repaint
  n->style = now;
  if (n->IsTopLevel() && ((old ^ now) & WS_VISIBLE)) {
    if (platform::Backend* b = platform::GetBackend()) b->ShowNative(m_hWnd, n->Visible(), false);
    if (!n->Visible()) platform::FocusManager::Get().WindowGone(m_hWnd, false);
  }
  if (!n->IsTopLevel() && ((old ^ now) & WS_VISIBLE)) {
    platform::WindowPainter::Get().Invalidate(n->parent, &n->rect);
  }
  Invalidate();
}

// ---- geometry -------------------------------------------------------------------

void CWnd::GetWindowRect(Rect* rect) const { *rect = GetWindowRect(); }

Rect CWnd::GetWindowRect() const {
  WindowNode* n = NodeOf(m_hWnd);
  if (!n) return {};
  Point o = WindowTree::Get().ScreenOrigin(m_hWnd);
  return Rect::FromXYWH(o.x, o.y, n->rect.Width(), n->rect.Height());
}

void CWnd::GetClientRect(Rect* rect) const { *rect = GetClientRect(); }

Rect CWnd::GetClientRect() const {
  WindowNode* n = NodeOf(m_hWnd);
  return n ? Rect{0, 0, n->rect.Width(), n->rect.Height()} : Rect{};
}

Rect CWnd::GetRectInParent() const {
  WindowNode* n = NodeOf(m_hWnd);
  return n ? n->rect : Rect{};
}

void CWnd::ClientToScreen(Point* p) const {
  Point o = WindowTree::Get().ScreenOrigin(m_hWnd);
  p->x += o.x;
  p->y += o.y;
}

void CWnd::ClientToScreen(Rect* r) const {
  Point o = WindowTree::Get().ScreenOrigin(m_hWnd);
  *r = r->Offset(o);
}

void CWnd::ScreenToClient(Point* p) const {
  Point o = WindowTree::Get().ScreenOrigin(m_hWnd);
  p->x -= o.x;
  p->y -= o.y;
}

void CWnd::ScreenToClient(Rect* r) const {
  Point o = WindowTree::Get().ScreenOrigin(m_hWnd);
  *r = r->Offset(-o.x, -o.y);
}

void CWnd::MoveWindow(const Rect& rect, bool repaint) {
  MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

void CWnd::MoveWindow(int x, int y, int width, int height, bool repaint) {
  WindowNode* n = NodeOf(m_hWnd);
  if (!n) return;
  Rect old = n->rect;
  Rect now = Rect::FromXYWH(x, y, std::max(width, 0), std::max(height, 0));
  if (now == old) return;
  bool resized = now.GetSize() != old.GetSize();
  n->rect = now;
  HWND self = m_hWnd;
  if (n->IsTopLevel()) {
    if (resized) {
      n->top->canvas = platform::CanvasFor(now);
      n->top->dirty.Clear();
      Invalidate();
    }
    if (platform::Backend* b = platform::GetBackend()) b->MoveNative(self, now);
  } else if (repaint && n->Visible()) {
    platform::WindowPainter::Get().Invalidate(n->parent, &old);
    platform::WindowPainter::Get().Invalidate(n->parent, &now);
  }
  if (now.TopLeft() != old.TopLeft()) ::SendMessage(self, WM_MOVE, 0, MAKELPARAM(unsigned(x), unsigned(y)));
  if (resized && NodeOf(self)) {
    ::SendMessage(self, WM_SIZE, SIZE_RESTORED, MAKELPARAM(unsigned(now.Width()), unsigned(now.Height())));
  }
}

bool CWnd::SetWindowPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  WindowNode* n = NodeOf(m_hWnd);
  if (!n) return false;
  HWND self = m_hWnd;
  if (!(flags & SWP_NOZORDER)) {
    if (n->IsTopLevel()) {
      if (insertAfter == HWND_TOP) WindowTree::Get().Raise(self);
    } else if (WindowNode* p = NodeOf(n->parent)) {
      const std::vector<HWND> before = p->children;
      std::erase(p->children, self);
      auto at = p->children.end();  // HWND_TOP: topmost = last
      if (insertAfter == HWND_BOTTOM) {
        at = p->children.begin();
      } else if (insertAfter != HWND_TOP) {
        // Below the given sibling: just before it in bottom-first order.
        at = std::find(p->children.begin(), p->children.end(), insertAfter);
      }
      p->children.insert(at, self);
      if (p->children != before) Invalidate();  // the same order shows the same pixels
    }
  }
  n = NodeOf(self);
  if (!(flags & SWP_NOMOVE) || !(flags & SWP_NOSIZE)) {
    int nx = (flags & SWP_NOMOVE) ? n->rect.left : x;
    int ny = (flags & SWP_NOMOVE) ? n->rect.top : y;
    int nw = (flags & SWP_NOSIZE) ? n->rect.Width() : cx;
    int nh = (flags & SWP_NOSIZE) ? n->rect.Height() : cy;
    MoveWindow(nx, ny, nw, nh, !(flags & SWP_NOREDRAW));
  }
  if (flags & SWP_SHOWWINDOW) ShowWindow((flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
  if (flags & SWP_HIDEWINDOW) ShowWindow(SW_HIDE);
  return true;
}

void CWnd::CenterWindow(CWnd* alternate) {
  WindowNode* n = NodeOf(m_hWnd);
  if (!n) return;
  Rect area;
  Rect bounds;
  if (!n->IsTopLevel()) {
    CWnd* p = GetParent();
    area = bounds = p ? p->GetClientRect() : Rect{};
  } else {
    bounds = GetWorkArea();
    CWnd* ref = alternate ? alternate : FromHandle(n->owner);
    if (ref && ref->IsWindowVisible() && !ref->IsIconic()) {
      area = ref->GetWindowRect();
    } else {
      area = bounds;
    }
  }
  int w = n->rect.Width(), h = n->rect.Height();
  int x = area.left + (area.Width() - w) / 2;
  int y = area.top + (area.Height() - h) / 2;
  x = std::max(bounds.left, std::min(x, bounds.right - w));
  y = std::max(bounds.top, std::min(y, bounds.bottom - h));
  MoveWindow(x, y, w, h);
}

void CWnd::SetWindowRgn(const platform::Region* region, bool redraw) {
  WindowNode* n = NodeOf(m_hWnd);
  if (!n || !n->IsTopLevel()) return;
  if (region) {
    n->top->shape = *region;
  } else {
    n->top->shape.reset();
  }
  if (platform::Backend* b = platform::GetBackend()) {
    b->SetNativeShape(m_hWnd, n->top->shape ? &*n->top->shape : nullptr);
  }
  if (redraw) Invalidate();
}

void CWnd::SetWindowIcon(const platform::Bitmap& picture) {
  WindowNode* n = NodeOf(m_hWnd);
  if (!n || !n->IsTopLevel()) return;
  if (platform::Backend* b = platform::GetBackend()) b->SetNativeIcon(m_hWnd, picture);
}

// ---- state ----------------------------------------------------------------------

bool CWnd::ShowWindow(int cmd) {
  WindowNode* n = NodeOf(m_hWnd);
  if (!n) return false;
  HWND self = m_hWnd;
  bool was = n->Visible();
  platform::Backend* b = platform::GetBackend();
  platform::FocusManager& fm = platform::FocusManager::Get();
  if (cmd == SW_HIDE) {
    if (!was) return false;
    n->style &= ~WS_VISIBLE;
    ::SendMessage(self, WM_SHOWWINDOW, 0, 0);
    if (!(n = NodeOf(self))) return true;
    if (n->IsTopLevel()) {
      if (b) b->ShowNative(self, false, false);
    } else {
      platform::WindowPainter::Get().Invalidate(n->parent, &n->rect);
    }
    fm.WindowGone(self, false);
    return true;
  }
  if (n->IsTopLevel() && (cmd == SW_MINIMIZE || cmd == SW_SHOWMINIMIZED)) {
    if (!was) ShowWindow(SW_SHOWNA);
    if (!(n = NodeOf(self)) || n->minimized) return was;
    // The display minimises the window and reports it (the router then
    // marks it and sends WM_SIZE); one that cannot (no window manager)
    // leaves it shown, and so usable.
    if (b) {
      b->MinimizeNative(self);
      return was;
    }
    n->minimized = true;
    ::SendMessage(self, WM_SIZE, SIZE_MINIMIZED, 0);
    return was;
  }
  if (n->IsTopLevel() && n->minimized && (cmd == SW_RESTORE || cmd == SW_SHOWNORMAL)) {
    n->minimized = false;
    if (b) b->RestoreNative(self);
    ::SendMessage(self, WM_SIZE, SIZE_RESTORED,
                  MAKELPARAM(unsigned(n->rect.Width()), unsigned(n->rect.Height())));
    if (!(n = NodeOf(self))) return was;
    Invalidate();
  }
  bool activate = cmd == SW_SHOW || cmd == SW_SHOWNORMAL || cmd == SW_RESTORE;
  if (!was) {
    n->style |= WS_VISIBLE;
    ::SendMessage(self, WM_SHOWWINDOW, 1, 0);
    if (!(n = NodeOf(self))) return was;
    if (n->IsTopLevel() && b) b->ShowNative(self, true, activate && n->Enabled());
    Invalidate();
  }
  if (n->IsTopLevel() && activate && n->Enabled()) fm.SetActive(self, WA_ACTIVE, false);
  return was;
}

bool CWnd::IsWindowVisible() const { return WindowTree::Get().IsVisibleChain(m_hWnd); }

bool CWnd::IsIconic() const {
  WindowNode* n = NodeOf(WindowTree::Get().TopLevelOf(m_hWnd));
  return n && n->minimized;
}

bool CWnd::EnableWindow(bool enable) {
  WindowNode* n = NodeOf(m_hWnd);
  if (!n) return false;
  bool wasDisabled = !n->Enabled();
  if (wasDisabled == !enable) return wasDisabled;
  if (enable) {
    n->style &= ~WS_DISABLED;
  } else {
    n->style |= WS_DISABLED;
  }
  HWND self = m_hWnd;
  ::SendMessage(self, WM_ENABLE, enable ? 1 : 0, 0);
  if (NodeOf(self)) Invalidate();
  return wasDisabled;
}

bool CWnd::IsWindowEnabled() const {
  WindowNode* n = NodeOf(m_hWnd);
  return n && n->Enabled();
}

void CWnd::SetWindowText(std::string_view text) {
  std::string copy(text);
  ::SendMessage(m_hWnd, WM_SETTEXT, 0, LPARAM(reinterpret_cast<std::uintptr_t>(copy.c_str())));
}

std::string CWnd::GetWindowText() const {
  WindowNode* n = NodeOf(m_hWnd);
  return n ? n->text : std::string{};
}

void CWnd::SetFont(const platform::Font* font, bool redraw) {
  if (!m_hWnd) {
    font_ = font;
    return;
  }
  ::SendMessage(m_hWnd, WM_SETFONT, WPARAM(reinterpret_cast<std::uintptr_t>(font)), redraw ? 1 : 0);
}

const platform::Font* CWnd::GetFont() const { return font_; }

void CWnd::SetBackgroundColor(std::optional<platform::ColorRef> color) {
  if (color == background_) return;
  background_ = color;
  Invalidate();
}

// ---- painting -------------------------------------------------------------------

void CWnd::Invalidate(bool) { platform::WindowPainter::Get().Invalidate(m_hWnd, nullptr); }

void CWnd::InvalidateRect(const Rect* r, bool) { platform::WindowPainter::Get().Invalidate(m_hWnd, r); }

void CWnd::UpdateWindow() { platform::WindowPainter::Get().PaintNow(m_hWnd); }

void CWnd::RedrawWindow() {
  Invalidate();
  UpdateWindow();
}

// ---- input state ----------------------------------------------------------------

HWND CWnd::SetCapture() { return platform::FocusManager::Get().SetCapture(m_hWnd); }

HWND CWnd::SetFocus() { return platform::FocusManager::Get().SetFocus(m_hWnd); }

HWND CWnd::SetActiveWindow() {
  return platform::FocusManager::Get().SetActive(WindowTree::Get().TopLevelOf(m_hWnd), WA_ACTIVE,
                                                 false);
}

bool CWnd::SetForegroundWindow() {
  if (!IsWindow()) return false;
  SetActiveWindow();
  return true;
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs) {
  if (!IsWindow()) return 0;
  platform::TimerTable::Get().Set(m_hWnd, id, elapseMs, platform::os::TickCount());
  return id;
}

bool CWnd::KillTimer(UINT_PTR id) { return platform::TimerTable::Get().Kill(m_hWnd, id); }
