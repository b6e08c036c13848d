#pragma once
// Editing of the current macro's entries at the list's selection: moving,
// deleting, the entry clipboard, inserting mouse clicks, and changing a
// delay or a movement. Each operation returns true when the macro is then to
// be saved (its file written and the device service told).

#include "macros/model/MacroDelay.h"
#include "macros/model/MacroEntries.h"
#include "macros/model/MacroListText.h"

#include <cstdint>
#include <optional>

namespace macros {

class MacroEditor {
 public:
  // Mouse clicks are not inserted once the macro holds this many entries.
  static constexpr int kClickEntryLimit = 56;
  // Largest value the delay dialog accepts, in milliseconds.
  static constexpr int kLongestEditedDelayMs = 131070;

  // Move the selected entry up or down one place, the selection with it.
  // At the first (last) entry or without a selection nothing moves, but
  // the macro is still saved.
  bool MoveUp(MacroEntries& entries) const;
  bool MoveDown(MacroEntries& entries) const;
  // Removes the selected entry and selects the one now in its place, or
  // the new last one. Saved with or without a selection.
  bool Delete(MacroEntries& entries) const;

  // The selected entry into the clipboard; never saves.
  bool Copy(const MacroEntries& entries);
  // Copy, then remove the selected entry, leaving nothing selected.
  bool Cut(MacroEntries& entries);
  // The clipboard entry after the selected one. Nothing without a
  // selection, with an empty clipboard, or when the block is full.
  bool Paste(MacroEntries& entries, const MacroTexts& texts) const;
  void ClearClipboard() { clipboard_.reset(); }
  const std::optional<MacroEntry>& clipboard() const { return clipboard_; }

  // Press and release of `button` (1, 2 or 4) with step delays by the
  // delay mode (10 ms, the fixed delay, or none). After a selected delay:
  // press, delay, release, delay; after another selected entry: delay,
  // press, delay, release; the last one inserted is selected. Without a
  // selection press, delay, release, delay go at the end. Nothing at
  // kClickEntryLimit entries or more.
  bool InsertMouseClick(MacroEntries& entries, DelaySettings& delays, const MacroTexts& texts,
                        std::uint8_t button) const;

  // Sets delay entry `index` to `ms` (kept to 1..kLongestEditedDelayMs),
  // stored in whole 10 ms units while the item shows `ms`; selects it.
  // Nothing when the entry is not a delay.
  bool EditDelay(MacroEntries& entries, int index, int ms, const MacroTexts& texts) const;
  // Sets the size of movement entry `index` in its own direction (kept to
  // 1..MovementLimit); selects it. Nothing when it is not a movement.
  bool EditMovement(MacroEntries& entries, int index, int size, const MacroTexts& texts) const;

 private:
  std::optional<MacroEntry> clipboard_;
};

}  // namespace macros
