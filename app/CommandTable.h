#pragma once
// The main window's command dispatch table: its buttons all carry
// identifier 0, so a command is matched by the sending control's handle
// against these rows in order, and the first match runs its action.

#include <span>

#include "common/ControlIds.h"
#include "platform/ui/Messages.h"

namespace app {

class CConfigDlg;
class MainControls;

// What follows an action: the platform's default command processing, or
// none (the command returns 0 at once).
enum class AfterCommand { kDefault, kReturnZero };

struct CommandRow {
  Ctl control;
  AfterCommand (*action)(CConfigDlg& dlg);
};

std::span<const CommandRow> CommandTable();

// The first row whose control has the handle `control`; null when none.
const CommandRow* FindCommand(const MainControls& controls, HWND control);

}  // namespace app
