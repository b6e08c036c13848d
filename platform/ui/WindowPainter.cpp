#include "platform/ui/WindowPainter.h"

#include "platform/gfx/Canvas.h"
#include "platform/ui/Backend.h"
#include "platform/ui/WindowTree.h"
#include "platform/ui/Wnd.h"

namespace platform {

WindowPainter& WindowPainter::Get() {
  static WindowPainter painter;
  return painter;
}

void WindowPainter::Invalidate(HWND h, const Rect* r) {
  WindowTree& tree = WindowTree::Get();
  WindowNode* n = tree.Find(h);
  if (!n) return;
  WindowNode* top = tree.Find(tree.TopLevelOf(h));
  if (!top) return;
  Rect inTop = tree.RectInTopLevel(h);
  Rect area = r ? r->Offset(inTop.left, inTop.top).Intersect(inTop) : inTop;
  area = area.Intersect({0, 0, top->rect.Width(), top->rect.Height()});
  top->top->dirty = top->top->dirty.Union(area);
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

void WindowPainter::PaintTopLevel(HWND top) {
  WindowTree& tree = WindowTree::Get();
  WindowNode* n = tree.Find(top);
  Rect dirty = n->top->dirty;
  n->top->dirty = {};  // painting handlers may mark it again
  Bitmap& pixels = n->top->canvas;
  {
    Canvas canvas(pixels);
    canvas.ClipRect(dirty);
    PaintWindow(canvas, top);
  }
  if ((n = tree.Find(top)) != nullptr) {
    if (Backend* b = GetBackend()) b->Present(top, n->top->canvas, dirty);
  }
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
