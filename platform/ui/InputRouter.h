#pragma once
// Turns backend input into window messages: the one place that decides
// which window a mouse or key event is for. Mouse messages go to the
// capture window, else to the window under the pointer (a disabled child
// passes them to its parent; a disabled top-level window gets none); key
// and character messages go to the focus window, else the active window.
// Messages are posted, so PreTranslateMessage sees input too.
//
// Also kept here: the cursor position, the up/down state of keys and mouse
// buttons (a mouse button only from presses in the program's windows: moves
// of a drag that began elsewhere reach no window), mouse-leave tracking, and the move of a window dragged by its
// caption (WM_NCLBUTTONDOWN with HTCAPTION), which follows the mouse until
// the left button is released.

#include <array>
#include <vector>

#include "platform/ui/Backend.h"
#include "platform/ui/Messages.h"

namespace platform {

class InputRouter {
 public:
  static InputRouter& Get();

  void Handle(const BackendEvent& e);

  Point Cursor() const { return cursor_; }
  // GetKeyState form: bit 15 down, bit 0 toggled.
  short KeyState(int vk) const;
  // MK_* flags of the current button and modifier state.
  UINT MouseFlags() const;

  // One WM_MOUSELEAVE to h when the pointer is no longer over it.
  void TrackLeave(HWND h);
  void CancelLeave(HWND h);

  // Starts moving top-level window h with the mouse while the left button
  // is held; false when it is not held.
  bool BeginDrag(HWND h);
  bool Dragging() const { return drag_.window != nullptr; }

  // Forgets a window that goes away.
  void WindowGone(HWND h);

 private:
  friend class WindowSystem;  // owns the one of the process
  InputRouter() = default;
  void Mouse(const BackendEvent& e);
  void Key(const BackendEvent& e, bool down);
  void Text(const BackendEvent& e);
  // Minimised, restored or moved by the desktop itself.
  void DesktopChanged(const BackendEvent& e);
  void SetKey(UINT vk, bool down);
  bool IsDown(UINT vk) const { return vk < 256 && (keys_[vk] & 0x80); }
  void CheckLeave();
  HWND KeyTarget() const;
  // The display says a button is held that no press in the program's
  // windows put down.
  bool HeldOutside(const BackendEvent& e) const;

  Point cursor_;
  std::array<unsigned char, 256> keys_{};  // 0x80 down, 0x01 toggled
  std::vector<HWND> leaveTracked_;
  LPARAM lastKeyData_ = 1;
  struct Drag {
    HWND window = nullptr;
    Point startCursor;
    Point startPos;
  } drag_;
};

}  // namespace platform
