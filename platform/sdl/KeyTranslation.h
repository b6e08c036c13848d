#pragma once
// Turns SDL key events into the Windows form the window tree speaks: a
// virtual-key code plus the keyboard scan code and the extended-key bit that
// a key message's lParam carries.

#include <SDL.h>

#include <cstdint>

namespace platform::sdl {

struct KeyCode {
  std::uint32_t virtualKey = 0;  // 0: a key without a Windows code
  std::uint32_t scanCode = 0;    // set-1 make code
  bool extended = false;         // the E0-prefixed keys (right Ctrl, arrows ...)
  bool operator==(const KeyCode&) const = default;
};

// Letters and digits follow the keyboard layout (`key`), as Windows codes
// do; every other key follows its position (`scancode`). The keypad gives
// the digit codes with Num Lock on and the navigation codes with it off.
// Shift, Ctrl and Alt give the side-less codes 0x10, 0x11 and 0x12, with the
// side in the scan code and the extended bit, as in key messages.
KeyCode TranslateKey(SDL_Scancode scancode, SDL_Keycode key, bool numLock);

}  // namespace platform::sdl
