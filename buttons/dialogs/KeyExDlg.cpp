#include "buttons/dialogs/KeyExDlg.h"

CKeyExDlg::CKeyExDlg(CWnd* owner) : CBaseKeyPressDlg(owner, "skin_singlekey.ini") {}

int CKeyExDlg::OnCreate() {
  if (CBaseKeyPressDlg::OnCreate() == -1) return -1;
  CreateEndButtons(kOkRect, kCancelRect, kCloseRect);
  display_.Create(this, kDisplayRect);
  display_.SetDisplayText(Skin().MacroDisplayCaption());
  CreateLabel(prompt_, kPromptRect, 14);
  return 0;
}

bool CKeyExDlg::OnInitDialog() {
  CBaseKeyPressDlg::OnInitDialog();
  if (const settings::ButtonAssignment* slot = target_.Get()) {
    capture_.Load(*slot);
    OnKeyListChanged();
  }
  return true;
}

void CKeyExDlg::OnKeyListChanged() {
  display_.SetDisplayText(capture_.DisplayText());
  display_.SetRowHighlight(capture_.highlighted());
}

bool CKeyExDlg::PreTranslateMessage(MSG* msg) {
  // A key pressed here (not the slot's key it opened on) and no auto-repeat
  // of it: Enter and Escape now finish the dialog.
  const bool keyPressedHere = !capture_.entries().empty() && !capture_.highlighted();
  if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE) &&
      keyPressedHere && !UnpackKeyData(msg->lParam).previousDown) {
    PressEndButtonFor(msg->wParam);  // ends the dialog
    return true;
  }
  return CBaseKeyPressDlg::PreTranslateMessage(msg);
}

void CKeyExDlg::OnAccept() {
  if (settings::ButtonAssignment* slot = target_.Get()) capture_.WriteTo(*slot);
}
