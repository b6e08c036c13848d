#pragma once
// PerformancePage: the performance page's logic inside the main window.
// Every user action goes through the page model (pages/model), which
// changes the working copy and says what to save and post; this class
// carries that out and puts the page's controls in the new state.

#include <memory>
#include <string>

#include "app/pages/PerformancePageActions.h"
#include "pages/model/PageChange.h"
#include "pages/model/PerformanceView.h"
#include "pages/model/SliderReportFilter.h"

namespace app {

class CConfigDlg;
class MainControls;

class PerformancePage : public PerformancePageActions {
 public:
  // `sliderFilter` is the main window's one filter of repeated slider
  // reports, shared with the lighting page.
  PerformancePage(CConfigDlg& dlg, std::shared_ptr<pages::SliderReportFilter> sliderFilter);

  void OnAngleSnapping(bool on) override;
  void OnLiftOff(int which) override;
  void OnSeparateXY() override;
  void OnAccelerationSwitch() override;
  void OnDpiStage(int stage) override;
  void OnDoubleClickSpeed(int step) override;
  void OnScrollLines(int step) override;
  void OnPollingRate(int button) override;
  void OnSlider(const controls::SliderReport& report, bool dragging) override;
  void OnShown() override;
  void RefreshPollingAndStage() override;
  void RefreshValues(bool pageIsCurrent) override;

 private:
  MainControls& Controls();
  settings::MouseSettings& Working();
  // The language file's DPISTAGE text, read once.
  const std::string& StageText();
  // Saves and posts what `change` asks for.
  void Commit(const pages::PageChange& change);

  void ShowStage(const pages::DpiStageView& view);
  void ShowPolling(int code);
  void ShowDpiSliders(const pages::DpiSliderVisibility& visible);
  void ShowAngleAndLift();

  CConfigDlg& dlg_;
  std::shared_ptr<pages::SliderReportFilter> filter_;
  std::string stageText_;
  bool stageTextLoaded_ = false;
};

}  // namespace app
