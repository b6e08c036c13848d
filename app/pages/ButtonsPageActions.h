#pragma once
// What the main window asks of the buttons page: the assignment menu for a
// button slot, the choice made in it, and the assignment captions. The
// hooks here do nothing; the buttons page work overrides them.

#include <string>
#include <vector>

#include "platform/ui/Messages.h"

namespace app {

class ButtonsPageActions {
 public:
  virtual ~ButtonsPageActions() = default;
  // slot 0 to 5.
  virtual void OpenAssignmentMenu(int /*slot*/) {}
  // An item of the assignment menu was chosen (the menu is closed already).
  virtual void OnMenuChoice(WPARAM /*wParam*/, LPARAM /*lParam*/) {}
  // Rebuilds the six assignment captions from the current profile.
  virtual void ShowAssignmentCaptions() {}
  // The macro library list was `before` and has changed (`renamedFrom`,
  // when not empty, is now called `renamedTo`): the buttons that play a
  // macro follow it.
  virtual void MacroLibraryChanged(const std::vector<std::string>& /*before*/,
                                   const std::string& /*renamedFrom*/ = {},
                                   const std::string& /*renamedTo*/ = {}) {}
};

}  // namespace app
