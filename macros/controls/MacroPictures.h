#pragma once
// The small pictures the macro controls draw, made in code: the press and
// release marks of the macro list (16 x 16, for the dark list background)
// and the two markers of the macro display ("|" and "^", drawn on white).
// Each is transparent around its shape, so a hover or highlight fill shows
// through.

#include "platform/gfx/Bitmap.h"

namespace macros {

// Picture numbers of the display markers (those of the list marks are in
// macros/model/MacroListText.h).
inline constexpr int kPictureBarMarker = 137;    // drawn for "|"
inline constexpr int kPictureCaretMarker = 138;  // drawn for "^"

// The picture of `number` (148, 149, 137 or 138); null for any other number.
// Built on first use and kept for the life of the process.
const platform::Bitmap* MacroPicture(int number);

}  // namespace macros
