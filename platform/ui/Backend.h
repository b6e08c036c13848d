#pragma once
// What the window tree asks of a backend (headless for tests, SDL2 for real
// windows). Only top-level windows have a native counterpart; the tree draws
// each one into its own off-screen Bitmap and hands it over with Present().
// All coordinates are screen pixels of the layer; on a high-density screen
// the backend maps them to the display's pixels at its Scale(), and the
// window bitmaps it is handed have device pixels. Every call but Wake()
// comes from the user-interface thread.
//
// Input comes back as BackendEvent values: the tree asks PollEvent() until
// it returns false and turns each event into window messages itself (hit
// testing, capture, focus, dragging). The backend never calls into windows.

#include <optional>
#include <span>
#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/PixelScale.h"
#include "platform/gfx/Region.h"
#include "platform/ui/Messages.h"

namespace platform {

enum class MouseButton { Left, Right, Middle };

struct BackendEvent {
  enum class Type {
    MouseMove,   // screen
    MouseDown,   // screen, button, clickCount (2: the second press of a double click)
    MouseUp,     // screen, button
    MouseWheel,  // screen, wheelDelta (multiples of WHEEL_DELTA, positive away from the user)
    KeyDown,     // vk, scanCode, extended, repeat (the key was already down)
    KeyUp,       // vk, scanCode, extended
    Text,        // text: UTF-8 typed characters (one WM_CHAR per character)
    Activate,    // window: a native window got the input focus of the desktop
    Deactivate,  // window: it lost it (the program may have no active window now)
    Close,       // window: the user asked the desktop to close it
    Minimized,   // window: the desktop minimised it (task bar)
    Restored,    // window: the desktop restored it
    Moved,       // window, screen: the desktop put it elsewhere (top-left corner)
  };
  Type type = Type::MouseMove;
  HWND window = nullptr;
  Point screen;
  MouseButton button = MouseButton::Left;
  int clickCount = 1;
  int wheelDelta = 0;
  UINT vk = 0;
  UINT scanCode = 0;
  bool extended = false;
  bool repeat = false;
  std::string text;
  // MouseMove: the buttons (MK_LBUTTON, MK_RBUTTON, MK_MBUTTON) the display
  // says are held; none when it does not say. One held that was pressed
  // outside the program's windows makes the move part of another window's
  // drag.
  std::optional<UINT> heldButtons;
};

// How a native window is created.
struct NativeWindowParams {
  HWND window = nullptr;
  HWND owner = nullptr;  // top-level owner, or null
  Rect screenRect;
  DWORD style = 0;
  DWORD exStyle = 0;
  std::string title;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // ---- native windows ------------------------------------------------------
  // Created hidden; Show() makes it appear.
  virtual void CreateNative(const NativeWindowParams& params) = 0;
  virtual void DestroyNative(HWND window) = 0;
  virtual void ShowNative(HWND window, bool show, bool activate) = 0;
  virtual void MoveNative(HWND window, const Rect& screenRect) = 0;
  virtual void MinimizeNative(HWND window) = 0;
  virtual void RestoreNative(HWND window) = 0;
  // Brings the window to the top of the desktop and gives it the input focus.
  virtual void ActivateNative(HWND window) = 0;
  virtual void SetNativeTitle(HWND window, const std::string& title) = 0;
  // Shape in window coordinates; null: the whole rectangle.
  virtual void SetNativeShape(HWND window, const Region* shape) = 0;
  // The picture the desktop shows for the window (task bar, window list,
  // switcher); premultiplied like every Bitmap.
  virtual void SetNativeIcon(HWND window, const Bitmap& picture) = 0;
  // The window's pixels changed inside `dirty` (device pixels of the
  // bitmap); the bitmap has the window's size at Scale() and stays owned by
  // the tree.
  virtual void Present(HWND window, const Bitmap& pixels, const Rect& dirty) = 0;
  // What was presented goes to the screen now rather than at the next look
  // for input (before the program blocks on something slow).
  virtual void ShowPresentedNow() {}
  // The tree holds the mouse capture: keep reporting mouse moves and button
  // releases even outside every native window.
  virtual void SetMouseCapture(bool captured) = 0;

  // ---- the desktop ---------------------------------------------------------
  // Device pixels per layer pixel; fixed for the backend's life.
  virtual PixelScale Scale() const { return {}; }
  // The usable screen area (without task bars).
  virtual Rect WorkArea() = 0;

  // ---- input -------------------------------------------------------------
  // Takes the next pending input event; false when none is pending.
  virtual bool PollEvent(BackendEvent& out) = 0;
  // Blocks until an event is pending, Wake() was called, one of `fds` is
  // readable, or `timeoutMs` milliseconds passed (-1: no limit; 0: just look).
  // A loop calls this only when it has nothing else to do.
  virtual void Wait(int timeoutMs, std::span<const int> fds) = 0;
  // Ends a Wait() early. Safe from any thread (PostMessage calls it).
  virtual void Wake() = 0;
};

}  // namespace platform
