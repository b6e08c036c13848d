#pragma once
// The key capture dialog without its window, in single-key mode: which key
// messages are captured and how a key is normalised, the captured key with
// the dialog's display text and highlight, and what OK writes into the
// assignment.
//
// Keyboard messages (key data: scan code in bits 16-23, extended bit 24,
// previous key state bit 30):
//   key down, auto-repeat                 ignored
//   Windows and Applications keys         not captured
//   Tab, Enter, Esc, Right, Down, Snapshot press, extended bit only
//   Space down                            press, and the message is consumed
//   other key / system key down           press
//   other key / system key up             release
// Normalised keys: Ctrl -> LCtrl / RCtrl (extended), Alt -> LAlt / RAlt
// (extended), Shift -> LShift (scan 0x2A) / RShift (scan 0x36), Enter ->
// keypad Enter (extended).

#include "platform/ui/Messages.h"
#include "settings/ButtonAssignment.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace buttons {

// One event as the dialog hands it on: release flag, virtual key and flags
// (the high word of the key data: scan code in bits 0-7, extended 0x100).
struct KeyEvent {
  bool release = false;
  unsigned vk = 0;
  unsigned flags = 0;
  bool operator==(const KeyEvent&) const = default;
};

inline constexpr unsigned kExtendedKeyFlag = 0x100;

// The event a keyboard message gives; none for messages that are not
// captured (auto-repeated presses, the Windows and Applications keys,
// anything that is not a key message).
std::optional<KeyEvent> KeyEventOfMessage(UINT message, WPARAM vk, LPARAM keyData);

// True when the dialog swallows the message instead of handing it to the
// dialog handling (Space, so it does not press the focused button).
bool KeyMessageConsumed(UINT message, WPARAM vk);

// The virtual key stored for `vk` with `flags`: left/right Ctrl, Alt and
// Shift, keypad Enter; every other key unchanged.
unsigned NormaliseKey(unsigned vk, unsigned flags);

// The key a message stores in single-key mode, as its normalised virtual key
// and HID usage (0 when not in the usage table); none when the message is
// ignored (releases included: single-key mode stores presses only).
struct CapturedKey {
  unsigned vk = 0;
  std::uint8_t usage = 0;
  bool operator==(const CapturedKey&) const = default;
};
std::optional<CapturedKey> NormaliseKeyMessage(UINT message, WPARAM vk, LPARAM keyData);

class KeyCapture {
 public:
  struct Entry {
    unsigned vk = 0;
    bool release = false;
    std::uint8_t extra = 0;  // bits 0-6 of the stored flags byte
    bool operator==(const Entry&) const = default;
  };

  // The key of an assignment as the dialog opens on it: one event when
  // Param2 is 1, none otherwise; shown highlighted until a key is pressed.
  void Load(const settings::ButtonAssignment& slot);

  // A captured event; true when the list changed (the display is then
  // rebuilt). A press replaces the key; a release changes nothing.
  bool OnKeyEvent(const KeyEvent& event);

  const std::vector<Entry>& entries() const { return entries_; }
  bool highlighted() const { return highlighted_; }
  // The name of each press followed by one blank.
  std::string DisplayText() const;

  // OK: Param1 1, Param2 the event count, the events into KeyEvents (the
  // rest zeroed), Function 5 with a key and 7 without.
  void WriteTo(settings::ButtonAssignment& slot) const;

 private:
  std::vector<Entry> entries_;
  bool highlighted_ = false;
};

}  // namespace buttons
