#include "buttons/dialogs/DPIShift.h"

#include "buttons/menu/BmpMenuContent.h"
#include "buttons/model/MenuChoice.h"

namespace {

constexpr std::array<int, 4> kLabelCaptionKeys{3, 8, 9, 10};

}  // namespace

CDPIShift::CDPIShift(CWnd* owner) : CSkinDialog(owner, "skin_shift.ini") {}

CDPIShift::~CDPIShift() { CloseStepMenu(); }

int CDPIShift::OnCreate() {
  if (CSkinDialog::OnCreate() == -1) return -1;
  CreateEndButtons(kOkRect, kCancelRect, platform::Rect{});
  FinishFromKeyboard();
  CreateButton(stepButton_, kStepRect, ButtonLook::kPlain, 0);
  stepButton_.SetCaption(step_.caption(), 0, 1);
  for (std::size_t i = 0; i < labels_.size(); ++i)
    CreateLabel(labels_[i], platform::Rect{}, kLabelCaptionKeys[i]);
  return 0;
}

void CDPIShift::OnDestroy() {
  CloseStepMenu();
  CSkinDialog::OnDestroy();
}

void CDPIShift::OpenStepMenu() {
  CloseStepMenu();
  platform::Rect r = stepButton_.GetClientRect();
  stepButton_.ClientToScreen(&r);
  menu_ = buttons::OpenBmpMenu(this, buttons::ValueBmpMenu(buttons::kDpiShiftStepItems),
                               {r.left - buttons::kDpiShiftMenuOffsetX, r.bottom});
}

void CDPIShift::CloseStepMenu() {
  if (!menu_) return;
  menu_->DestroyWindow();
  menu_.reset();
}

LRESULT CDPIShift::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == buttons::kMenuChoiceMessage) {
    CloseStepMenu();
    if (step_.Choose(lParam)) stepButton_.SetCaption(step_.caption(), 0, 1);
  }
  return CSkinDialog::WindowProc(message, wParam, lParam);
}

bool CDPIShift::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (IsFrom(stepButton_, lParam)) {
    OpenStepMenu();
    return true;
  }
  return CSkinDialog::OnCommand(wParam, lParam);
}
