#pragma once
// The macro page: macro name and file buttons, the event list with its two
// figures, recording buttons, delay options, loop count and the event
// editing buttons.

#include "tools/skingen/ScreenArt.h"

namespace skingen {

class MacroPageArt {
 public:
  static ScreenArt Build();
};

}  // namespace skingen
