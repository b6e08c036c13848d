#include "macros/model/MacroBlock.h"

#include <algorithm>

namespace macros {

void MacroBlock::Insert(int index, const MacroEntry& entry) {
  if (index < 0 || index >= kEntries) return;
  std::move_backward(entries_.begin() + index, entries_.end() - 1, entries_.end());
  entries_[index] = entry;
}

void MacroBlock::Erase(int index) {
  if (index < 0 || index >= kEntries) return;
  std::move(entries_.begin() + index + 1, entries_.end(), entries_.begin() + index);
  entries_.back() = MacroEntry{};
}

int MacroBlock::Compact() {
  const auto end = std::stable_partition(entries_.begin(), entries_.end(),
                                         [](const MacroEntry& e) { return e.IsShown(); });
  std::fill(end, entries_.end(), MacroEntry{});
  return static_cast<int>(end - entries_.begin());
}

int MacroBlock::TotalDelayMs() const {
  int total = 0;
  for (const MacroEntry& e : entries_)
    if (e.Is(EntryKind::kDelay)) total += static_cast<int>(e.delayMs());
  return total;
}

}  // namespace macros
