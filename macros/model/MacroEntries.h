#pragma once
// The current macro's entries as the macro page holds them: the entry block
// and the list items shown for it, kept in step (item i shows entry i), and
// the list's selection. An item keeps the text it was given, so a delay
// edited to 25 ms shows "25" while 20 ms are stored, and a key recorded as
// "Left Windows" keeps that name until the macro is shown again.

#include "macros/model/MacroBlock.h"
#include "macros/model/MacroListText.h"

#include <vector>

namespace macros {

class MacroEntries {
 public:
  const MacroBlock& block() const { return block_; }
  const std::vector<MacroListItem>& items() const { return items_; }
  const MacroEntry& entry(int index) const { return block_[index]; }
  // The entry count: the number of used entries, which is the item count.
  int count() const { return static_cast<int>(items_.size()); }
  bool IsFull() const { return count() >= MacroBlock::kEntries; }
  bool Contains(int index) const { return index >= 0 && index < count(); }

  int selection() const { return selection_; }
  bool HasSelection() const { return selection_ >= 0; }
  // Selects `index`; anything outside the items selects nothing (-1).
  void Select(int index) { selection_ = Contains(index) ? index : -1; }
  void SelectLast() { selection_ = count() - 1; }

  // No entries, no items, no selection; the block all 0.
  void Clear();
  // Takes a block (from a file), drops what cannot be shown so the used
  // entries come first, rebuilds every item and selects the last one.
  void Show(const MacroBlock& block, const MacroTexts& texts);

  // Puts an entry with its item at `index` (0..count()); false when the
  // block is full. Later entries and items move down; the selection stays
  // on the item it was on.
  bool Insert(int index, const MacroEntry& entry, MacroListItem item);
  bool Append(const MacroEntry& entry, MacroListItem item) { return Insert(count(), entry, std::move(item)); }
  // Removes entry and item `index`; the selection is left to the caller
  // and set to none when it no longer names an item.
  void Erase(int index);
  // Exchanges two entries and their items.
  void Swap(int a, int b);
  // Replaces entry and item `index`.
  void Replace(int index, const MacroEntry& entry, MacroListItem item);

 private:
  MacroBlock block_;
  std::vector<MacroListItem> items_;
  int selection_ = -1;
};

}  // namespace macros
