#pragma once
// The performance page: DPI stage cards, the DPI slider with its scale,
// acceleration, and the polling rate buttons.

#include "tools/skingen/ScreenArt.h"

namespace skingen {

class PerformancePageArt {
 public:
  static ScreenArt Build();
};

}  // namespace skingen
