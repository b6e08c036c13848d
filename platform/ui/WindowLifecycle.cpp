// Creation and destruction of windows in the tree: the bookkeeping behind
// CWnd::Create/CreateEx and DestroyWindow.

#include <algorithm>

#include "platform/ui/Backend.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/TimerTable.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowPainter.h"
#include "platform/ui/WindowTree.h"
#include "platform/ui/WindowTreeAccess.h"

namespace platform {

void RebindEndpoint(WindowNode& n) {
  n.top->endpoint.reset();
  if (!n.text.empty()) n.top->endpoint = os::Endpoint::Bind(n.text);
}

Bitmap CanvasFor(const Rect& r) {
  const PixelScale scale = GetBackend() ? GetBackend()->Scale() : PixelScale{};
  return Bitmap(std::max(scale.ToDevice(r.Width()), 0), std::max(scale.ToDevice(r.Height()), 0));
}

bool CreateWindowFor(CWnd* self, DWORD exStyle, std::string_view text, DWORD style,
                     const Rect& rect, CWnd* parent, UINT id) {
  NoteUiThread();
  WindowTree& tree = WindowTree::Get();
  if (self->m_hWnd) return false;
  bool child = (style & WS_CHILD) != 0;
  HWND parentH = parent ? parent->m_hWnd : nullptr;
  if (child && !tree.Find(parentH)) return false;

  WindowNode& n = tree.Add(self);
  HWND h = n.handle;
  n.rect = rect;
  n.style = style & ~WS_VISIBLE;
  n.exStyle = exStyle;
  n.text = std::string(text);
  n.id = int(id);
  if (child) {
    n.parent = parentH;
    tree.Find(parentH)->children.push_back(h);
  } else {
    n.owner = tree.TopLevelOf(parentH);
    n.top = std::make_unique<TopLevelData>();
    n.top->canvas = CanvasFor(rect);
    tree.AddTopLevel(h);
    if (Backend* b = GetBackend()) b->CreateNative({h, n.owner, rect, style, exStyle, n.text});
  }
  self->m_hWnd = h;
  WindowTreeAccess::PreSubclassWindow(self);
  LRESULT created = ::SendMessage(h, WM_CREATE, 0, 0);
  if (created == -1 || !tree.Find(h)) {
    if (tree.Find(h)) DestroyWindowTree(h, false);
    self->m_hWnd = nullptr;
    return false;
  }
  WindowNode* node = tree.Find(h);
  if (!child && !node->text.empty()) RebindEndpoint(*node);
  if (style & WS_VISIBLE) self->ShowWindow(child ? SW_SHOWNA : SW_SHOW);
  return true;
}

void DestroyWindowTree(HWND h, bool notifyObject) {
  WindowTree& tree = WindowTree::Get();
  WindowNode* n = tree.Find(h);
  if (!n || n->destroying) return;
  n->destroying = true;
  // Children (and windows owned by a top-level one) go first; each is
  // destroyed through its own object so it may delete itself.
  for (int pass = 0; pass < 2; ++pass) {
    n = tree.Find(h);
    std::vector<HWND> first = n->children;
    if (n->IsTopLevel()) {
      for (HWND w : tree.ZOrder()) {
        WindowNode* wn = tree.Find(w);
        if (wn && wn->owner == h) first.push_back(w);
      }
    }
    for (HWND c : first) {
      if (CWnd* cw = tree.Window(c)) cw->DestroyWindow();
    }
    if (pass == 0) {
      FocusManager::Get().WindowGone(h, true);
      InputRouter::Get().WindowGone(h);
      TimerTable::Get().KillAll(h);
      ::SendMessage(h, WM_DESTROY, 0, 0);
    }
  }
  n = tree.Find(h);
  CWnd* w = n->wnd;
  if (n->IsTopLevel()) {
    n->top->endpoint.reset();
    tree.RemoveTopLevel(h);
    if (Backend* b = GetBackend()) b->DestroyNative(h);
    // A loop blocked in GetMessage looks again: a modal run may be over.
    MessageLoop::Get().RequestLook();
  } else if (WindowNode* p = tree.Find(n->parent)) {
    if (n->Visible()) WindowPainter::Get().Invalidate(n->parent, &n->rect);
    std::erase(p->children, h);
  }
  TimerTable::Get().KillAll(h);
  tree.Remove(h);
  if (w) {
    // The application's main window going ends the application's loop.
    if (CWinApp* app = CWinApp::Current(); app && app->m_pMainWnd == w) {
      app->m_pMainWnd = nullptr;
      PostQuitMessage(0);
    }
    w->m_hWnd = nullptr;
    if (notifyObject) WindowTreeAccess::PostNcDestroy(w);
  }
}

}  // namespace platform
