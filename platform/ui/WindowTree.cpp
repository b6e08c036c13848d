#include "platform/ui/WindowTree.h"

#include "platform/ui/Wnd.h"

#include <algorithm>
#include <atomic>

namespace platform {

namespace {

// handle = generation << 32 | (slot index + 1); never 0 or 1 (HWND_BOTTOM).
HWND MakeHandle(std::uint32_t index, std::uint32_t generation) {
  return reinterpret_cast<HWND>((std::uintptr_t(generation) << 32) | (std::uintptr_t(index) + 1));
}

// Generations are counted for the whole process, not per tree: a handle
// kept from a window of an earlier window system never names a window of a
// later one.
std::uint32_t NextGeneration() {
  static std::atomic<std::uint32_t> last{0};
  std::uint32_t g = ++last;
  while (g == 0) g = ++last;
  return g;
}

bool SplitHandle(HWND h, std::uint32_t& index, std::uint32_t& generation) {
  auto v = reinterpret_cast<std::uintptr_t>(h);
  if ((v & 0xFFFFFFFFu) == 0) return false;
  index = std::uint32_t(v & 0xFFFFFFFFu) - 1;
  generation = std::uint32_t(v >> 32);
  return true;
}

}  // namespace


WindowNode& WindowTree::Add(CWnd* wnd) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = std::uint32_t(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.generation = NextGeneration();
  slot.node = std::make_unique<WindowNode>();
  slot.node->wnd = wnd;
  slot.node->handle = MakeHandle(index, slot.generation);
  return *slot.node;
}

void WindowTree::Remove(HWND h) {
  std::uint32_t index, generation;
  if (!Find(h) || !SplitHandle(h, index, generation)) return;
  Slot& slot = slots_[index];
  slot.node.reset();
  free_.push_back(index);
}

WindowNode* WindowTree::Find(HWND h) {
  std::uint32_t index, generation;
  if (!SplitHandle(h, index, generation) || index >= slots_.size()) return nullptr;
  Slot& slot = slots_[index];
  if (slot.generation != generation || !slot.node) return nullptr;
  return slot.node.get();
}

CWnd* WindowTree::Window(HWND h) {
  WindowNode* n = Find(h);
  return n ? n->wnd : nullptr;
}

void WindowTree::AddTopLevel(HWND h) {
  zorder_.insert(zorder_.begin(), h);
  Raise(h);
}

void WindowTree::RemoveTopLevel(HWND h) { std::erase(zorder_, h); }

void WindowTree::Raise(HWND h) {
  WindowNode* n = Find(h);
  if (!n || !n->IsTopLevel()) return;
  // Collect h and every window owned by it (directly or not), keeping their
  // relative order, and put the group on top: owned windows stay above
  // their owner. Topmost windows stay above everything else.
  std::vector<HWND> group;
  std::vector<HWND> rest;
  for (HWND w : zorder_) {
    bool owned = false;
    for (HWND o = w; o; ) {
      if (o == h) { owned = true; break; }
      WindowNode* on = Find(o);
      o = on ? on->owner : nullptr;
    }
    (owned ? group : rest).push_back(w);
  }
  // Within the group, h itself goes below its owned windows.
  std::stable_partition(group.begin(), group.end(), [h](HWND w) { return w != h; });
  zorder_ = std::move(group);
  zorder_.insert(zorder_.end(), rest.begin(), rest.end());
  std::stable_partition(zorder_.begin(), zorder_.end(), [this](HWND w) {
    WindowNode* wn = Find(w);
    return wn && (wn->exStyle & WS_EX_TOPMOST);
  });
}

HWND WindowTree::TopLevelOf(HWND h) {
  WindowNode* n = Find(h);
  while (n && !n->IsTopLevel()) n = Find(n->parent);
  return n ? n->handle : nullptr;
}

bool WindowTree::IsSelfOrDescendant(HWND h, HWND ancestor) {
  if (!ancestor) return false;
  for (WindowNode* n = Find(h); n; n = n->IsTopLevel() ? nullptr : Find(n->parent)) {
    if (n->handle == ancestor) return true;
  }
  return false;
}

Point WindowTree::ScreenOrigin(HWND h) {
  Point p;
  for (WindowNode* n = Find(h); n; n = n->IsTopLevel() ? nullptr : Find(n->parent)) {
    p.x += n->rect.left;
    p.y += n->rect.top;
  }
  return p;
}

Rect WindowTree::RectInTopLevel(HWND h) {
  WindowNode* n = Find(h);
  if (!n) return {};
  if (n->IsTopLevel()) return {0, 0, n->rect.Width(), n->rect.Height()};
  Point o = ScreenOrigin(h);
  Point t = ScreenOrigin(TopLevelOf(h));
  return Rect::FromXYWH(o.x - t.x, o.y - t.y, n->rect.Width(), n->rect.Height());
}

bool WindowTree::IsVisibleChain(HWND h) {
  WindowNode* n = Find(h);
  if (!n) return false;
  for (; n; n = n->IsTopLevel() ? nullptr : Find(n->parent)) {
    if (!n->Visible()) return false;
  }
  return true;
}

HWND WindowTree::HitTest(Point screen, bool forInput) {
  for (HWND t : zorder_) {
    WindowNode* n = Find(t);
    if (!n || !n->Visible() || n->minimized || !n->rect.Contains(screen)) continue;
    Point local{screen.x - n->rect.left, screen.y - n->rect.top};
    if (n->top->shape && !n->top->shape->Contains(local)) continue;
    if (forInput && !n->Enabled()) return nullptr;
    return HitChild(t, local, screen, forInput);
  }
  return nullptr;
}

HWND WindowTree::HitChild(HWND h, Point local, Point screen, bool forInput) {
  WindowNode* n = Find(h);
  for (auto it = n->children.rbegin(); it != n->children.rend(); ++it) {
    WindowNode* c = Find(*it);
    if (!c || !c->Visible() || !c->rect.Contains(local)) continue;
    if (forInput && !c->Enabled()) continue;
    // A child that answers "transparent" (a label that does not notify)
    // lets the mouse through to what lies beneath it.
    const HWND child = *it;
    const Point inner{local.x - c->rect.left, local.y - c->rect.top};
    if (::SendMessage(child, WM_NCHITTEST, 0, PointToLParam(screen)) == HTTRANSPARENT) {
      if (!(n = Find(h))) return nullptr;
      continue;
    }
    if (!Find(child)) return nullptr;
    return HitChild(child, inner, screen, forInput);
  }
  return h;
}

}  // namespace platform
