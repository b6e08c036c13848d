#pragma once
// The keyboard walk over a menu's item buttons, shared by the popup menu
// and its sub-menu: Up and Down move a highlight (the item's hover look)
// with wrap-around; the highlighted item is the one Enter presses.

#include <span>

#include "controls/BitmapBtn.h"
#include "platform/ui/Messages.h"

namespace buttons {

class MenuKeyWalk {
 public:
  // What a key asks of the menu.
  enum class Action { kNone, kMoved, kPress, kOpen, kLeave, kDismiss };

  // Handles Up, Down, Enter, Space, Right, Left and Escape for `items`;
  // any other key gives kNone.
  Action OnKey(UINT vk, std::span<CBitmapBtn> items);
  // The highlighted item; -1 before the first Up or Down.
  int Current() const { return current_; }
  // Highlights item `index` (the others lose it).
  void Highlight(int index, std::span<CBitmapBtn> items);

 private:
  int current_ = -1;
};

}  // namespace buttons
