#pragma once
// The lighting page: on/off buttons and the colour picker on the left,
// mode, brightness and rate on the right.

#include "tools/skingen/ScreenArt.h"
#include "tools/skingen/SkinSource.h"

namespace skingen {

class LightingPageArt {
 public:
  // The controls the skin file places are drawn where it places them.
  static ScreenArt Build(const SkinSource& skin);
};

}  // namespace skingen
