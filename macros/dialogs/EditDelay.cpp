#include "macros/dialogs/EditDelay.h"

#include "macros/model/MacroFile.h"

namespace {

// The skin's caption keys of the dialog's texts, by what it edits.
struct PurposeTexts {
  CEditDelay::Purpose purpose;
  int rangeHint;
  int stepHint;
  int title;
};
constexpr PurposeTexts kPurposeTexts[] = {
    {CEditDelay::Purpose::kDelay, 8, 9, 10},
    {CEditDelay::Purpose::kMovement, 11, 12, 13},
};

const PurposeTexts& TextsFor(CEditDelay::Purpose purpose) {
  for (const PurposeTexts& t : kPurposeTexts)
    if (t.purpose == purpose) return t;
  return kPurposeTexts[0];
}

}  // namespace

CEditDelay::CEditDelay(CWnd* owner) : CSkinDialog(owner, "skin_singlekey.ini", {"ValueMain", "ValueOver"}) {}

int CEditDelay::OnCreate() {
  if (CSkinDialog::OnCreate() == -1) return -1;
  CreateEndButtons(kOkRect, kCancelRect, kCloseRect);
  FinishFromKeyboard();
  CreateField(field_, kFieldRect, kFieldId, kMaxChars, ES_CENTER | ES_NUMBER);
  promptLabel_.Create(prompt_, WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE | SS_LEFT, kPromptRect, this);
  const PurposeTexts& texts = TextsFor(purpose_);
  CreateLabel(rangeHint_, kRangeHintRect, texts.rangeHint);
  CreateLabel(stepHint_, kStepHintRect, texts.stepHint);
  CreateLabel(title_, kTitleRect, texts.title);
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
