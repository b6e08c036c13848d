#include "app/pages/lighting/LightingPage.h"

#include "app/ConfigDlg.h"
#include "app/pages/lighting/LightingPopupMenu.h"
#include "buttons/model/MenuChoice.h"
#include "controls/BitmapBtn.h"
#include "controls/PngHSliderBar.h"
#include "controls/StaticTrans.h"
#include "pages/model/CommitPageChange.h"
#include "pages/model/LightingActions.h"
#include "pages/model/LightingMenus.h"

namespace app {
namespace {

// The popup-menu slot of each lighting menu.
constexpr int kModeMenuTarget = 0;
constexpr int kDirectionMenuTarget = 1;

void SetSliderPos(const MainControls& c, Ctl slider, int value) {
  if (CPngHSliderBar* s = c.Slider(slider)) s->SetPos(value);
}

void SetCaption(const MainControls& c, Ctl button, const std::string& text) {
  if (CBitmapBtn* b = c.Button(button)) b->SetCaption(text, 0, 0);
}

}  // namespace

LightingPage::LightingPage(CConfigDlg& dlg, std::shared_ptr<pages::SliderReportFilter> sliderFilter)
    : dlg_(dlg), filter_(std::move(sliderFilter)) {
  if (!filter_) filter_ = std::make_shared<pages::SliderReportFilter>();
}

MainControls& LightingPage::Controls() { return dlg_.Controls(); }
settings::MouseSettings& LightingPage::Working() { return dlg_.Store().working(); }

const pages::LightingTexts& LightingPage::Texts() {
  if (!textsLoaded_) {
    texts_ = pages::LoadLightingTexts(dlg_.LanguageFile());
    textsLoaded_ = true;
  }
  return texts_;
}

void LightingPage::Commit(const pages::PageChange& change) {
  pages::CommitPageChange(change, dlg_.Store(), &dlg_.Link());
}

// ---- showing the state ------------------------------------------------------------

void LightingPage::ShowOnOff(int on) {
  if (on != 0 && on != 1) return;
  Controls().Check(Ctl::kLightsOn, on == 1);
  Controls().Check(Ctl::kLightsOff, on == 0);
}

void LightingPage::ShowState(const pages::LedStateView& view) {
  filter_->Forget();
  const MainControls& c = Controls();
  c.Check(Ctl::kRateSwitch, view.rateSwitchChecked);
  c.Enable(Ctl::kRateSlider, view.rateSliderEnabled);
  SetSliderPos(c, Ctl::kRateSlider, view.ratePosition);
  SetSliderPos(c, Ctl::kBrightnessSlider, view.brightnessPosition);
  if (CWnd* label = c.Window(Ctl::kBrightnessValue)) label->SetWindowText(view.brightnessLabel);
  if (view.onChecked) ShowOnOff(*view.onChecked ? 1 : 0);
}

void LightingPage::ShowMode(const pages::LedModeView& view) {
  SetCaption(Controls(), Ctl::kLedModeBtn, view.caption);
  if (view.directionEnabled) Controls().Enable(Ctl::kDirectionBtn, *view.directionEnabled);
}

void LightingPage::ShowDirection(const std::string& caption) {
  SetCaption(Controls(), Ctl::kDirectionBtn, caption);
}

void LightingPage::Refresh() {
  const pages::LightingView view = pages::RefreshLighting(Working(), Texts());
  ShowState(view.state);
  ShowMode(view.mode);
  ShowDirection(view.directionCaption);
}

// ---- user actions -----------------------------------------------------------------

void LightingPage::OnLights(bool on) {
  const pages::PageChange change = pages::ClickLedOnOff(Working(), on);
  ShowOnOff(on ? 1 : 0);
  Commit(change);
}

void LightingPage::OnRateSwitch() {
  const pages::PageChange change = pages::ClickLedRateSwitch(Working());
  const int rate = Working().CurrentLedModeInfo().Rate;
  const MainControls& c = Controls();
  c.Enable(Ctl::kRateSlider, rate != 0);
  SetSliderPos(c, Ctl::kRateSlider, rate);
  c.Check(Ctl::kRateSwitch, rate != 0);
  Commit(change);
}

void LightingPage::OnSlider(const controls::SliderReport& report, bool dragging) {
  const UINT message = dragging ? controls::kSliderValueDragging : controls::kSliderValueSet;
  if (!filter_->Accept(message, report.value, report.sliderId)) return;
  if (report.sliderId == pages::kLedRateSlider) {
    Commit(pages::MoveLedRateSlider(Working(), report.value));
  } else if (report.sliderId == pages::kLedBrightnessSlider) {
    const pages::PageChange change = pages::MoveLedBrightnessSlider(Working(), report.value);
    const settings::LedModeInfo& info = Working().CurrentLedModeInfo();
    if (CWnd* label = Controls().Window(Ctl::kBrightnessValue))
      label->SetWindowText(pages::ShowLedState(info.Brightness, info.Rate, Working().LedStateOn).brightnessLabel);
    Commit(change);
  }
}

void LightingPage::OpenModeMenu() {
  dlg_.ClosePopupMenu();
  CWnd* button = Controls().Window(Ctl::kLedModeBtn);
  if (!button) return;
  dlg_.OpenPopupMenu(OpenLightingMenu(dlg_, pages::LedModeMenu(Texts()), *button), kModeMenuTarget);
}

void LightingPage::OpenDirectionMenu() {
  dlg_.ClosePopupMenu();
  CBitmapBtn* mode = Controls().Button(Ctl::kLedModeBtn);
  CWnd* button = Controls().Window(Ctl::kDirectionBtn);
  if (!mode || !button) return;
  const pages::PopupMenuContent content = pages::LedDirectionMenu(mode->GetCaption(), Texts());
  dlg_.OpenPopupMenu(OpenLightingMenu(dlg_, content, *button), kDirectionMenuTarget);
}

void LightingPage::OnMenuChoice(WPARAM wParam, LPARAM lParam) {
  const unsigned command = unsigned(buttons::MenuChoice::FromMessage(wParam, lParam).topId);
  if (const auto mode = pages::LedModeOfCommand(command)) ChooseMode(*mode);
  else if (const auto direction = pages::LedDirectionOfCommand(command)) ChooseDirection(*direction);
}

void LightingPage::ChooseMode(int mode) {
  const pages::PageChange change = pages::ChooseLedMode(Working(), mode);
  if (change == pages::PageChange::Nothing()) return;
  const settings::MouseSettings& s = Working();
  // As a refresh shows the mode: a value not set shows as the factory one.
  const settings::LedModeInfo info = s.ShownLedModeInfo(s.CurrentLedModeIndex());
  ShowState(pages::ShowLedState(info.Brightness, info.Rate, s.LedStateOn));
  ShowMode(pages::ShowLedMode(mode, Texts()));
  ShowDirection(pages::ShowLedDirection(info.Direction, Texts()));
  Commit(change);
}

void LightingPage::ChooseDirection(int direction) {
  const pages::PageChange change = pages::ChooseLedDirection(Working(), direction);
  if (change == pages::PageChange::Nothing()) return;
  ShowDirection(pages::ShowLedDirection(direction, Texts()));
  Commit(change);
}

}  // namespace app
