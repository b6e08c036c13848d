#pragma once
// The performance page: DPI stage cards, the DPI slider with its scale,
// acceleration, and the polling rate buttons.

#include "tools/skingen/ScreenArt.h"
#include "tools/skingen/SkinSource.h"

namespace skingen {

class PerformancePageArt {
 public:
  // The controls the skin file places are drawn where it places them.
  static ScreenArt Build(const SkinSource& skin);
};

}  // namespace skingen
