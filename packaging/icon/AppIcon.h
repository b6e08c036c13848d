#pragma once
// The program's desktop icon: a dark rounded tile with the top view of the
// mouse on it, its wheel and logo lit in the skin's red. Drawn at any size
// from proportions, so the small icon is not a scaled-down large one.

#include "platform/gfx/Bitmap.h"

namespace packaging {

class AppIcon {
 public:
  // Sizes the desktop icon themes look for; each is installed.
  static constexpr int kSizes[] = {48, 256};

  // The icon as a size x size picture with a transparent margin; empty for
  // sizes below 16 (too small to show the mouse).
  static platform::Bitmap Draw(int size);
};

}  // namespace packaging
