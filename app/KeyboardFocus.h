#pragma once
// KeyboardFocus: the main window's keyboard walk. Tab and Shift+Tab move a
// focus mark through the controls shown on the current page, in reading
// order (rows from the top, each row from the left); the mark appears only
// once Tab was pressed, so a mouse user sees the window as before. The
// marked control also holds the keyboard focus, so a number field takes
// typing; Space and Enter press a marked button and the arrow keys move a
// marked slider one value (ConfigDlg routes them).

#include <optional>
#include <vector>

#include "common/ControlIds.h"
#include "app/MainControls.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Geometry.h"

namespace app {

class KeyboardFocus {
 public:
  explicit KeyboardFocus(const MainControls& controls) : controls_(controls) {}

  // The controls Tab visits now: shown, enabled and of a size, in reading
  // order. Labels and buttons without a command are left out.
  std::vector<Ctl> Order() const;

  // Moves the mark to the next (or previous) control of Order(), wrapping
  // around, and shows it. Returns the areas to redraw.
  std::vector<platform::Rect> Move(bool forward);
  // The marked control; none before the keyboard was used, or when the
  // marked control is no longer in Order() (a page switch hid it).
  std::optional<Ctl> Marked() const;
  // Forgets the mark (a page switch); returns the area to redraw.
  std::optional<platform::Rect> Clear();

  // The ring around the marked control, drawn on the window's surface just
  // outside the control; empty when nothing is marked.
  platform::Rect MarkArea() const;
  void Draw(platform::Canvas& canvas) const;

  static constexpr int kRingWidth = 2;

 private:
  bool Takes(Ctl c) const;

  const MainControls& controls_;
  std::optional<Ctl> marked_;
};

}  // namespace app
