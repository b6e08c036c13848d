#pragma once
// The items of a list box and where they lie. Each item has a text, an item
// value, a height and the drawing action owed to it since the last paint.
// Heights are either one for every item (uniform) or each item's own.
// Geometry is asked for a view `viewHeight` pixels high whose first item is
// `top`.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::stdctl {

class ListItems {
 public:
  struct Item {
    std::string text;
    std::uintptr_t data = 0;
    int height = 1;
    unsigned pendingAction = 0;  // ODA_SELECT / ODA_FOCUS owed since the last paint
  };

  int Count() const { return int(items_.size()); }
  bool IsValid(int index) const { return index >= 0 && index < Count(); }
  Item& operator[](int index) { return items_[size_t(index)]; }
  const Item& operator[](int index) const { return items_[size_t(index)]; }

  void Insert(int index, Item item);
  void Erase(int index);
  void Clear() { items_.clear(); }
  // Where `text` goes in a list sorted ignoring case (after equal texts).
  int SortedPosition(std::string_view text) const;
  void ClearPendingActions();

  // 0: each item's own height; otherwise every item is this high.
  void SetUniformHeight(int height) { uniform_ = height > 0 ? height : 0; }
  int UniformHeight() const { return uniform_; }
  int HeightOf(int index) const;

  // Largest top index that still fills the view.
  int MaxTop(int viewHeight) const;
  // Items from `top` that fit wholly; at least 1 when there are items.
  int VisibleCount(int top, int viewHeight) const;
  // y of the item's top edge in the view (negative above `top`).
  int OffsetOf(int top, int index) const;
  // The item nearest to view height y: the item there, `top` above the
  // view, the item at the bottom edge below the view, the last item below
  // the last one. `onItem` tells whether y lies on it. -1 when empty.
  int Nearest(int top, int viewHeight, int y, bool& onItem) const;
  // The top index closest to `top` that shows `index` wholly (or at the top
  // when it is higher than the view).
  int TopToShow(int top, int viewHeight, int index) const;

 private:
  std::vector<Item> items_;
  int uniform_ = 0;
};

}  // namespace platform::stdctl
