#include "app/pages/performance/PerformancePage.h"

#include <array>

#include "app/ConfigDlg.h"
#include "controls/BitmapBtn.h"
#include "controls/PngHSliderBar.h"
#include "pages/model/CommitPageChange.h"
#include "pages/model/LightingTexts.h"
#include "pages/model/PerformanceActions.h"

namespace app {
namespace {

constexpr std::array<Ctl, 4> kStageButtons{Ctl::kDpiStage1, Ctl::kDpiStage2, Ctl::kDpiStage3,
                                           Ctl::kDpiStage4};
constexpr std::array<Ctl, 4> kPollingButtons{Ctl::kPolling1, Ctl::kPolling2, Ctl::kPolling3,
                                             Ctl::kPolling4};
constexpr std::array<Ctl, 4> kSliders{Ctl::kDpiSlider, Ctl::kDpiXSlider, Ctl::kDpiYSlider,
                                      Ctl::kAccelSlider};

// The slider control of each DPI slider identifier.
struct DpiSliderRow {
  unsigned id;
  Ctl slider;
};
constexpr DpiSliderRow kDpiSliderRows[] = {
    {pages::kDpiLevelSlider, Ctl::kDpiSlider},
    {pages::kDpiLevelXSlider, Ctl::kDpiXSlider},
    {pages::kDpiLevelYSlider, Ctl::kDpiYSlider},
};

void SetSliderPos(const MainControls& c, Ctl slider, int value) {
  if (CPngHSliderBar* s = c.Slider(slider)) s->SetPos(value);
}

void SetCaption(const MainControls& c, Ctl button, const std::string& text) {
  if (CBitmapBtn* b = c.Button(button)) b->SetCaption(text, 0, 0);
}

}  // namespace

PerformancePage::PerformancePage(CConfigDlg& dlg,
                                   std::shared_ptr<pages::SliderReportFilter> sliderFilter)
    : dlg_(dlg), filter_(std::move(sliderFilter)) {
  if (!filter_) filter_ = std::make_shared<pages::SliderReportFilter>();
}

MainControls& PerformancePage::Controls() { return dlg_.Controls(); }
settings::MouseSettings& PerformancePage::Working() { return dlg_.Store().working(); }

const std::string& PerformancePage::StageText() {
  if (!stageTextLoaded_) {
    stageText_ = pages::LoadDpiStageText(dlg_.LanguageFile());
    stageTextLoaded_ = true;
  }
  return stageText_;
}

void PerformancePage::Commit(const pages::PageChange& change) {
  // The mouse reconnects after a new report interval; its unplug notice is
  // then expected, unless the interval could not be saved and so was never
  // announced.
  const bool expected = dlg_.Link().UnplugExpected();
  if (change.unplugExpected) dlg_.Link().SetUnplugExpected(true);
  if (!pages::CommitPageChange(change, dlg_.Store(), &dlg_.Link())) dlg_.Link().SetUnplugExpected(expected);
}

// ---- showing the state ------------------------------------------------------------

void PerformancePage::ShowStage(const pages::DpiStageView& view) {
  filter_->Forget();
  const MainControls& c = Controls();
  for (std::size_t i = 0; i < kStageButtons.size(); ++i) {
    c.Check(kStageButtons[i], int(i) == view.checkedStage);
    SetCaption(c, kStageButtons[i], view.stageLabels[i]);
  }
  c.Check(Ctl::kSeparateXY, view.separateChecked);
  SetSliderPos(c, Ctl::kDpiSlider, view.levelPosition);
  SetSliderPos(c, Ctl::kDpiXSlider, view.levelXPosition);
  SetSliderPos(c, Ctl::kDpiYSlider, view.levelYPosition);
}

void PerformancePage::ShowPolling(int code) {
  const std::array<bool, 4> checked = pages::ShowPollingRate(code);
  for (std::size_t i = 0; i < kPollingButtons.size(); ++i) Controls().Check(kPollingButtons[i], checked[i]);
}

void PerformancePage::ShowDpiSliders(const pages::DpiSliderVisibility& visible) {
  const MainControls& c = Controls();
  c.Show(Ctl::kDpiSlider, visible.level);
  c.Show(Ctl::kDpiXSlider, visible.levelX);
  c.Show(Ctl::kDpiYSlider, visible.levelY);
}

void PerformancePage::ShowAngleAndLift() {
  const settings::MouseSettings& s = Working();
  const MainControls& c = Controls();
  c.Check(Ctl::kAngleOn, s.AngleV == 128);
  c.Check(Ctl::kAngleOff, s.AngleV != 128);
  c.Check(Ctl::kLiftFirst, s.LiftV == 1);
  c.Check(Ctl::kLiftSecond, s.LiftV != 1);
}

// ---- user actions -----------------------------------------------------------------

void PerformancePage::OnDpiStage(int stage) {
  const pages::PageChange change = pages::ClickDpiStage(Working(), stage);
  if (change == pages::PageChange::Nothing()) return;
  ShowStage(pages::SelectDpiStage(Working(), stage, StageText()));
  Commit(change);
}

void PerformancePage::OnAngleSnapping(bool on) {
  const pages::PageChange change = pages::ClickAngleSnapping(Working(), on);
  ShowAngleAndLift();
  Commit(change);
}

void PerformancePage::OnLiftOff(int which) {
  const pages::PageChange change = pages::ClickLiftOff(Working(), which == 0);
  ShowAngleAndLift();
  Commit(change);
}

void PerformancePage::OnAccelerationSwitch() {
  const pages::PageChange change = pages::ClickAccelerationSwitch(Working());
  Controls().Check(Ctl::kAccelSwitch, Working().AccelerationEnabled == 1);
  Commit(change);
}

void PerformancePage::OnDoubleClickSpeed(int step) {
  const pages::PageChange change = pages::StepDoubleClickSpeed(Working(), step);
  SetCaption(Controls(), Ctl::kDblClickValue, std::to_string(Working().DoubleClickSpeed));
  Commit(change);
}

void PerformancePage::OnScrollLines(int step) {
  const pages::PageChange change = pages::StepScrollLines(Working(), step);
  SetCaption(Controls(), Ctl::kScrollValue, std::to_string(Working().WheelScrollLines));
  Commit(change);
}

void PerformancePage::OnPollingRate(int button) {
  const pages::PageChange change = pages::ClickPollingButton(Working(), button);
  if (change == pages::PageChange::Nothing()) return;
  ShowPolling(Working().PollingRate);
  Commit(change);
}

void PerformancePage::OnSeparateXY() {
  // The check is a toggle button: it already shows its new state.
  const bool separate = Controls().IsChecked(Ctl::kSeparateXY);
  const pages::PageChange change = pages::ClickSeparateCheck(Working(), separate);
  ShowDpiSliders(pages::DpiSlidersFor(separate));
  Commit(change);
}

void PerformancePage::OnSlider(const controls::SliderReport& report, bool dragging) {
  const UINT message = dragging ? controls::kSliderValueDragging : controls::kSliderValueSet;
  if (!filter_->Accept(message, report.value, report.sliderId)) return;
  if (report.sliderId == pages::kAccelerationSlider) {
    Commit(pages::MoveAccelerationSlider(Working(), report.value, !dragging));
    return;
  }
  const auto update = pages::MoveDpiSlider(Working(), report.sliderId, report.value, !dragging, StageText());
  if (!update) return;
  for (const DpiSliderRow& row : kDpiSliderRows)
    if (row.id == report.sliderId) SetSliderPos(Controls(), row.slider, update->position);
  SetCaption(Controls(), kStageButtons[std::size_t(update->stage)], update->label);
  Commit(update->change);
}

// ---- entering the page and refreshing ------------------------------------------------

void PerformancePage::OnShown() {
  const settings::MouseSettings& s = Working();
  Controls().Check(Ctl::kSeparateXY, s.DpiStages[std::size_t(s.ShownDpiStage())].Separate == 1);
}

void PerformancePage::RefreshPollingAndStage() {
  const settings::MouseSettings& s = Working();
  ShowPolling(s.PollingRate);
  ShowStage(pages::SelectDpiStage(s, s.ShownDpiStage(), StageText()));
}

void PerformancePage::RefreshValues(bool pageIsCurrent) {
  const pages::PerformanceView view = pages::RefreshPerformance(Working(), StageText());
  const MainControls& c = Controls();
  SetCaption(c, Ctl::kDblClickValue, view.doubleClickCaption);
  SetCaption(c, Ctl::kScrollValue, view.scrollLinesCaption);
  c.Check(Ctl::kSeparateXY, view.stage.separateChecked);
  SetSliderPos(c, Ctl::kDpiSlider, view.stage.levelPosition);
  SetSliderPos(c, Ctl::kDpiXSlider, view.stage.levelXPosition);
  SetSliderPos(c, Ctl::kDpiYSlider, view.stage.levelYPosition);
  SetSliderPos(c, Ctl::kAccelSlider, view.accelerationPosition);
  c.Check(Ctl::kAccelSwitch, view.accelerationChecked);
  if (pageIsCurrent) {
    // The shared slider, or the X and Y pair, as the stage says.
    ShowDpiSliders(view.sliders);
    c.Show(Ctl::kAccelSlider, true);
  } else {
    for (Ctl slider : kSliders) c.Show(slider, false);
  }
  ShowAngleAndLift();
}

}  // namespace app
