#pragma once
// Driving the window layer in tests, without a display.
//
// Construct one Headless per test: it owns the window system the test's
// windows live in (a fresh one: no window, message, timer, focus or key
// state of an earlier test), on the headless backend, and installs the
// virtual clock (TickCount() starts at 1000 and moves only with Advance or
// RunFor); when it goes, every window left is destroyed and the clock
// removed.
//
// Input is injected at screen points and reaches windows when the loop
// runs: call Pump() to run until idle (queue empty, nothing to paint, no
// timer due).
//
//   platform::Headless h;
//   MyWindow w;  w.CreateEx(0, "", WS_POPUP | WS_VISIBLE, Rect{100, 100, 300, 200}, nullptr);
//   h.Click({150, 120});
//   h.Pump();                       // w got WM_LBUTTONDOWN/UP, and was painted
//   EXPECT_EQ(h.Pixel(w.m_hWnd, 5, 5), ...);
//
// Modal loops block inside the code under test, so what the user does while
// a dialog runs is queued beforehand with Then(): each step runs when a loop
// waits for input (after the dialog was created, shown and painted), and
// the loop goes on with whatever input the step injected.
//
//   h.Then([&] { h.Click(OkButtonCentre()); });   // runs inside DoModal
//   h.Click(openButton);  h.Pump();               // the click opens the dialog,
//                                                 // the step closes it
//
// A step may itself call Pump() or RunFor() to let what it injected take
// effect and check the result before acting again; a whole session inside
// a program's modal main window can be one step:
//
//   h.Then([&] {
//     h.Click(pageButton);  h.Pump();  EXPECT_...;
//     h.RunFor(100);                   // timers of the running window fire
//     h.RequestClose(FindWindow("..."));
//   });
//   app.Execute();
//
// A blocking loop with no step left waits for real wake-ups (another
// thread's PostMessage, an endpoint datagram) for up to five seconds and
// then aborts with a message, since the test forgot a step.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/Wnd.h"

namespace platform {

class Headless {
 public:
  Headless();
  ~Headless();
  Headless(const Headless&) = delete;
  Headless& operator=(const Headless&) = delete;

  HeadlessBackend& Backend() { return backend_; }

  // ---- mouse (screen coordinates) -----------------------------------------
  void MoveMouse(Point p);
  void Press(Point p, MouseButton b = MouseButton::Left);
  void Release(Point p, MouseButton b = MouseButton::Left);
  // Move, press, release.
  void Click(Point p, MouseButton b = MouseButton::Left);
  // Two clicks, the second press reported as a double click.
  void DoubleClick(Point p, MouseButton b = MouseButton::Left);
  // delta in WHEEL_DELTA units (positive: away from the user).
  void Wheel(Point p, int delta);

  // ---- keyboard -------------------------------------------------------------
  struct KeyOptions {
    int scanCode = -1;     // -1: the US layout's scan code of the key
    int extended = -1;     // -1: the US layout's extended flag
    bool repeat = false;   // auto-repeat: the key was already down
    bool typeText = true;  // also type the key's character (no Ctrl or Alt held)
  };
  void KeyDown(UINT vk, KeyOptions o);
  void KeyDown(UINT vk) { KeyDown(vk, KeyOptions{}); }
  void KeyUp(UINT vk, KeyOptions o);
  void KeyUp(UINT vk) { KeyUp(vk, KeyOptions{}); }
  // Down and up.
  void KeyPress(UINT vk) {
    KeyDown(vk);
    KeyUp(vk);
  }
  // Keys (with Shift where needed) for each character of the US layout;
  // other characters arrive as text only.
  void TypeText(std::string_view utf8);

  // ---- the desktop ----------------------------------------------------------
  // The desktop gives activation to a window / takes it from the program.
  void ActivateFromDesktop(HWND h);
  void DeactivateFromDesktop();
  // The user asks the desktop to close a window.
  void RequestClose(HWND h);
  // The desktop restores a minimised window (a task bar click).
  void RestoreFromDesktop(HWND h) { backend_.RestoreFromDesktop(h); }
  // A desktop without a window manager never minimises a window.
  void SetDesktopMinimises(bool minimises) { backend_.SetDesktopMinimises(minimises); }
  void SetWorkArea(const Rect& r) { backend_.SetWorkArea(r); }

  // ---- time and the loop ----------------------------------------------------
  std::uint64_t Now() const { return backend_.Milliseconds(); }
  // Moves the clock without running the loop.
  void Advance(std::uint64_t ms) { backend_.Advance(ms); }
  // Runs the loop until idle.
  void Pump();
  // Runs the clock forward by ms, stopping at each timer due on the way to
  // pump, so every timer fires as often as its period allows.
  void RunFor(std::uint64_t ms);
  // Steps for blocking loops (see above).
  void Then(std::function<void()> step) { backend_.Then(std::move(step)); }
  size_t PendingSteps() const { return backend_.PendingSteps(); }
  // Whether Pump() took a WM_QUIT (it stops there), and its code.
  bool QuitReceived() const { return quit_; }
  int QuitCode() const { return quitCode_; }

  // ---- windows --------------------------------------------------------------
  // Visible top-level windows, topmost first.
  std::vector<HWND> VisibleTopLevels() const;
  // The pixels last presented for a top-level window (premultiplied Argb);
  // empty for unknown windows.
  const Bitmap& Pixels(HWND h) const;
  Argb Pixel(HWND h, int x, int y) const { return Pixels(h).GetPixel(x, y); }
  bool SavePng(HWND h, const std::string& path) const;
  const HeadlessNative* Native(HWND h) const { return backend_.Native(h); }

 private:
  void Mouse(BackendEvent::Type type, Point p, MouseButton b, int clicks = 1, int wheel = 0);
  void Key(bool down, UINT vk, const KeyOptions& o);

  HeadlessBackend backend_;
  // The test's own window state, fresh for each Headless.
  WindowSystem windows_{&backend_};
  bool shift_ = false;
  bool ctrl_ = false;
  bool alt_ = false;
  bool quit_ = false;
  int quitCode_ = 0;
};

}  // namespace platform
