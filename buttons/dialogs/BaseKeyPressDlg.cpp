#include "buttons/dialogs/BaseKeyPressDlg.h"

CBaseKeyPressDlg::CBaseKeyPressDlg(CWnd* owner, std::string skinFile)
    : CSkinDialog(owner, std::move(skinFile)) {}

bool CBaseKeyPressDlg::PreTranslateMessage(MSG* msg) {
  // Only messages of this window and its children come here.
  if (auto event = buttons::KeyEventOfMessage(msg->message, msg->wParam, msg->lParam)) {
    OnKeyEvent(*event);
    if (buttons::KeyMessageConsumed(msg->message, msg->wParam)) return true;
  }
  return CSkinDialog::PreTranslateMessage(msg);
}

void CBaseKeyPressDlg::OnKeyEvent(const buttons::KeyEvent& event) {
  if (capture_.OnKeyEvent(event)) OnKeyListChanged();
}
