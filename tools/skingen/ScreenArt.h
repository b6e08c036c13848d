#pragma once
// One full-window picture pair of the skin: the window's size, what is
// painted under every control (body, panels, headings) and the controls'
// elements. Rendered once idle (the "Main" picture) and once lit (the
// "Over" or "Down" picture); a button cuts its state images out of both at
// its own rectangle, so each element must fill its rectangle in both looks.

#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"
#include "tools/skingen/SkinPainter.h"

namespace skingen {

enum class Look { Idle, Lit };

enum class ElementKind {
  PushButton,   // raised push button
  Tab,          // flat tab: top bar, profile tabs
  PageButton,   // large buttons of the home page
  LinkButton,   // web address at the bottom
  CloseButton,  // round, with a cross
  MinimiseButton,
  OptionButton,  // toggle with a round mark at the left; caption at x 26
  Switch,        // pill switch, knob left when idle and right when lit
  StageCard,     // DPI stage button with its two-line label
  DropDown,      // button with a chevron at its right end
  Field,         // well behind a text or number field (same in both looks)
  SliderGroove,  // slider track: empty groove idle, red fill lit
  ListWell,      // frame around a list control
  MouseMenuButton,  // drop-down with a small mouse: inserts a mouse click
  RecordButton,     // push button with a red record dot at its left
  StopButton,       // push button with a stop square at its left
  StepUpButton,     // small push button with a plus: raises a value by one step
  StepDownButton,   // small push button with a minus: lowers a value by one step
};

struct Element {
  ElementKind kind;
  platform::Rect rect;  // left, top, right, bottom in window pixels
};

struct ScreenArt {
  std::string name;       // pictures <name>_normal.png and <name>_<litName>.png
  std::string litName;    // "over" or "down"
  platform::Size size;    // the window's size
  std::function<void(SkinPainter&)> backdrop;  // drawn under the elements
  std::vector<Element> elements;

  std::string NormalFile() const { return name + "_normal.png"; }
  std::string LitFile() const { return name + "_" + litName + ".png"; }

  platform::Bitmap Render(Look look) const;
};

}  // namespace skingen
