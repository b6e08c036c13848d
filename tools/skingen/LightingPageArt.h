#pragma once
// The lighting page: on/off buttons and the colour picker on the left,
// mode, brightness and rate on the right.

#include "tools/skingen/ScreenArt.h"

namespace skingen {

class LightingPageArt {
 public:
  static ScreenArt Build();
};

}  // namespace skingen
