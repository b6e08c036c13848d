#include "platform/ui/WindowPainter.h"

#include "platform/gfx/Canvas.h"
#include "platform/ui/Backend.h"
#include "platform/ui/WindowTree.h"
#include "platform/ui/Wnd.h"

namespace platform {


void WindowPainter::Invalidate(HWND h, const Rect* r) {
  WindowTree& tree = WindowTree::Get();
  // A window that is not shown (itself or an ancestor hidden) shows no
  // pixel; showing it invalidates it whole.
  if (!tree.IsVisibleChain(h)) return;
  WindowNode* top = tree.Find(tree.TopLevelOf(h));
  if (!top) return;
  Rect inTop = tree.RectInTopLevel(h);
  Rect area = r ? r->Offset(inTop.left, inTop.top).Intersect(inTop) : inTop;
  area = area.Intersect({0, 0, top->rect.Width(), top->rect.Height()});
  top->top->dirty.Add(area);
}

bool WindowPainter::AnyDirty() {
  WindowTree& tree = WindowTree::Get();
  for (HWND t : tree.ZOrder()) {
    WindowNode* n = tree.Find(t);
    if (n && n->Visible() && !n->top->dirty.IsEmpty()) return true;
  }
  return false;
}

bool WindowPainter::PaintDirty() {
  WindowTree& tree = WindowTree::Get();
  bool painted = false;
  std::vector<HWND> tops = tree.ZOrder();
  for (HWND t : tops) {
    WindowNode* n = tree.Find(t);
    if (n && n->Visible() && !n->top->dirty.IsEmpty()) {
      PaintTopLevel(t);
      painted = true;
    }
  }
  return painted;
}

void WindowPainter::PaintNow(HWND h) {
  WindowTree& tree = WindowTree::Get();
  HWND t = tree.TopLevelOf(h);
  WindowNode* n = tree.Find(t);
  if (n && n->Visible() && !n->top->dirty.IsEmpty()) PaintTopLevel(t);
}

// Each dirty rectangle is composed on its own, clipped to it, so only the
// windows that intersect it are drawn. A pass paints its rectangle from
// the bottom up, so rectangles that overlap give the same pixels twice.
void WindowPainter::PaintTopLevel(HWND top) {
  WindowTree& tree = WindowTree::Get();
  WindowNode* n = tree.Find(top);
  const std::vector<Rect> dirty = n->top->dirty.Rects();
  n->top->dirty.Clear();  // painting handlers may mark it again
  Backend* backend = GetBackend();
  const PixelScale scale = backend ? backend->Scale() : PixelScale{};
  for (const Rect& area : dirty) {
    {
      Canvas canvas(n->top->canvas, scale);
      canvas.ClipRect(area);
      PaintWindow(canvas, top);
    }
    // A handler may have destroyed the window.
    if ((n = tree.Find(top)) == nullptr) return;
  }
  if (backend)
    for (const Rect& area : dirty) backend->Present(top, n->top->canvas, scale.ToDevice(area));
}

void WindowPainter::PaintWindow(Canvas& canvas, HWND h) {
  WindowTree& tree = WindowTree::Get();
  WindowNode* n = tree.Find(h);
  if (!n) return;
  Canvas::SaveGuard guard(canvas);
  canvas.ClipRect({0, 0, n->rect.Width(), n->rect.Height()});
  if (canvas.ClipBounds().IsEmpty()) return;
  ::SendMessage(h, WM_ERASEBKGND, reinterpret_cast<WPARAM>(&canvas), 0);
  ::SendMessage(h, WM_PAINT, reinterpret_cast<WPARAM>(&canvas), 0);
  if (!(n = tree.Find(h))) return;
  std::vector<HWND> children = n->children;
  for (HWND c : children) {
    WindowNode* cn = tree.Find(c);
    if (!cn || !cn->Visible()) continue;
    if (cn->rect.Intersect(canvas.ClipBounds()).IsEmpty()) continue;
    Canvas::SaveGuard childGuard(canvas);
    canvas.Translate(cn->rect.left, cn->rect.top);
    PaintWindow(canvas, c);
  }
}

}  // namespace platform
