// The key capture dialog's rules: which messages are captured, how keys are
// normalised, and the key it loads, shows and writes.

#include <gtest/gtest.h>

#include <optional>

#include "buttons/model/KeyCapture.h"

namespace {

using buttons::CapturedKey;
using buttons::KeyCapture;
using buttons::KeyEvent;
using settings::ButtonAssignment;

// Key data of a message: scan code, extended bit, previous key state.
LPARAM KeyData(unsigned scan, bool extended = false, bool repeat = false) {
  return LPARAM(1) | (LPARAM(scan) << 16) | (extended ? LPARAM(1) << 24 : 0) | (repeat ? LPARAM(1) << 30 : 0);
}
// Key data of a key up: previous state and transition bits set.
LPARAM UpData(unsigned scan) { return KeyData(scan) | (LPARAM(3) << 30); }

TEST(KeyCaptureNormaliseTest, MessagesToTheStoredKey) {
  struct Case {
    const char* what;
    UINT message;
    unsigned vk;
    LPARAM data;
    std::optional<CapturedKey> key;
  };
  const Case cases[] = {
      {"left Ctrl", WM_KEYDOWN, 0x11, KeyData(0x1D), CapturedKey{0xA2, 0xE0}},
      {"right Ctrl", WM_KEYDOWN, 0x11, KeyData(0x1D, true), CapturedKey{0xA3, 0xE4}},
      {"left Alt", WM_SYSKEYDOWN, 0x12, KeyData(0x38), CapturedKey{0xA4, 0xE2}},
      {"right Alt", WM_SYSKEYDOWN, 0x12, KeyData(0x38, true), CapturedKey{0xA5, 0xE6}},
      {"left Shift", WM_KEYDOWN, 0x10, KeyData(0x2A), CapturedKey{0xA0, 0xE1}},
      {"right Shift", WM_KEYDOWN, 0x10, KeyData(0x36), CapturedKey{0xA1, 0xE5}},
      {"Shift, other scan", WM_KEYDOWN, 0x10, KeyData(0x00), CapturedKey{0x10, 0x00}},
      {"Shift, extended only", WM_KEYDOWN, 0x10, KeyData(0x00, true), CapturedKey{0x10, 0x00}},
      {"Enter", WM_KEYDOWN, 0x0D, KeyData(0x1C), CapturedKey{0x0D, 0x28}},
      {"keypad Enter", WM_KEYDOWN, 0x0D, KeyData(0x1C, true), CapturedKey{0x6C, 0x58}},
      {"Esc", WM_KEYDOWN, 0x1B, KeyData(0x01), CapturedKey{0x1B, 0x29}},
      {"Space", WM_KEYDOWN, 0x20, KeyData(0x39), CapturedKey{0x20, 0x2C}},
      {"Tab", WM_KEYDOWN, 0x09, KeyData(0x0F), CapturedKey{0x09, 0x2B}},
      {"Q", WM_KEYDOWN, 'Q', KeyData(0x10), CapturedKey{'Q', 0x14}},
      {"F10 as a system key", WM_SYSKEYDOWN, 0x79, KeyData(0x44), CapturedKey{0x79, 0x43}},
      {"Snapshot: no usage", WM_KEYDOWN, 0x2C, KeyData(0x37, true), CapturedKey{0x2C, 0x00}},
      {"auto-repeat", WM_KEYDOWN, 'Q', KeyData(0x10, false, true), std::nullopt},
      {"system auto-repeat", WM_SYSKEYDOWN, 0x12, KeyData(0x38, false, true), std::nullopt},
      {"release", WM_KEYUP, 'Q', UpData(0x10), std::nullopt},
      {"left Windows", WM_KEYDOWN, 0x5B, KeyData(0x5B, true), std::nullopt},
      {"right Windows", WM_KEYDOWN, 0x5C, KeyData(0x5C, true), std::nullopt},
      {"Applications", WM_KEYDOWN, 0x5D, KeyData(0x5D, true), std::nullopt},
      {"Windows with Alt", WM_SYSKEYDOWN, 0x5B, KeyData(0x5B, true), std::nullopt},
      {"not a key message", WM_CHAR, 'q', KeyData(0x10), std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(buttons::NormaliseKeyMessage(c.message, c.vk, c.data), c.key) << c.what;
  }
}

TEST(KeyCaptureNormaliseTest, EventsHandedOnAndTheOneMessageSwallowed) {
  // Navigation keys keep only the extended bit; other keys the whole high word.
  EXPECT_EQ(buttons::KeyEventOfMessage(WM_KEYDOWN, 0x0D, KeyData(0x1C, true)),
            (KeyEvent{false, 0x0D, 0x100}));
  EXPECT_EQ(buttons::KeyEventOfMessage(WM_KEYDOWN, 0x28, KeyData(0x50, true)),
            (KeyEvent{false, 0x28, 0x100}));
  EXPECT_EQ(buttons::KeyEventOfMessage(WM_KEYDOWN, 0x10, KeyData(0x36)), (KeyEvent{false, 0x10, 0x36}));
  EXPECT_EQ(buttons::KeyEventOfMessage(WM_KEYUP, 'Q', UpData(0x10)), (KeyEvent{true, 'Q', 0xC010}));
  EXPECT_EQ(buttons::KeyEventOfMessage(WM_SYSKEYUP, 0x12, UpData(0x38)), (KeyEvent{true, 0x12, 0xC038}));
  EXPECT_EQ(buttons::KeyEventOfMessage(WM_KEYUP, 0x5D, UpData(0x5D)), std::nullopt);

  EXPECT_TRUE(buttons::KeyMessageConsumed(WM_KEYDOWN, 0x20));
  EXPECT_FALSE(buttons::KeyMessageConsumed(WM_KEYUP, 0x20));
  EXPECT_FALSE(buttons::KeyMessageConsumed(WM_KEYDOWN, 0x0D));
  EXPECT_FALSE(buttons::KeyMessageConsumed(WM_KEYDOWN, 0x1B));
}

ButtonAssignment KeySlot(std::uint8_t flags, std::uint8_t usage, std::uint8_t count) {
  ButtonAssignment a;
  a.Function = 5;
  a.Param1 = 1;
  a.Param2 = count;
  a.SetKeyEvent(0, flags, usage);
  a.SetKeyEvent(1, 0, 0x05);
  return a;
}

TEST(KeyCaptureTest, OpensOnTheAssignedKeyAndAPressReplacesIt) {
  KeyCapture capture;
  capture.Load(KeySlot(0, 0x14, 1));  // Q
  EXPECT_EQ(capture.DisplayText(), "Q ");
  EXPECT_TRUE(capture.highlighted());

  // A release (of a key held when the dialog opened) changes nothing.
  EXPECT_FALSE(capture.OnKeyEvent({true, 'Q', 0}));
  EXPECT_EQ(capture.DisplayText(), "Q ");
  EXPECT_TRUE(capture.highlighted());

  EXPECT_TRUE(capture.OnKeyEvent({false, 'W', 0x11}));
  EXPECT_EQ(capture.DisplayText(), "W ");
  EXPECT_FALSE(capture.highlighted());
  EXPECT_FALSE(capture.OnKeyEvent({true, 'W', 0xC011}));
  EXPECT_EQ(capture.entries().size(), 1u);

  ButtonAssignment slot = KeySlot(0x80, 0x14, 7);
  slot.Param1 = 9;
  slot.SetKeyEvent(59, 0x80, 0x33);
  slot.SetMacroNameText(u"keep");
  ButtonAssignment expected = slot;
  expected.Function = 5;
  expected.Param1 = 1;
  expected.Param2 = 1;
  expected.KeyEvents.fill(0);
  expected.SetKeyEvent(0, 0x00, 0x1A);
  capture.WriteTo(slot);
  EXPECT_EQ(slot, expected);
}

TEST(KeyCaptureTest, LoadsOneEventOnlyInSingleKeyMode) {
  struct Case {
    std::uint8_t flags;
    std::uint8_t count;
    std::size_t entries;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {0x00, 1, 1, "Q "}, {0x00, 0, 0, ""},  {0x00, 2, 0, ""},
      {0x00, 61, 0, ""},  {0x80, 1, 1, ""},  // a stored release is kept but not shown
  };
  // clang-format on
  for (const Case& c : cases) {
    KeyCapture capture;
    capture.Load(KeySlot(c.flags, 0x14, c.count));
    EXPECT_EQ(capture.entries().size(), c.entries) << int(c.count);
    EXPECT_EQ(capture.DisplayText(), c.text) << int(c.count);
  }
  KeyCapture capture;
  capture.Load(KeySlot(0x80 | 0x05, 0x14, 1));
  EXPECT_EQ(capture.entries().front(), (KeyCapture::Entry{'Q', true, 0x05}));
}

TEST(KeyCaptureTest, WhatOkWritesForSpecialKeys) {
  struct Case {
    const char* what;
    std::optional<KeyEvent> press;
    const char* text;
    std::uint8_t function;
    std::uint8_t count;
    std::uint8_t usage;
  };
  // clang-format off
  const Case cases[] = {
      {"nothing captured", std::nullopt, "", 7, 0, 0x00},
      {"right Ctrl", KeyEvent{false, 0x11, 0x11D}, "RCtrl ", 5, 1, 0xE4},
      {"left Shift", KeyEvent{false, 0x10, 0x2A}, "LShift ", 5, 1, 0xE1},
      {"keypad Enter", KeyEvent{false, 0x0D, 0x100}, "Enter ", 5, 1, 0x58},
      {"Num Lock", KeyEvent{false, 0x90, 0x145}, "Numl ", 5, 1, 0x53},
      {"Snapshot has no usage", KeyEvent{false, 0x2C, 0x100}, "Snapshot ", 5, 1, 0x00},
  };
  // clang-format on
  for (const Case& c : cases) {
    KeyCapture capture;
    capture.Load(KeySlot(0, 0, 0));
    if (c.press) capture.OnKeyEvent(*c.press);
    EXPECT_EQ(capture.DisplayText(), c.text) << c.what;
    ButtonAssignment slot = KeySlot(0, 0x14, 1);
    capture.WriteTo(slot);
    EXPECT_EQ(slot.Function, c.function) << c.what;
    EXPECT_EQ(slot.Param1, 1) << c.what;
    EXPECT_EQ(slot.Param2, c.count) << c.what;
    EXPECT_EQ(slot.KeyEventFlags(0), 0) << c.what;
    EXPECT_EQ(slot.KeyEventUsage(0), c.usage) << c.what;
    EXPECT_EQ(slot.KeyEventUsage(1), 0) << c.what;
  }
}

}  // namespace
