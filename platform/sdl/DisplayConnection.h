#pragma once
// What the SDL backend reads straight from the X server, kept apart because
// the system window headers it needs define many short global names: the
// connection's descriptor, so a wait can sleep on it together with other
// descriptors, and where the pointer is.

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/gfx/Geometry.h"

namespace platform::sdl {

// -1 when the window is not on an X11 display or SDL does not say.
int DisplayConnectionFd(SDL_Window* window);

// Puts the window at the top of the stack without asking for the input
// focus (SDL's own raise also activates it). Nothing on other displays.
void RaiseWithoutFocus(SDL_Window* window);

// Tells the desktop that the start it announced (DESKTOP_STARTUP_ID, set by
// a launcher that shows a busy pointer) has shown its window, and takes
// the variable out of the environment so no program started later claims
// it. Nothing without the variable or on other displays.
void CompleteStartupNotice(SDL_Window* window);

// Asks SDL to pass on the display server's own events (SDL_SYSWMEVENT)
// before the events it makes of them.
void ReceiveDisplayEvents();

// Where the pointer is on the screen now and which of the left, right and
// middle buttons are held, asked of the server of `window`'s display (one
// round trip); none when that is not an X11 display.
struct PointerState {
  enum : unsigned { kLeft = 1, kRight = 2, kMiddle = 4 };
  Point screen;
  unsigned buttons = 0;
};
std::optional<PointerState> QueryPointer(SDL_Window* window);

// The X server's resource text (what xrdb loaded: "Xft.dpi:\t192\n..."),
// read over a connection of its own; none without an X11 display or
// resources.
std::optional<std::string> DisplayResources();

// The pointer's screen position when the display event is a button press or
// release; none for every other event and every other kind of display.
std::optional<Point> ButtonPointOfDisplayEvent(const SDL_SysWMmsg* message);

// Where the pointer moved to on the screen, with the buttons held, when the
// display event is a pointer move; none for every other event.
std::optional<PointerState> MotionOfDisplayEvent(const SDL_SysWMmsg* message);

}  // namespace platform::sdl
