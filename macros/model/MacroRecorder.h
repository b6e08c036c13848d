#pragma once
// Recording: key transitions reported by the keyboard hook (virtual-key code,
// low-level flags, tick count) become key entries, each preceded by a delay
// entry chosen by the delay mode. A plain recording replaces the entries; an
// inserting one puts new entries after the selected one.
//
//   state       flags (recording, inserting)   left by
//   idle        0 0                            Start -> recording, StartInsert -> inserting
//   recording   1 0                            Stop -> idle
//   inserting   1 1                            Stop -> idle (inserting flag stays set)

#include "macros/model/MacroDelay.h"
#include "macros/model/MacroEntries.h"
#include "macros/model/MacroListText.h"

#include <cstdint>

namespace macros {

class MacroRecorder {
 public:
  // No key is taken once the macro holds this many entries.
  static constexpr int kEntryLimit = 58;

  // Flags of a key going down or up (bit 0: extended key).
  static constexpr std::int64_t kKeyDown = 0x00, kKeyDownExtended = 0x01;
  static constexpr std::int64_t kKeyUp = 0x80, kKeyUpExtended = 0x81;

  bool recording() const { return recording_; }
  bool inserting() const { return inserting_; }

  // Empties `entries` and starts a plain recording.
  void Start(MacroEntries& entries);
  // Starts a recording that inserts after the selected entry.
  void StartInsert();
  void Stop() { recording_ = false; }

  // One key transition. Returns 1 when it was taken, 0 when ignored (not
  // recording, the same code and flags as the last one taken, the macro
  // full). `delays.fixedDelayText` may be set to "10".
  int OnKey(MacroEntries& entries, DelaySettings& delays, const MacroTexts& texts, std::int64_t vk,
            std::int64_t flags, std::uint64_t tick);

 private:
  // Entry units of the delay before this event; 0 for none.
  unsigned DelayBefore(DelaySettings& delays, std::uint64_t tick);
  // Puts the entry where this recording puts entries: after the selection
  // (and selects it) when inserting, else at the end.
  void Place(MacroEntries& entries, const MacroEntry& entry, MacroListItem item);

  bool recording_ = false;
  bool inserting_ = false;
  std::uint64_t lastEventTime_ = 0;  // 0: not set
  std::int64_t previousVk_ = 0;
  std::int64_t previousFlags_ = 0;
};

// Name a key gets while recording: the key-name table's, except "Left
// Windows" and "Right Windows" for 0x5B and 0x5C.
std::string RecordedKeyName(unsigned vk, const MacroTexts& texts);

}  // namespace macros
