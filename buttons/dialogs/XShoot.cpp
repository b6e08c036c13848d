#include "buttons/dialogs/XShoot.h"

#include "buttons/menu/BmpMenuContent.h"
#include "buttons/model/MenuChoice.h"

namespace {

struct LabelPlace {
  platform::Rect rect;
  int captionKey;
};

constexpr std::array<LabelPlace, 4> kLabels{{
    {{34, 110, 132, 125}, 7},  // above the first number field
    {{34, 161, 132, 176}, 8},  // above the second
    {{34, 225, 323, 241}, 9},
    {{34, 244, 323, 259}, 10},
}};

constexpr int kNumberChars = 3;
constexpr int kTriggerChars = 1;

}  // namespace

CXShoot::CXShoot(CWnd* owner) : CSkinDialog(owner, "skin_Xshoot.ini") {}

CXShoot::~CXShoot() { CloseSourceMenu(); }

int CXShoot::OnCreate() {
  if (CSkinDialog::OnCreate() == -1) return -1;
  CreateEndButtons(kOkRect, kCancelRect, kCloseRect);
  FinishFromKeyboard();
  CreateField(trigger_, kTriggerRect, 0, kTriggerChars, ES_CENTER);
  CreateButton(source_, kSourceRect, ButtonLook::kPlain, 0);
  CreateField(firstField_, kFirstFieldRect, 0, kNumberChars, ES_CENTER | ES_NUMBER);
  CreateField(secondField_, kSecondFieldRect, 0, kNumberChars, ES_CENTER | ES_NUMBER);
  for (std::size_t i = 0; i < kLabels.size(); ++i)
    CreateLabel(labels_[i], kLabels[i].rect, kLabels[i].captionKey);
  return 0;
}

bool CXShoot::OnInitDialog() {
  CSkinDialog::OnInitDialog();
  if (const settings::ButtonAssignment* slot = target_.Get()) values_ = buttons::XShootValues::Of(*slot);
  // The values are already held: setting the texts changes none of them.
  secondField_.SetWindowText(values_.secondFieldText());
  firstField_.SetWindowText(values_.firstFieldText());
  ShowTrigger();
  return true;
}

void CXShoot::OnDestroy() {
  CloseSourceMenu();
  CSkinDialog::OnDestroy();
}

void CXShoot::ShowTrigger() {
  settingTrigger_ = true;
  trigger_.SetWindowText(values_.triggerText());
  settingTrigger_ = false;
  trigger_.EnableWindow(values_.triggerFieldEnabled());
}

void CXShoot::OpenSourceMenu() {
  CloseSourceMenu();
  platform::Rect r = source_.GetClientRect();
  source_.ClientToScreen(&r);
  menu_ = buttons::OpenBmpMenu(this, buttons::ValueBmpMenu(buttons::kXShootSourceItems),
                               {r.left - buttons::kXShootSourceMenuOffsetX, r.bottom});
}

void CXShoot::CloseSourceMenu() {
  if (!menu_) return;
  menu_->DestroyWindow();
  menu_.reset();
}

void CXShoot::OnSourceChosen(LPARAM lParam) {
  CloseSourceMenu();
  if (!buttons::IsValueMenuChoice(lParam)) return;
  const bool keyboard = values_.ChooseSource(lParam);
  ShowTrigger();
  if (keyboard) trigger_.SetFocus();
}

LRESULT CXShoot::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The choice is handled, then the message takes its default course.
  if (message == buttons::kMenuChoiceMessage) OnSourceChosen(lParam);
  return CSkinDialog::WindowProc(message, wParam, lParam);
}

void CXShoot::NumberChanged(CClrEdit& field, bool first) {
  const std::string text = field.GetWindowText();
  auto corrected = first ? values_.FirstFieldChanged(text) : values_.SecondFieldChanged(text);
  if (corrected) field.SetWindowText(*corrected);
}

void CXShoot::OnAccept() {
  if (settings::ButtonAssignment* slot = target_.Get()) values_.WriteTo(*slot);
}

bool CXShoot::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (IsFrom(source_, lParam)) {
    OpenSourceMenu();
    return true;
  }
  if (HIWORD(wParam) == EN_CHANGE) {
    if (IsFrom(firstField_, lParam)) NumberChanged(firstField_, true);
    if (IsFrom(secondField_, lParam)) NumberChanged(secondField_, false);
    if (IsFrom(trigger_, lParam) && !settingTrigger_) values_.TriggerTextChanged(trigger_.GetWindowText());
    return true;
  }
  return CSkinDialog::OnCommand(wParam, lParam);
}

void CXShoot::OnLButtonDown(UINT flags, platform::Point point) {
  CloseSourceMenu();
  CSkinDialog::OnLButtonDown(flags, point);
}
