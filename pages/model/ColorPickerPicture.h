#pragma once
// Draws the colour picker's whole picture from its state: the dark
// background, the colour field of the current hue, the hue bar with its two
// markers, the selection marker and the swatch of the current colour. The
// number fields and step buttons are child windows and draw themselves.

#include "pages/model/ColorPickerState.h"
#include "platform/gfx/Bitmap.h"

namespace pages {

inline constexpr int kColorPickerWidth = 220;
inline constexpr int kColorPickerHeight = 253;

// The pictures of the skins folder the picker draws ("rgb_sel.png",
// "bar1.png", "bar2.png"); an empty one is left out.
struct ColorPickerPictures {
  platform::Bitmap hueBar;
  platform::Bitmap leftMarker;
  platform::Bitmap rightMarker;
};

// A fresh picker picture: transparent where nothing is drawn (the bottom
// rows around the swatch), so the page under the picker shows there.
platform::Bitmap DrawColorPicker(const ColorPickerState& state, const ColorPickerPictures& pictures);

}  // namespace pages
