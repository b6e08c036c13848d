#pragma once
// Who gets input: the mouse capture, the keyboard focus and the active
// top-level window, with the messages that tell windows about changes
// (WM_CAPTURECHANGED, WM_KILLFOCUS/WM_SETFOCUS, WM_ACTIVATE).
//
// "The program has an active window" means Active() is not null; it is
// null after the desktop took activation away (Deactivate from the backend).

#include "platform/ui/Messages.h"

namespace platform {

class FocusManager {
 public:
  static FocusManager& Get();

  HWND Capture() const { return capture_; }
  HWND SetCapture(HWND h);
  bool ReleaseCapture();

  HWND Focus() const { return focus_; }
  // Activates h's top-level window first when it is not active.
  HWND SetFocus(HWND h);

  HWND Active() const { return active_; }
  // `state` is WA_ACTIVE or WA_CLICKACTIVE; `fromDesktop`: the backend
  // reported it, so it is not asked to activate the native window again.
  HWND SetActive(HWND h, UINT state, bool fromDesktop);
  // The desktop took activation from h.
  void Deactivate(HWND h);

  // A window is going away (or hidden): drops it from focus (and, when
  // destroyed, from the capture) and passes activation on to its owner or
  // the next visible top-level window.
  void WindowGone(HWND h, bool destroyed);

 private:
  friend class WindowSystem;  // owns the one of the process
  FocusManager() = default;
  HWND NextActiveAfter(HWND h);

  HWND capture_ = nullptr;
  HWND focus_ = nullptr;
  HWND active_ = nullptr;
};

}  // namespace platform
