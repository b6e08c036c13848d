#pragma once
// What every standard control says to its parent, written once: command
// notifications, colour requests and owner-draw requests. Requests go to the
// parent, whose default handling hands them back to the control
// (OnChildNotify), so either the parent or the control itself may answer.

#include "platform/ui/Wnd.h"

namespace platform::stdctl {

// WM_COMMAND with MAKEWPARAM(id, code) and the control's handle, sent to the
// parent. The parent may destroy the control while handling it, so callers
// touch nothing of the control afterwards.
void NotifyParent(CWnd& control, UINT code);

// Sends `message` to the parent (a control without a parent gets nothing).
// Returns the parent's answer, 0 without a parent.
LRESULT SendToParent(CWnd& control, UINT message, WPARAM wParam, LPARAM lParam);

// True for the WM_CTLCOLOR* numbers.
constexpr bool IsCtlColorMessage(UINT message) {
  return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

}  // namespace platform::stdctl
