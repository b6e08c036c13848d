#include "app/PageSwitch.h"

#include <initializer_list>

#include "pages/OwnColorSelect.h"

namespace app {
namespace {

// The home page's button and label of each page.
struct PageEntry {
  Page page;
  Ctl button;
  Ctl label;
};
constexpr PageEntry kPageEntries[] = {
    {kButtonsPage, Ctl::kButtonsPageBtn, Ctl::kButtonsPageLabel},
    {kLightingPage, Ctl::kLightingPageBtn, Ctl::kLightingPageLabel},
    {kPerformancePage, Ctl::kPerformancePageBtn, Ctl::kPerformancePageLabel},
    {kMacroPage, Ctl::kMacroPageBtn, Ctl::kMacroPageLabel},
};

constexpr Ctl kTopControls[] = {Ctl::kSpare, Ctl::kImport, Ctl::kReset, Ctl::kExport};

// What the blank page hides; everything else keeps its state.
constexpr Ctl kBlankHidesLighting[] = {Ctl::kLightsOn,    Ctl::kLightsOff,   Ctl::kLightSpare1,
                                       Ctl::kLightSpare2, Ctl::kLightSpare3, Ctl::kRateSwitch,
                                       Ctl::kRateSlider};
constexpr Ctl kBlankHidesButtons[] = {Ctl::kMacroShortcut, Ctl::kAssign1, Ctl::kAssign2, Ctl::kAssign3,
                                      Ctl::kAssign4,       Ctl::kAssign5, Ctl::kAssign6};

void ShowPageControls(const MainControls& c, Page page, bool show) {
  for (const PageLayout& layout : PageLayouts())
    if (layout.page == page)
      for (const ControlRow& entry : layout.controls) c.Show(entry.ctl, show);
}

// Home page buttons hidden (or shown), `current` checked, the others not;
// the labels of the other pages hidden.
void SetPageButtons(const MainControls& c, int current, bool showButtons) {
  for (const PageEntry& e : kPageEntries) {
    c.Show(e.button, showButtons);
    c.Check(e.button, e.page == current);
    c.Show(e.label, e.page == current);
  }
}

void ShowBlankPage(const MainControls& c) {
  for (const PageEntry& e : kPageEntries) {
    c.Show(e.button, false);
    c.Check(e.button, false);
  }
  ShowPageControls(c, kMacroPage, false);
  ShowPageControls(c, kPerformancePage, false);
  for (Ctl ctl : kBlankHidesButtons) c.Show(ctl, false);
  for (Ctl ctl : kBlankHidesLighting) c.Show(ctl, false);
  c.Show(Ctl::kButtonsBack, true);
}

void ShowOnePage(const MainControls& c, Page page) {
  for (Page p : {kButtonsPage, kPerformancePage, kLightingPage, kMacroPage})
    if (p != page) ShowPageControls(c, p, false);
  if (page != kHomePage) ShowPageControls(c, page, true);
}

}  // namespace

void ShowPage(int page, const MainControls& c, const PageHooks& hooks, CWnd& window) {
  for (Ctl ctl : kTopControls) c.Enable(ctl, true);
  c.Show(Ctl::kReset, true);

  switch (page) {
    case kHomePage:
      SetPageButtons(c, kHomePage, true);
      ShowOnePage(c, kHomePage);
      break;
    case kButtonsPage:
      SetPageButtons(c, page, false);
      ShowOnePage(c, kButtonsPage);
      break;
    case kPerformancePage:
      SetPageButtons(c, page, false);
      ShowOnePage(c, kPerformancePage);
      c.Show(Ctl::kDpiXSlider, false);
      c.Show(Ctl::kDpiYSlider, false);
      hooks.performance.OnShown();
      break;
    case kLightingPage:
      SetPageButtons(c, page, false);
      ShowOnePage(c, kLightingPage);
      c.Enable(Ctl::kRateSlider, c.IsChecked(Ctl::kRateSwitch));
      if (COwnColorSelect* picker = c.ColorPicker()) picker->Reset(platform::ColorRef(hooks.ledColor));
      hooks.lighting.OnShown();
      break;
    case kMacroPage:
      SetPageButtons(c, page, false);
      for (Ctl ctl : kTopControls) c.Enable(ctl, false);
      ShowOnePage(c, kMacroPage);
      hooks.macro.OnShown();
      break;
    case kBlankPage:
      ShowBlankPage(c);
      break;
    default:
      break;
  }
  window.RedrawWindow();
}

}  // namespace app
