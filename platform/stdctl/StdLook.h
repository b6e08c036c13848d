#pragma once
// The plain look shared by the standard controls and the layer's own dialogs:
// one default font and a handful of colours. Kept in one place so every
// control and dialog reads alike.

#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"

namespace platform::stdctl {

struct StdLook {
  static Font DefaultFont() { return Font{"", 15, 400}; }
  static Font TitleFont() { return Font{"", 15, 700}; }

  static constexpr ColorRef kWindow = MakeColorRef(255, 255, 255);      // edit and list fill
  static constexpr ColorRef kWindowText = MakeColorRef(0, 0, 0);
  static constexpr ColorRef kFace = MakeColorRef(236, 236, 236);        // dialogs, buttons
  static constexpr ColorRef kFacePressed = MakeColorRef(200, 200, 200);
  static constexpr ColorRef kFaceHover = MakeColorRef(246, 246, 246);
  static constexpr ColorRef kFaceChecked = MakeColorRef(214, 226, 242);
  static constexpr ColorRef kEdge = MakeColorRef(128, 128, 128);
  static constexpr ColorRef kFocusEdge = MakeColorRef(40, 90, 180);
  static constexpr ColorRef kGrayText = MakeColorRef(140, 140, 140);
  static constexpr ColorRef kHighlight = MakeColorRef(40, 90, 180);
  static constexpr ColorRef kHighlightText = MakeColorRef(255, 255, 255);
  static constexpr ColorRef kTitleBar = MakeColorRef(60, 70, 90);
  static constexpr ColorRef kTitleText = MakeColorRef(255, 255, 255);
};

}  // namespace platform::stdctl
