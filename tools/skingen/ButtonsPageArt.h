#pragma once
// The buttons page: profile tabs, the six assignment buttons with their
// slot numbers, the macro shortcut and a mouse figure that shows which
// physical button each slot is.

#include "tools/skingen/ScreenArt.h"

namespace skingen {

class ButtonsPageArt {
 public:
  static ScreenArt Build();
};

}  // namespace skingen
