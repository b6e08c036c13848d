#pragma once
// tagBMPMENUINFO: one item of an open popup menu, or one sub-item of such
// an item (sub-items use Text and Id only).

#include <string>
#include <string_view>
#include <vector>

namespace buttons {

struct tagBMPMENUINFO {
  // The caption, at most kMaxTextUnits UTF-16 units.
  std::string Text;
  bool HasSubMenu = false;
  // Set while the item's sub-menu window is shown.
  bool SubMenuOpen = false;
  int Id = 0;
  std::vector<tagBMPMENUINFO> SubItems;

  static constexpr std::size_t kMaxTextUnits = 259;
};

// A record with `text` cut to kMaxTextUnits and `id`, no sub-items.
tagBMPMENUINFO MakeMenuInfo(std::string_view text, int id);

}  // namespace buttons
