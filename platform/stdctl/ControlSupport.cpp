#include "platform/stdctl/ControlSupport.h"

namespace platform::stdctl {

void NotifyParent(CWnd& control, UINT code) {
  HWND parent = control.GetParentHwnd();
  if (parent == nullptr) return;
  WPARAM wp = MAKEWPARAM(unsigned(control.GetDlgCtrlID()), code);
  LPARAM lp = HandleToLParam(control.GetSafeHwnd());
  ::SendMessage(parent, WM_COMMAND, wp, lp);
}

LRESULT SendToParent(CWnd& control, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND parent = control.GetParentHwnd();
  if (parent == nullptr) return 0;
  return ::SendMessage(parent, message, wParam, lParam);
}

}  // namespace platform::stdctl
