#include "platform/sdl/ClickCounter.h"

#include <cstdlib>

namespace platform::sdl {

int ClickCounter::Press(HWND window, MouseButton button, Point screen, std::uint32_t timeMs) {
  const bool second = havePrevious_ && !previousWasDouble_ && window == window_ && button == button_ &&
                      timeMs - time_ <= kDoubleClickMs && std::abs(screen.x - at_.x) <= kDoubleClickSlop &&
                      std::abs(screen.y - at_.y) <= kDoubleClickSlop;
  havePrevious_ = true;
  previousWasDouble_ = second;
  window_ = window;
  button_ = button;
  at_ = screen;
  time_ = timeMs;
  return second ? 2 : 1;
}

}  // namespace platform::sdl
