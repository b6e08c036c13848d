#pragma once
// The backend without a display: native windows are records (rectangle,
// shown, minimised, shape, title and the pixels last presented), input
// comes from Inject() (and from the desktop's answer to a minimise), and time from a virtual clock that also drives the
// layer's tick count. Tests use it through Headless (Headless.h).
//
// Wait() is where a blocked loop (GetMessage, a modal dialog) hands control
// to the test: it runs the next queued script step (Then()); with none
// queued it waits for real wake-ups (another thread's PostMessage, an
// endpoint datagram) for a few seconds and then calls the stuck handler,
// which by default reports and aborts, since the test forgot a step.

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/os/Clock.h"
#include "platform/ui/Backend.h"

namespace platform {

struct HeadlessNative {
  NativeWindowParams params;
  Rect rect;
  bool shown = false;
  bool minimized = false;
  std::optional<Region> shape;
  Bitmap icon;    // as last set
  Bitmap pixels;  // as last presented
  int presents = 0;
};

class HeadlessBackend : public Backend, public os::TickSource {
 public:
  HeadlessBackend();
  ~HeadlessBackend() override;

  // ---- Backend -------------------------------------------------------------
  void CreateNative(const NativeWindowParams& params) override;
  void DestroyNative(HWND window) override;
  void ShowNative(HWND window, bool show, bool activate) override;
  void MoveNative(HWND window, const Rect& screenRect) override;
  void MinimizeNative(HWND window) override;
  void RestoreNative(HWND window) override;
  void ActivateNative(HWND window) override;
  void SetNativeTitle(HWND window, const std::string& title) override;
  void SetNativeShape(HWND window, const Region* shape) override;
  void SetNativeIcon(HWND window, const Bitmap& picture) override;
  void Present(HWND window, const Bitmap& pixels, const Rect& dirty) override;
  void SetMouseCapture(bool captured) override { captured_ = captured; }
  Rect WorkArea() override { return workArea_; }
  PixelScale Scale() const override { return scale_; }
  bool PollEvent(BackendEvent& out) override;
  void Wait(int timeoutMs, std::span<const int> fds) override;
  void Wake() override;

  // ---- TickSource ----------------------------------------------------------
  std::uint64_t Milliseconds() const override { return now_.load(); }

  // ---- test side -----------------------------------------------------------
  void Inject(BackendEvent e);
  bool HasPendingInput() const;
  void Advance(std::uint64_t ms) { now_ += ms; }
  void SetWorkArea(const Rect& r) { workArea_ = r; }
  // Before any window is made: windows are then drawn at this factor.
  void SetScale(double factor) { scale_.factor = factor; }
  // Whether the desktop carries out a minimise the program asks for (and
  // reports it); without a window manager nothing happens.
  void SetDesktopMinimises(bool minimises) { desktopMinimises_ = minimises; }
  // The desktop restores a minimised window (a task bar click).
  void RestoreFromDesktop(HWND window);
  void Then(std::function<void()> step);
  size_t PendingSteps() const { return steps_.size(); }
  void SetStuckHandler(std::function<void()> handler) { stuck_ = std::move(handler); }
  // How long a wait with no script step may last in real time.
  void SetRealWaitLimit(int ms) { realWaitLimitMs_ = ms; }
  const HeadlessNative* Native(HWND window) const;
  HWND LastActivated() const { return lastActivated_; }
  bool MouseCaptured() const { return captured_; }

 private:
  PixelScale scale_;
  std::map<HWND, HeadlessNative> natives_;
  std::deque<BackendEvent> events_;
  std::deque<std::function<void()>> steps_;
  std::function<void()> stuck_;
  std::atomic<std::uint64_t> now_{1000};
  std::atomic<bool> wakePending_{false};
  int wakeFd_ = -1;
  int realWaitLimitMs_ = 5000;
  Rect workArea_{0, 0, 1920, 1040};
  HWND lastActivated_ = nullptr;
  bool captured_ = false;
  bool desktopMinimises_ = true;
};

}  // namespace platform
