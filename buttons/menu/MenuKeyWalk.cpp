#include "buttons/menu/MenuKeyWalk.h"

namespace buttons {

void MenuKeyWalk::Highlight(int index, std::span<CBitmapBtn> items) {
  for (std::size_t i = 0; i < items.size(); ++i) items[i].SetHighlight(int(i) == index);
  current_ = index;
}

MenuKeyWalk::Action MenuKeyWalk::OnKey(UINT vk, std::span<CBitmapBtn> items) {
  const int count = int(items.size());
  switch (vk) {
    case VK_DOWN:
    case VK_UP: {
      if (count == 0) return Action::kMoved;
      const bool down = vk == VK_DOWN;
      int next = current_ < 0 ? (down ? 0 : count - 1) : (current_ + (down ? 1 : count - 1)) % count;
      Highlight(next, items);
      return Action::kMoved;
    }
    case VK_RETURN:
    case VK_SPACE:
      return current_ >= 0 && current_ < count ? Action::kPress : Action::kNone;
    case VK_RIGHT:
      return current_ >= 0 && current_ < count ? Action::kOpen : Action::kNone;
    case VK_LEFT:
      return Action::kLeave;
    case VK_ESCAPE:
      return Action::kDismiss;
    default:
      return Action::kNone;
  }
}

}  // namespace buttons
