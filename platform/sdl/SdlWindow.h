#pragma once
// One native top-level window of the SDL backend: a borderless SDL window at
// a screen rectangle, shaped where the tree gives it a region, showing the
// tree's pixels through its window surface (software, no OpenGL).

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Region.h"
#include "platform/ui/Backend.h"

namespace platform::sdl {

class SdlWindow {
 public:
  // None when SDL cannot create the window. `owner` (may be null) keeps the
  // new window above itself on the desktop.
  static std::unique_ptr<SdlWindow> Create(const NativeWindowParams& params, SdlWindow* owner);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  HWND handle() const { return handle_; }
  HWND owner() const { return owner_; }
  Uint32 id() const { return SDL_GetWindowID(window_); }
  bool visible() const { return visible_; }

  void Show(bool show, bool activate);
  void Move(const Rect& screenRect);
  void Minimize();
  void Restore();
  void Activate();
  // To the top of the desktop's stack, leaving the input focus where it is.
  void Raise();
  void SetTitle(const std::string& title);
  void SetShape(const Region* shape);
  // The desktop's picture of the window (on X11 its _NET_WM_ICON).
  void SetIcon(const Bitmap& picture);

  // Copies `dirty` of the pixels into the window surface; a bitmap of
  // another size than the window is drawn at the top-left, clipped. The
  // screen shows them at the next FlushUpdates, so the rectangles of one
  // paint reach the display server in one update.
  void Present(const Bitmap& pixels, const Rect& dirty);
  // Hands every rectangle presented since the last flush to the display
  // at once.
  void FlushUpdates();
  // Puts the last presented pixels on the screen again (after an expose or
  // a size change, when SDL may have dropped its surface).
  void Repaint();

  // Screen position of the window's top-left pixel, as the desktop has it.
  Point Origin() const;

 private:
  SdlWindow(SDL_Window* window, HWND handle, HWND owner, bool shaped, const Rect& rect);
  void ApplyShape();
  void CopyToSurface(const Rect& area);

  SDL_Window* window_;
  HWND handle_;
  HWND owner_;   // the owner's handle, or null
  bool shaped_;  // created through the shape API, so SetShape can work
  bool visible_ = false;
  Rect rect_;      // where the tree wants the window, screen pixels
  // The tree's picture of the window, as last presented (the tree keeps
  // it for the window's life), for repaints.
  const Bitmap* pixels_ = nullptr;
  std::optional<Region> shape_;
  std::vector<SDL_Rect> pendingUpdates_;  // presented, not yet on the screen
};

}  // namespace platform::sdl
