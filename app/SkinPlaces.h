#pragma once
// The controls the fixed layout leaves without a size, by the name a page's
// skin file gives each in its optional section "PLACES". A skin that names
// one there places it; without the section the layout stays as the tables
// have it.

#include "common/ControlIds.h"
#include "common/LayoutTables.h"
#include "platform/gfx/Geometry.h"
#include "skin/SkinFile.h"

namespace app {

// The name of `c` in a "PLACES" section; null for the controls the tables
// place themselves (a skin can't move those) and for spares with no use.
const char* PlaceKey(Ctl c);

// Where `row`'s control sits: its table rectangle, or, for a zero-size
// control that `skin` places, the skin's rectangle.
platform::Rect PlacedRect(const ControlRow& row, const SkinFile& skin);

}  // namespace app
