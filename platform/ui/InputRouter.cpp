#include "platform/ui/InputRouter.h"

#include <algorithm>

#include "platform/ui/FocusManager.h"
#include "platform/ui/WindowTree.h"
#include "platform/ui/Wnd.h"

namespace platform {

namespace {

UINT ButtonKey(MouseButton b) {
  switch (b) {
    case MouseButton::Left: return VK_LBUTTON;
    case MouseButton::Right: return VK_RBUTTON;
    case MouseButton::Middle: return VK_MBUTTON;
  }
  return VK_LBUTTON;
}

// Message per button: down, up, double click.
struct ButtonMessages {
  UINT down, up, dblclk;
};
ButtonMessages MessagesOf(MouseButton b) {
  switch (b) {
    case MouseButton::Left: return {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
    case MouseButton::Right: return {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK};
    case MouseButton::Middle: return {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK};
  }
  return {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
}

// Messages carry the generic modifier keys; the left/right keys are kept in
// the key state beside them.
struct SideKey {
  UINT side;
  UINT generic;
};
constexpr SideKey kSideKeys[] = {
    {VK_LSHIFT, VK_SHIFT},   {VK_RSHIFT, VK_SHIFT}, {VK_LCONTROL, VK_CONTROL},
    {VK_RCONTROL, VK_CONTROL}, {VK_LMENU, VK_MENU}, {VK_RMENU, VK_MENU},
};

// The left/right key of a generic modifier, from the scan code (right
// shift is 0x36) or the extended bit (right Ctrl and Alt).
UINT SideOf(UINT generic, UINT scan, bool extended) {
  if (generic == VK_SHIFT) return scan == 0x36 ? VK_RSHIFT : VK_LSHIFT;
  if (generic == VK_CONTROL) return extended ? VK_RCONTROL : VK_LCONTROL;
  if (generic == VK_MENU) return extended ? VK_RMENU : VK_LMENU;
  return 0;
}

void AppendUtf8CodePoints(std::string_view s, std::vector<UINT>& out) {
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      ++i;  // not a valid lead byte: skipped
      continue;
    }
    UINT cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    i += ok ? len : 1;
    if (ok) out.push_back(cp);
  }
}

// The topmost visible, enabled window owned by `top`.
HWND EnabledOwnedBy(HWND top) {
  WindowTree& tree = WindowTree::Get();
  for (HWND w : tree.ZOrder()) {
    WindowNode* n = tree.Find(w);
    if (n && n->owner == top && n->Visible() && n->Enabled()) return w;
  }
  return nullptr;
}

}  // namespace


void InputRouter::Handle(const BackendEvent& e) {
  using T = BackendEvent::Type;
  FocusManager& fm = FocusManager::Get();
  switch (e.type) {
    case T::MouseMove:
    case T::MouseDown:
    case T::MouseUp:
    case T::MouseWheel: Mouse(e); break;
    case T::KeyDown: Key(e, true); break;
    case T::KeyUp: Key(e, false); break;
    case T::Text: Text(e); break;
    case T::Activate: {
      WindowTree& tree = WindowTree::Get();
      WindowNode* n = tree.Find(e.window);
      if (!n || !n->IsTopLevel()) break;
      if (n->Enabled()) {
        fm.SetActive(e.window, WA_ACTIVE, true);
      } else if (HWND modal = EnabledOwnedBy(e.window)) {
        // The desktop picked a window a modal dialog disabled: the dialog
        // comes up instead.
        fm.SetActive(modal, WA_ACTIVE, false);
      }
      break;
    }
    case T::Deactivate: fm.Deactivate(e.window); break;
    case T::Close: ::PostMessage(e.window, WM_CLOSE, 0, 0); break;
    case T::Minimized:
    case T::Restored:
    case T::Moved: DesktopChanged(e); break;
  }
}

short InputRouter::KeyState(int vk) const {
  if (vk < 0 || vk >= 256) return 0;
  unsigned char k = keys_[size_t(vk)];
  return short(((k & 0x80) ? 0x8000 : 0) | (k & 0x01));
}

UINT InputRouter::MouseFlags() const {
  UINT f = 0;
  if (IsDown(VK_LBUTTON)) f |= MK_LBUTTON;
  if (IsDown(VK_RBUTTON)) f |= MK_RBUTTON;
  if (IsDown(VK_MBUTTON)) f |= MK_MBUTTON;
  if (IsDown(VK_SHIFT)) f |= MK_SHIFT;
  if (IsDown(VK_CONTROL)) f |= MK_CONTROL;
  return f;
}

void InputRouter::SetKey(UINT vk, bool down) {
  if (vk >= 256) return;
  unsigned char& k = keys_[vk];
  if (down && !(k & 0x80)) k ^= 0x01;
  k = static_cast<unsigned char>(down ? (k | 0x80) : (k & ~0x80));
}

void InputRouter::TrackLeave(HWND h) {
  if (!WindowTree::Get().Find(h)) return;
  if (std::find(leaveTracked_.begin(), leaveTracked_.end(), h) == leaveTracked_.end()) {
    leaveTracked_.push_back(h);
  }
  CheckLeave();
}

void InputRouter::CancelLeave(HWND h) { std::erase(leaveTracked_, h); }

bool InputRouter::BeginDrag(HWND h) {
  WindowTree& tree = WindowTree::Get();
  HWND top = tree.TopLevelOf(h);
  WindowNode* n = tree.Find(top);
  if (!n || !IsDown(VK_LBUTTON)) return false;
  if (FocusManager::Get().Capture()) FocusManager::Get().ReleaseCapture();
  if (!(n = tree.Find(top))) return false;
  drag_ = {top, cursor_, n->rect.TopLeft()};
  return true;
}

void InputRouter::WindowGone(HWND h) {
  CancelLeave(h);
  if (drag_.window == h) drag_ = {};
}

void InputRouter::CheckLeave() {
  if (leaveTracked_.empty()) return;
  HWND under = WindowTree::Get().HitTest(cursor_, false);
  std::vector<HWND> left;
  for (HWND h : leaveTracked_) {
    if (h != under) left.push_back(h);
  }
  for (HWND h : left) {
    CancelLeave(h);
    ::PostMessage(h, WM_MOUSELEAVE, 0, 0);
  }
}

void InputRouter::Mouse(const BackendEvent& e) {
  using T = BackendEvent::Type;
  WindowTree& tree = WindowTree::Get();
  FocusManager& fm = FocusManager::Get();
  cursor_ = e.screen;
  if (e.type == T::MouseDown) SetKey(ButtonKey(e.button), true);
  if (e.type == T::MouseUp) SetKey(ButtonKey(e.button), false);

  if (drag_.window) {
    // The dragged window takes every mouse event until the left button is
    // released; the release itself is not delivered. The window follows
    // the release too, so it ends where the pointer did even when the
    // display reported no move for the last steps.
    CWnd* w = tree.Window(drag_.window);
    if (w && (e.type == T::MouseMove || e.type == T::MouseUp)) {
      WindowNode* n = tree.Find(drag_.window);
      w->MoveWindow(drag_.startPos.x + cursor_.x - drag_.startCursor.x,
                    drag_.startPos.y + cursor_.y - drag_.startCursor.y, n->rect.Width(),
                    n->rect.Height());
      w = tree.Window(drag_.window);
    }
    if (!w || !IsDown(VK_LBUTTON)) {
      drag_ = {};
      CheckLeave();
    }
    return;
  }

  if (e.type == T::MouseMove && !fm.Capture() && HeldOutside(e)) {
    // A drag that began outside the program's windows passes over them: as
    // on a desktop where the window it began on holds the mouse, they see
    // none of it (no hover look).
    CheckLeave();
    return;
  }

  HWND target = fm.Capture();
  if (!target) target = tree.HitTest(cursor_, true);
  if (e.type == T::MouseDown && !fm.Capture()) {
    if (target) {
      HWND top = tree.TopLevelOf(target);
      if (top != fm.Active()) fm.SetActive(top, WA_CLICKACTIVE, false);
    } else if (HWND blocked = tree.HitTest(cursor_, false)) {
      // A click on a window disabled by a modal dialog brings the dialog up.
      if (HWND modal = EnabledOwnedBy(tree.TopLevelOf(blocked))) {
        fm.SetActive(modal, WA_CLICKACTIVE, false);
      }
    }
    if (target && !tree.Find(target)) target = nullptr;
  }
  if (target) {
    Point o = tree.ScreenOrigin(target);
    LPARAM client = PointToLParam({cursor_.x - o.x, cursor_.y - o.y});
    UINT flags = MouseFlags();
    ButtonMessages m = MessagesOf(e.button);
    switch (e.type) {
      case T::MouseMove: ::PostMessage(target, WM_MOUSEMOVE, flags, client); break;
      case T::MouseDown:
        ::PostMessage(target, e.clickCount >= 2 ? m.dblclk : m.down, flags, client);
        break;
      case T::MouseUp: ::PostMessage(target, m.up, flags, client); break;
      case T::MouseWheel:
        ::PostMessage(target, WM_MOUSEWHEEL, MAKEWPARAM(flags, WORD(std::int16_t(e.wheelDelta))),
                      PointToLParam(cursor_));
        break;
      default: break;
    }
  }
  CheckLeave();
}

void InputRouter::DesktopChanged(const BackendEvent& e) {
  using T = BackendEvent::Type;
  WindowTree& tree = WindowTree::Get();
  WindowNode* n = tree.Find(e.window);
  if (!n || !n->IsTopLevel()) return;
  HWND h = e.window;
  if (e.type == T::Moved) {
    // Already where the desktop says: only the tree learns of it.
    Point old = n->rect.TopLeft();
    if (old == e.screen) return;
    n->rect = n->rect.Offset(e.screen.x - old.x, e.screen.y - old.y);
    ::SendMessage(h, WM_MOVE, 0, MAKELPARAM(unsigned(e.screen.x), unsigned(e.screen.y)));
    return;
  }
  bool minimized = e.type == T::Minimized;
  if (n->minimized == minimized) return;
  n->minimized = minimized;
  ::SendMessage(h, WM_SIZE, minimized ? SIZE_MINIMIZED : SIZE_RESTORED,
                minimized ? 0 : MAKELPARAM(unsigned(n->rect.Width()), unsigned(n->rect.Height())));
  if (CWnd* w = tree.Window(h); w && !minimized) w->Invalidate();
}

bool InputRouter::HeldOutside(const BackendEvent& e) const {
  constexpr UINT kButtons = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;
  return e.heldButtons && (*e.heldButtons & kButtons & ~MouseFlags()) != 0;
}

HWND InputRouter::KeyTarget() const {
  FocusManager& fm = FocusManager::Get();
  WindowTree& tree = WindowTree::Get();
  if (tree.Find(fm.Focus())) return fm.Focus();
  if (tree.Find(fm.Active())) return fm.Active();
  return nullptr;
}

void InputRouter::Key(const BackendEvent& e, bool down) {
  UINT vk = e.vk & 0xFF;
  UINT side = 0;
  for (const SideKey& s : kSideKeys) {
    if (s.side == vk) {
      side = vk;
      vk = s.generic;
    }
  }
  if (!side) side = SideOf(vk, e.scanCode, e.extended);
  bool wasDown = IsDown(vk);
  SetKey(vk, down);
  if (side) SetKey(side, down);

  bool alt = IsDown(VK_MENU);
  bool ctrl = IsDown(VK_CONTROL);
  // Alt held (without Ctrl, which makes it AltGr), the Alt key itself and
  // F10 come as system keys.
  bool sys = ((alt || vk == VK_MENU) && !ctrl) || vk == VK_F10;
  KeyData kd;
  kd.scanCode = e.scanCode;
  kd.extended = e.extended;
  kd.altDown = alt;
  kd.previousDown = down ? (e.repeat || wasDown) : true;
  kd.released = !down;
  LPARAM lp = PackKeyData(kd);
  if (down) lastKeyData_ = lp;
  HWND target = KeyTarget();
  if (!target) return;
  UINT msg = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
  ::PostMessage(target, msg, vk, lp);
}

void InputRouter::Text(const BackendEvent& e) {
  HWND target = KeyTarget();
  if (!target) return;
  std::vector<UINT> cps;
  AppendUtf8CodePoints(e.text, cps);
  bool sys = IsDown(VK_MENU) && !IsDown(VK_CONTROL);
  for (UINT cp : cps) ::PostMessage(target, sys ? WM_SYSCHAR : WM_CHAR, cp, lastKeyData_);
}

}  // namespace platform
