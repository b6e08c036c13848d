#pragma once
// Where a control of the main window lies, read from the layout tables by
// its id: the one place the tests, benchmarks, journeys and the skin
// generator take a control's rectangle from.

#include "common/ControlIds.h"
#include "common/LayoutTables.h"
#include "platform/gfx/Geometry.h"

namespace app {

// The control's row of the layout tables (every control has exactly one).
const ControlRow& ControlRowOf(Ctl c);

// The control's rectangle in window pixels; empty for a control that
// occupies no pixels.
platform::Rect ControlRect(Ctl c);

}  // namespace app
