#pragma once
// The descriptor of the display-server connection behind an SDL window, so a
// wait can sleep on it together with other descriptors. Kept apart because
// the system window headers it needs define many short global names.

#include <SDL.h>

namespace platform::sdl {

// -1 when the window is not on an X11 display or SDL does not say.
int DisplayConnectionFd(SDL_Window* window);

}  // namespace platform::sdl
