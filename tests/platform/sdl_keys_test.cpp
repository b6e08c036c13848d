#include "platform/sdl/KeyTranslation.h"

#include <gtest/gtest.h>

namespace {

using platform::sdl::KeyCode;
using platform::sdl::TranslateKey;

TEST(KeyTranslationTest, GivesVirtualKeyScanCodeAndExtendedBit) {
  struct Case {
    const char* what;
    SDL_Scancode scancode;
    SDL_Keycode key;
    bool numLock;
    KeyCode expected;
  };
  const Case cases[] = {
      {"letter", SDL_SCANCODE_A, SDLK_a, false, {'A', 0x1E, false}},
      {"letter from the layout (AZERTY A on the Q key)", SDL_SCANCODE_Q, SDLK_a, false, {'A', 0x10, false}},
      {"digit row on a layout without digits", SDL_SCANCODE_1, SDLK_AMPERSAND, false, {'1', 0x02, false}},
      {"punctuation by position", SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, false, {0xBA, 0x27, false}},
      {"escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, false, {0x1B, 0x01, false}},
      {"enter", SDL_SCANCODE_RETURN, SDLK_RETURN, false, {0x0D, 0x1C, false}},
      {"keypad enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, false, {0x0D, 0x1C, true}},
      {"left shift", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, false, {0x10, 0x2A, false}},
      {"right shift", SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, false, {0x10, 0x36, false}},
      {"left ctrl", SDL_SCANCODE_LCTRL, SDLK_LCTRL, false, {0x11, 0x1D, false}},
      {"right ctrl", SDL_SCANCODE_RCTRL, SDLK_RCTRL, false, {0x11, 0x1D, true}},
      {"right alt", SDL_SCANCODE_RALT, SDLK_RALT, false, {0x12, 0x38, true}},
      {"left windows key", SDL_SCANCODE_LGUI, SDLK_LGUI, false, {0x5B, 0x5B, true}},
      {"right windows key", SDL_SCANCODE_RGUI, SDLK_RGUI, false, {0x5C, 0x5C, true}},
      {"arrow", SDL_SCANCODE_LEFT, SDLK_LEFT, false, {0x25, 0x4B, true}},
      {"delete", SDL_SCANCODE_DELETE, SDLK_DELETE, false, {0x2E, 0x53, true}},
      {"F12", SDL_SCANCODE_F12, SDLK_F12, false, {0x7B, 0x58, false}},
      {"keypad 7 with num lock", SDL_SCANCODE_KP_7, SDLK_KP_7, true, {0x67, 0x47, false}},
      {"keypad 7 without num lock is Home", SDL_SCANCODE_KP_7, SDLK_KP_7, false, {0x24, 0x47, false}},
      {"keypad divide", SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, true, {0x6F, 0x35, true}},
      {"num lock", SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR, true, {0x90, 0x45, true}},
      {"pause", SDL_SCANCODE_PAUSE, SDLK_PAUSE, false, {0x13, 0x45, false}},
      {"volume up", SDL_SCANCODE_VOLUMEUP, SDLK_VOLUMEUP, false, {0xAF, 0x30, true}},
      {"unknown key", SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN, false, {0, 0, false}},
      {"key without a Windows code", SDL_SCANCODE_KP_HEXADECIMAL, SDLK_KP_HEXADECIMAL, false, {0, 0, false}},
  };
  for (const Case& c : cases) {
    KeyCode got = TranslateKey(c.scancode, c.key, c.numLock);
    EXPECT_EQ(got, c.expected) << c.what << ": got vk " << got.virtualKey << " scan " << got.scanCode
                               << " ext " << got.extended;
  }
}

}  // namespace
