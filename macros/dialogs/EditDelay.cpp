#include "macros/dialogs/EditDelay.h"

#include "macros/model/MacroFile.h"

CEditDelay::CEditDelay(CWnd* owner) : CSkinDialog(owner, "skin_singlekey.ini") {}

int CEditDelay::OnCreate() {
  if (CSkinDialog::OnCreate() == -1) return -1;
  CreateButton(ok_, kOkRect, ButtonLook::kPlain, 1);
  CreateButton(cancel_, kCancelRect, ButtonLook::kPlain, 2);
  CreateButton(close_, kCloseRect, ButtonLook::kHover, 0);
  CreateField(field_, kFieldRect, kFieldId, kMaxChars, ES_CENTER | ES_NUMBER);
  promptLabel_.Create(prompt_, WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE | SS_LEFT, kPromptRect,
                      this);
  CreateLabel(rangeHint_, kRangeHintRect, 8);
  CreateLabel(stepHint_, kStepHintRect, 9);
  CreateLabel(title_, kTitleRect, 10);
  return 0;
}

bool CEditDelay::OnInitDialog() {
  CSkinDialog::OnInitDialog();
  field_.SetWindowText(std::to_string(value_));
  field_.SetFocus();
  // Typing replaces the value shown.
  field_.SetSel(0, -1);
  return false;
}

bool CEditDelay::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (IsFrom(ok_, lParam)) {
    EndDialog(IDOK);
    return true;
  }
  if (IsFrom(cancel_, lParam) || IsFrom(close_, lParam)) {
    EndDialog(IDCANCEL);
    return true;
  }
  if (IsFrom(field_, lParam) && HIWORD(wParam) == EN_CHANGE) {
    FieldChanged();
    return true;
  }
  return CSkinDialog::OnCommand(wParam, lParam);
}

void CEditDelay::FieldChanged() {
  int v = macros::IntegerOfText(field_.GetWindowText());
  if (v == value_) return;
  if (v <= 0) {
    v = 1;
  } else if (v > largest_) {
    v = largest_;
  } else {
    value_ = v;
    return;
  }
  // Stored before the field is corrected, so the change that correction
  // makes finds nothing more to do.
  value_ = v;
  field_.SetWindowText(std::to_string(v));
}
