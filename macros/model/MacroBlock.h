#pragma once
// The entry block of a macro: 60 entries, 180 bytes, used entries first
// without gaps and the rest 0. Insertions and removals keep it that way.

#include "macros/model/MacroEntry.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace macros {

class MacroBlock {
 public:
  static constexpr int kEntries = 60;
  static constexpr std::size_t kBytes = kEntries * sizeof(MacroEntry);

  const MacroEntry& operator[](int index) const { return entries_[index]; }
  MacroEntry& operator[](int index) { return entries_[index]; }

  // All 180 bytes 0.
  void Clear() { entries_ = {}; }

  // Puts `entry` at `index` (0..kEntries-1), moving the entries from there
  // on down one place; the last entry falls off the end.
  void Insert(int index, const MacroEntry& entry);
  // Removes the entry at `index`; later entries move up and the last place
  // becomes empty.
  void Erase(int index);
  void Swap(int a, int b) { std::swap(entries_[a], entries_[b]); }

  // Moves every shown entry (MacroEntry::IsShown) to the front in order and
  // zeroes the rest; returns how many there are. A block from a file may
  // hold empty or unknown entries between shown ones.
  int Compact();

  // Sum of all delay entries, in milliseconds.
  int TotalDelayMs() const;

  const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(entries_.data()); }
  std::uint8_t* data() { return reinterpret_cast<std::uint8_t*>(entries_.data()); }

  bool operator==(const MacroBlock&) const = default;

 private:
  std::array<MacroEntry, kEntries> entries_{};
};

static_assert(sizeof(MacroBlock) == MacroBlock::kBytes);

}  // namespace macros
