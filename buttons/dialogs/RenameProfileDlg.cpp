#include "buttons/dialogs/RenameProfileDlg.h"

#include "skin/BuildRegionFromBitmap.h"

CRenameProfileDlg::CRenameProfileDlg(CWnd* owner) : CSkinDialog(owner, "skin_singlekey.ini") {}

int CRenameProfileDlg::OnCreate() {
  if (CSkinDialog::OnCreate() == -1) return -1;
  CreateEndButtons(kOkRect, kCancelRect, kCloseRect);
  FinishFromKeyboard();
  field_.Create(WS_CHILD | WS_VISIBLE | ES_CENTER | ES_AUTOHSCROLL, kFieldRect, this, 0);
  field_.SetTextColor(platform::MakeColorRef(255, 255, 255));
  field_.SetBackColor(platform::MakeColorRef(0, 0, 0));
  // White is the mask's transparent colour.
  if (auto shape = BuildRegionFromBitmap(&mask_, platform::MakeColorRef(255, 255, 255), 0)) {
    SetWindowRgn(&*shape, true);
  }
  FocusField();
  return 0;
}

bool CRenameProfileDlg::OnInitDialog() {
  CSkinDialog::OnInitDialog();
  FocusField();
  return false;
}

void CRenameProfileDlg::OnDestroy() {
  SetWindowRgn(nullptr, false);
  CSkinDialog::OnDestroy();
}

void CRenameProfileDlg::FocusField() {
  field_.SetWindowText(text_);
  field_.SetFocus();
}

void CRenameProfileDlg::OnAccept() { text_ = field_.GetWindowText(); }
