#include "macros/model/MacroEntries.h"

#include <utility>

namespace macros {

void MacroEntries::Clear() {
  block_.Clear();
  items_.clear();
  selection_ = -1;
}

void MacroEntries::Show(const MacroBlock& block, const MacroTexts& texts) {
  block_ = block;
  const int used = block_.Compact();
  items_.clear();
  for (int i = 0; i < used; ++i) items_.push_back(ItemOf(block_[i], texts));
  SelectLast();
}

bool MacroEntries::Insert(int index, const MacroEntry& entry, MacroListItem item) {
  if (IsFull() || index < 0 || index > count()) return false;
  block_.Insert(index, entry);
  items_.insert(items_.begin() + index, std::move(item));
  if (selection_ >= index) ++selection_;
  return true;
}

void MacroEntries::Erase(int index) {
  if (!Contains(index)) return;
  block_.Erase(index);
  items_.erase(items_.begin() + index);
  if (!Contains(selection_)) selection_ = -1;
}

void MacroEntries::Swap(int a, int b) {
  if (!Contains(a) || !Contains(b)) return;
  block_.Swap(a, b);
  std::swap(items_[a], items_[b]);
}

void MacroEntries::Replace(int index, const MacroEntry& entry, MacroListItem item) {
  if (!Contains(index)) return;
  block_[index] = entry;
  items_[index] = std::move(item);
}

}  // namespace macros
