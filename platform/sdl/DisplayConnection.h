#pragma once
// What the SDL backend reads straight from the X server, kept apart because
// the system window headers it needs define many short global names: the
// connection's descriptor, so a wait can sleep on it together with other
// descriptors, and where the pointer is.

#include <SDL.h>

#include <optional>

#include "platform/gfx/Geometry.h"

namespace platform::sdl {

// -1 when the window is not on an X11 display or SDL does not say.
int DisplayConnectionFd(SDL_Window* window);

// Asks SDL to pass on the display server's own events (SDL_SYSWMEVENT)
// before the events it makes of them.
void ReceiveDisplayEvents();

// Where the pointer is on the screen now, asked of the server of `window`'s
// display (one round trip); none when that is not an X11 display.
std::optional<Point> QueryPointer(SDL_Window* window);

// The pointer's screen position when the display event is a button press or
// release; none for every other event and every other kind of display.
std::optional<Point> ButtonPointOfDisplayEvent(const SDL_SysWMmsg* message);

}  // namespace platform::sdl
