#pragma once
// Runs the dialog an assignment choice asks for (key capture, XShoot or
// DPI shift) modally over the main window, on slot `slot` of the current
// profile of the working copy. The key and XShoot dialogs write their own
// data into the slot on OK; the DPI-shift step is handed back.

#include "buttons/model/AssignmentChoice.h"
#include "platform/ui/Wnd.h"
#include "settings/MouseSettings.h"

namespace app {

struct AssignmentDialogResult {
  int result = 2;      // 1 OK, anything else cancelled or closed
  int dpiShiftStep = 1;
};

// `dialog` is one of the kRun...Dialog outcomes; any other value runs
// nothing and reports a cancel.
AssignmentDialogResult RunAssignmentDialog(CWnd& owner, buttons::AssignmentNext dialog,
                                           settings::MouseSettings& working, int slot);

}  // namespace app
