#pragma once
// What every standard control says to its parent, written once: command
// notifications, colour requests and owner-draw requests. Requests go to the
// parent, whose default handling hands them back to the control
// (OnChildNotify), so either the parent or the control itself may answer.

#include <cstdint>
#include <optional>

#include "platform/stdctl/StdLook.h"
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

// A control's colour request before it paints: its font, window text on
// `back` with the background filled, as the parent's answer to `message`
// (a WM_CTLCOLOR* number) leaves them. A control without a parent asks its
// own CtlColor, which `own(colors, message)` calls.
template <class Own>
CTLCOLOR AskColors(CWnd& control, UINT message, platform::ColorRef back, Own&& own) {
  CTLCOLOR colors;
  colors.textColor = StdLook::kWindowText;
  colors.backColor = back;
  colors.fillBackground = true;
  colors.font = control.GetFont();
  if (control.GetParentHwnd() == nullptr) {
    own(colors, message);
  } else {
    SendToParent(control, message, WPARAM(reinterpret_cast<std::uintptr_t>(&colors)),
                 HandleToLParam(control.m_hWnd));
  }
  return colors;
}

// A colour request about `control` that the parent handed back
// (OnChildNotify): the control's own CtlColor, called by `own`, answers it,
// and the value (also in *result) says whether it set colours. Nothing for
// any other message, which the caller passes on.
template <class Own>
std::optional<bool> AnswerHandedBackColors(const CWnd& control, UINT message, WPARAM wParam, LPARAM lParam,
                                           LRESULT* result, Own&& own) {
  if (!IsCtlColorMessage(message) || HandleFromLParam(lParam) != control.m_hWnd) return std::nullopt;
  auto* colors = reinterpret_cast<CTLCOLOR*>(wParam);
  const bool answered = colors != nullptr && own(*colors, message);
  if (result) *result = answered ? 1 : 0;
  return answered;
}

}  // namespace platform::stdctl
