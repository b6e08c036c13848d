#include "platform/stdctl/ListItems.h"

#include <algorithm>
#include <cctype>

namespace platform::stdctl {
namespace {

bool LessIgnoringCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

void ListItems::Insert(int index, Item item) {
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, std::move(item));
}

void ListItems::Erase(int index) {
  if (IsValid(index)) items_.erase(items_.begin() + index);
}

int ListItems::SortedPosition(std::string_view text) const {
  auto it = std::upper_bound(items_.begin(), items_.end(), text,
                             [](std::string_view t, const Item& item) { return LessIgnoringCase(t, item.text); });
  return int(it - items_.begin());
}

void ListItems::ClearPendingActions() {
  for (Item& item : items_) item.pendingAction = 0;
}

int ListItems::HeightOf(int index) const {
  if (uniform_ > 0) return uniform_;
  return IsValid(index) ? std::max(1, items_[size_t(index)].height) : 1;
}

int ListItems::MaxTop(int viewHeight) const {
  if (uniform_ > 0) return std::max(0, Count() - std::max(1, viewHeight / uniform_));
  int sum = 0;
  for (int i = Count() - 1; i >= 0; --i) {
    sum += HeightOf(i);
    if (sum > viewHeight) return std::min(i + 1, Count() - 1);
  }
  return 0;
}

int ListItems::VisibleCount(int top, int viewHeight) const {
  int y = 0, n = 0;
  for (int i = std::max(0, top); i < Count(); ++i) {
    y += HeightOf(i);
    if (y > viewHeight) break;
    ++n;
  }
  return std::max(n, Count() > 0 ? 1 : 0);
}

int ListItems::OffsetOf(int top, int index) const {
  if (uniform_ > 0) return (index - top) * uniform_;
  int y = 0;
  for (int i = top; i < index; ++i) y += HeightOf(i);
  for (int i = index; i < top; ++i) y -= HeightOf(i);
  return y;
}

int ListItems::Nearest(int top, int viewHeight, int y, bool& onItem) const {
  onItem = false;
  if (Count() == 0) return -1;
  top = std::clamp(top, 0, Count() - 1);
  if (y < 0) return top;
  int itemTop = 0;
  for (int i = top; i < Count(); ++i) {
    int bottom = itemTop + HeightOf(i);
    if (y < bottom && y < viewHeight) {
      onItem = true;
      return i;
    }
    // The item at the bottom edge answers for every point below the view.
    if (bottom >= viewHeight) return i;
    itemTop = bottom;
  }
  return Count() - 1;
}

int ListItems::TopToShow(int top, int viewHeight, int index) const {
  if (!IsValid(index)) return top;
  if (index < top) return index;
  int bottom = OffsetOf(top, index) + HeightOf(index);
  while (top < index && bottom > viewHeight) {
    bottom -= HeightOf(top);
    ++top;
  }
  return top;
}

}  // namespace platform::stdctl
