#pragma once
// LightingPage: the lighting page's logic inside the main window: the
// on/off pair, the rate switch, the rate and brightness sliders, and the
// mode and direction menus. Changes go through the page model
// (pages/model), are saved and announced with 0x4CB.

#include <memory>

#include "app/pages/LightingPageActions.h"
#include "pages/model/LightingTexts.h"
#include "pages/model/LightingView.h"
#include "pages/model/PageChange.h"
#include "pages/model/SliderReportFilter.h"

namespace app {

class CConfigDlg;
class MainControls;

class LightingPage : public LightingPageActions {
 public:
  // `sliderFilter` is the main window's one filter of repeated slider
  // reports, shared with the performance page.
  LightingPage(CConfigDlg& dlg, std::shared_ptr<pages::SliderReportFilter> sliderFilter);

  void OpenModeMenu() override;
  void OpenDirectionMenu() override;
  void OnLights(bool on) override;
  void OnRateSwitch() override;
  void OnMenuChoice(WPARAM wParam, LPARAM lParam) override;
  void OnSlider(const controls::SliderReport& report, bool dragging) override;
  void Refresh() override;

 private:
  MainControls& Controls();
  settings::MouseSettings& Working();
  // The mode and direction names, read once.
  const pages::LightingTexts& Texts();
  void Commit(const pages::PageChange& change);

  void ChooseMode(int mode);
  void ChooseDirection(int direction);

  void ShowState(const pages::LedStateView& view);
  void ShowMode(const pages::LedModeView& view);
  void ShowDirection(const std::string& caption);
  void ShowOnOff(int on);

  CConfigDlg& dlg_;
  std::shared_ptr<pages::SliderReportFilter> filter_;
  pages::LightingTexts texts_;
  bool textsLoaded_ = false;
};

}  // namespace app
