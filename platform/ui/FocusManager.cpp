#include "platform/ui/FocusManager.h"

#include "platform/ui/Backend.h"
#include "platform/ui/WindowTree.h"
#include "platform/ui/Wnd.h"

namespace platform {


HWND FocusManager::SetCapture(HWND h) {
  HWND old = capture_;
  if (!WindowTree::Get().Find(h)) return old;
  capture_ = h;
  if (Backend* b = GetBackend()) b->SetMouseCapture(true);
  if (old && old != h) ::SendMessage(old, WM_CAPTURECHANGED, 0, HandleToLParam(h));
  return old;
}

bool FocusManager::ReleaseCapture() {
  HWND old = capture_;
  capture_ = nullptr;
  if (!old) return true;
  if (Backend* b = GetBackend()) b->SetMouseCapture(false);
  ::SendMessage(old, WM_CAPTURECHANGED, 0, 0);
  return true;
}

HWND FocusManager::SetFocus(HWND h) {
  WindowTree& tree = WindowTree::Get();
  HWND old = focus_;
  if (h && !tree.Find(h)) return old;
  if (h) {
    HWND top = tree.TopLevelOf(h);
    if (top != active_) SetActive(top, WA_ACTIVE, false);
  }
  if (focus_ == h) return old;
  old = focus_;
  focus_ = h;
  if (old && tree.Find(old)) ::SendMessage(old, WM_KILLFOCUS, HandleToWParam(h), 0);
  if (h && focus_ == h && tree.Find(h)) {
    if (WindowNode* top = tree.Find(tree.TopLevelOf(h))) top->top->lastFocus = h;
    ::SendMessage(h, WM_SETFOCUS, HandleToWParam(old), 0);
  }
  return old;
}

HWND FocusManager::SetActive(HWND h, UINT state, bool fromDesktop) {
  WindowTree& tree = WindowTree::Get();
  HWND old = active_;
  WindowNode* n = tree.Find(h);
  if (!n || !n->IsTopLevel()) return old;
  tree.Raise(h);
  if (!fromDesktop) {
    if (Backend* b = GetBackend()) b->ActivateNative(h);
  }
  if (old == h) return old;
  active_ = h;
  if (WindowNode* on = tree.Find(old)) {
    ::SendMessage(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, on->minimized), HandleToLParam(h));
  }
  if (active_ != h || !(n = tree.Find(h))) return old;
  ::SendMessage(h, WM_ACTIVATE, MAKEWPARAM(state, n->minimized), HandleToLParam(old));
  // Give the keyboard focus to the window's last focused descendant, or to
  // the window itself, unless the activation handler put it inside already.
  if (active_ == h && !tree.IsSelfOrDescendant(focus_, h)) {
    n = tree.Find(h);
    HWND want = n ? n->top->lastFocus : nullptr;
    SetFocus(tree.IsSelfOrDescendant(want, h) ? want : h);
  }
  return old;
}

void FocusManager::Deactivate(HWND h) {
  if (!h || active_ != h) return;
  WindowTree& tree = WindowTree::Get();
  if (WindowNode* n = tree.Find(h)) {
    if (tree.IsSelfOrDescendant(focus_, h)) n->top->lastFocus = focus_;
  }
  active_ = nullptr;
  HWND oldFocus = focus_;
  focus_ = nullptr;
  if (oldFocus && tree.Find(oldFocus)) ::SendMessage(oldFocus, WM_KILLFOCUS, 0, 0);
  if (WindowNode* n = tree.Find(h)) {
    ::SendMessage(h, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, n->minimized), 0);
  }
}

void FocusManager::WindowGone(HWND h, bool destroyed) {
  WindowTree& tree = WindowTree::Get();
  // A hidden window keeps the capture (as it would anywhere); a destroyed
  // one cannot.
  if (destroyed && tree.IsSelfOrDescendant(capture_, h)) {
    capture_ = nullptr;
    if (Backend* b = GetBackend()) b->SetMouseCapture(false);
  }
  if (tree.IsSelfOrDescendant(focus_, h)) {
    HWND old = focus_;
    focus_ = nullptr;
    if (!destroyed) ::SendMessage(old, WM_KILLFOCUS, 0, 0);
  }
  if (active_ == h) {
    HWND next = NextActiveAfter(h);
    active_ = nullptr;
    if (!destroyed) {
      if (WindowNode* n = tree.Find(h)) {
        ::SendMessage(h, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, n->minimized), HandleToLParam(next));
      }
    }
    if (next) SetActive(next, WA_ACTIVE, false);
  }
}

HWND FocusManager::NextActiveAfter(HWND h) {
  WindowTree& tree = WindowTree::Get();
  auto usable = [&](HWND w) {
    WindowNode* n = tree.Find(w);
    return n && w != h && !n->destroying && n->Visible() && n->Enabled() && !n->minimized;
  };
  if (WindowNode* n = tree.Find(h)) {
    if (usable(n->owner)) return n->owner;
  }
  for (HWND w : tree.ZOrder()) {
    if (usable(w)) return w;
  }
  return nullptr;
}

}  // namespace platform
