#pragma once
// Tells a first press of a mouse button from the second press of a double
// click, as the desktop's window messages do: the second press must follow
// the first of the same button in the same window, soon and close by. SDL's
// own click count ignores the window, so the first click in a dialog that
// opened under the pointer could count as the end of the click that opened
// it.

#include <cstdint>

#include "platform/gfx/Geometry.h"
#include "platform/ui/Backend.h"

namespace platform::sdl {

class ClickCounter {
 public:
  static constexpr std::uint32_t kDoubleClickMs = 500;
  // The second press must lie within this many pixels of the first, on
  // each axis.
  static constexpr int kDoubleClickSlop = 2;

  // 2 when this press ends a double click, else 1. `timeMs` is the event's
  // time stamp.
  int Press(HWND window, MouseButton button, Point screen, std::uint32_t timeMs);

 private:
  bool havePrevious_ = false;
  bool previousWasDouble_ = false;
  HWND window_ = nullptr;
  MouseButton button_ = MouseButton::Left;
  Point at_;
  std::uint32_t time_ = 0;
};

}  // namespace platform::sdl
