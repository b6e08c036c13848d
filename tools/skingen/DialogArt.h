#pragma once
// The small skinned dialogs. Each dialog's picture is as large as its
// controls need: its controls' rectangles plus a margin, so the close
// button sits near the top-right corner.
//   SingleKey  skin_singlekey.ini: key capture and rename dialogs, which
//              share one picture (OK, Cancel, close, one field)
//   Value      skin_singlekey.ini's Value pictures: the delay and movement
//              dialog, its frame fitting its number field
//   Gunfire    skin_gunfire.ini: rapid-fire dialog
//   XShoot     skin_Xshoot.ini
//   Shift      skin_shift.ini: DPI-shift dialog (no close button)

#include <string_view>
#include <vector>

#include "tools/skingen/ScreenArt.h"
#include "tools/skingen/SkinSource.h"

namespace skingen {

class DialogArt {
 public:
  static constexpr int kMargin = 12;

  static ScreenArt SingleKey();
  static ScreenArt Value();
  static ScreenArt Gunfire();
  static ScreenArt XShoot();
  // With the skin file's texts of the dialog's labels, which have no size
  // of their own: what the step is, above the step button, and what a DPI
  // shift does.
  static ScreenArt Shift(const SkinSource& skin);

  // Size that holds every rectangle with kMargin to the right and below.
  static platform::Size SizeFor(const std::vector<Element>& elements,
                                const std::vector<platform::Rect>& labels);

 private:
  static ScreenArt Make(std::string name, std::string_view heading,
                        std::vector<Element> elements, std::vector<platform::Rect> labels,
                        std::function<void(SkinPainter&)> backdrop);
};

}  // namespace skingen
