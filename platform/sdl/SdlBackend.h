#pragma once
// The backend for real windows: SDL2 video with software window surfaces.
// Native windows are borderless SDL windows; input arrives as SDL events and
// is handed to the tree as BackendEvents in screen coordinates. On a
// high-density screen (ScaleSetting.h) windows are made at the scale's
// device size and every position the display reports is mapped back to
// layer pixels.

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "platform/sdl/ClickCounter.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/Backend.h"

namespace platform::sdl {

class SdlBackend : public Backend {
 public:
  // Starts SDL video; none when there is no display to show windows on
  // (a driver that shows nothing counts as none unless SDL_VIDEODRIVER
  // names it; opening the display is tried for about two seconds).
  static std::unique_ptr<SdlBackend> Create();
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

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
  void SetMouseCapture(bool captured) override;

  Rect WorkArea() override;
  PixelScale Scale() const override { return scale_; }

  bool PollEvent(BackendEvent& out) override;
  void Wait(int timeoutMs, std::span<const int> fds) override;
  void Wake() override;
  void ShowPresentedNow() override { FlushUpdates(); }

 private:
  SdlBackend(int wakeRead, int wakeWrite, PixelScale scale);
  SdlWindow* Find(HWND window) const;
  SdlWindow* FindById(Uint32 id) const;
  // Puts every window's presented rectangles on the screen.
  void FlushUpdates();
  // Turns one SDL event into zero or more backend events.
  void Translate(const SDL_Event& event);
  void TranslateWindowEvent(const SDL_WindowEvent& event);
  // The pointer's screen position for a move or a button event that SDL
  // reported at (x, y) of window `windowId` (0: none); *held, when given,
  // gets the buttons the display says are held, if it says.
  Point MovePoint(Uint32 windowId, int x, int y, std::optional<UINT>* held = nullptr) const;
  Point ButtonPoint(Uint32 windowId, int x, int y) const;

  std::map<HWND, std::unique_ptr<SdlWindow>> windows_;
  std::deque<BackendEvent> pending_;
  // Where the display server saw the button of the display event being
  // translated pressed or released; none for any other event.
  std::optional<Point> buttonPoint_;
  // A move was passed on from the display event; SDL's own for it follows.
  bool displayMoveTaken_ = false;
  bool captureWanted_ = false;  // the tree holds the mouse capture
  ClickCounter clicks_;
  int wakeRead_;
  int wakeWrite_;
  int displayFd_ = -1;
  bool startupNoticed_ = false;  // the desktop heard the start has its window
  // When SDL last had something for us: some of its X11 events (a focus
  // change) are delivered only by a later pump, after a short delay.
  std::uint64_t lastEventTick_ = 0;
  PixelScale scale_;
};

}  // namespace platform::sdl
