#include "common/ControlRects.h"

#include <stdexcept>
#include <string>

namespace app {

const ControlRow& ControlRowOf(Ctl c) {
  // The rows follow the order of Ctl across the pages, so the control's
  // index is its position in them.
  std::size_t index = std::size_t(c);
  for (const PageLayout& page : PageLayouts()) {
    if (index < page.controls.size()) return page.controls[index];
    index -= page.controls.size();
  }
  throw std::out_of_range("no layout row for control " + std::to_string(int(c)));
}

platform::Rect ControlRect(Ctl c) { return ControlRowOf(c).rect; }

}  // namespace app
