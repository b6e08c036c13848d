#include "buttons/dialogs/GunfireDlg.h"

#include "controls/SliderReports.h"
#include "skin/SkinPaths.h"

namespace {

struct LabelPlace {
  platform::Rect rect;
  int captionKey;
};

constexpr std::array<LabelPlace, 5> kLabels{{
    {{23, 100, 73, 113}, 3},
    {{32, 138, 54, 151}, 4},
    {{339, 138, 369, 151}, 5},
    {{216, 183, 277, 201}, 6},
    {{41, 183, 107, 201}, 7},
}};

constexpr char kThumbPicture[] = "skins/arrow3.png";

}  // namespace

CGunfireDlg::CGunfireDlg(CWnd* owner) : CSkinDialog(owner, "skin_gunfire.ini") {}

int CGunfireDlg::OnCreate() {
  if (CSkinDialog::OnCreate() == -1) return -1;
  CreateEndButtons(kOkRect, kCancelRect, kCloseRect);
  FinishFromKeyboard();
  for (std::size_t i = 0; i < kLabels.size(); ++i)
    CreateLabel(labels_[i], kLabels[i].rect, kLabels[i].captionKey);
  CreateLabel(valueLabel_, kValueLabelRect, 0);
  const std::string thumb = ProgramPath(kThumbPicture);
  slider_.Create(thumb, thumb, kSliderRect, this, buttons::GunfireValues::kSliderId);
  slider_.SetTrackImage(kSliderRect.left, kSliderRect.top, kSliderRect.Width(), kSliderRect.Height(),
                        MainImage());
  slider_.SetRange(buttons::GunfireValues::kSliderMin, buttons::GunfireValues::kSliderMax);
  CreateField(secondField_, kSecondFieldRect, buttons::GunfireValues::kSecondFieldId, 4,
              ES_CENTER | ES_NUMBER);
  CreateField(firstField_, kFirstFieldRect, buttons::GunfireValues::kFirstFieldId, 3, ES_CENTER | ES_NUMBER);
  return 0;
}

bool CGunfireDlg::OnInitDialog() {
  CSkinDialog::OnInitDialog();
  if (const settings::ButtonAssignment* slot = target_.Get()) values_ = buttons::GunfireValues::Of(*slot);
  slider_.SetPos(values_.slider);
  ShowSliderValue();
  firstField_.SetWindowText(std::to_string(values_.first));
  secondField_.SetWindowText(std::to_string(values_.second));
  return true;
}

void CGunfireDlg::ShowSliderValue() { valueLabel_.SetWindowText(std::to_string(values_.slider)); }

LRESULT CGunfireDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == controls::kSliderValueSet) {
    const controls::SliderReport report = controls::UnpackSliderReport(wParam, lParam);
    if (report.sliderId == UINT(buttons::GunfireValues::kSliderId)) {
      values_.slider = report.value;
      ShowSliderValue();
      Invalidate();
    }
    return 0;
  }
  if (message == controls::kNumberFieldKeyUp) {
    CorrectFields();
    return 0;
  }
  return CSkinDialog::WindowProc(message, wParam, lParam);
}

void CGunfireDlg::CorrectFields() {
  if (auto text = buttons::CorrectGunfireFirstField(firstField_.GetWindowText()))
    firstField_.SetWindowText(*text);
  if (auto text = buttons::CorrectGunfireSecondField(secondField_.GetWindowText()))
    secondField_.SetWindowText(*text);
}

void CGunfireDlg::OnAccept() {
  if (settings::ButtonAssignment* slot = target_.Get()) {
    buttons::WriteGunfire(*slot, values_.slider, firstField_.GetWindowText(), secondField_.GetWindowText());
  }
}

void CGunfireDlg::OnLButtonDown(UINT flags, platform::Point point) {
  // A press on the background drags the window.
  platform::Point screen = point;
  ClientToScreen(&screen);
  PostMessage(WM_NCLBUTTONDOWN, WPARAM(HTCAPTION), PointToLParam(screen));
  CSkinDialog::OnLButtonDown(flags, point);
}
