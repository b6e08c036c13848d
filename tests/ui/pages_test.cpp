// Page switching by clicks: what each page shows, hides, enables and
// checks, and which page hooks run.

#include <algorithm>

#include <gtest/gtest.h>

#include "common/ControlRects.h"
#include "common/LayoutTables.h"
#include "tests/ui/support/ProgramHarness.h"
#include "tests/ui/support/RecordingPages.h"

namespace {

using app::Ctl;
using platform::Rect;
using uitest::CallLog;
using uitest::ProgramHarness;

const Rect kButtonsPageButton = app::ControlRect(app::Ctl::kButtonsPageBtn);
const Rect kLightingPageButton = app::ControlRect(app::Ctl::kLightingPageBtn);
const Rect kPerformancePageButton = app::ControlRect(app::Ctl::kPerformancePageBtn);
const Rect kMacroPageButton = app::ControlRect(app::Ctl::kMacroPageBtn);
// The performance, lighting and macro pages share one back button rectangle.
const Rect kBackButton = app::ControlRect(app::Ctl::kPerfBack);
const Rect kMacroShortcut = app::ControlRect(app::Ctl::kMacroShortcut);

struct PageCase {
  const char* name;
  Rect pageButton;
  app::Page page;
  Ctl pageButtonCtl;
  Ctl label;
  Rect sample;  // one control of the page, clickable there
};

const PageCase kPageCases[] = {
    {"buttons", kButtonsPageButton, app::kButtonsPage, Ctl::kButtonsPageBtn, Ctl::kButtonsPageLabel,
     app::ControlRect(app::Ctl::kProfileTab1)},
    {"lighting", kLightingPageButton, app::kLightingPage, Ctl::kLightingPageBtn, Ctl::kLightingPageLabel,
     app::ControlRect(app::Ctl::kLightsOn)},
    {"performance", kPerformancePageButton, app::kPerformancePage, Ctl::kPerformancePageBtn,
     Ctl::kPerformancePageLabel, app::ControlRect(app::Ctl::kDpiStage1)},
    {"macro", kMacroPageButton, app::kMacroPage, Ctl::kMacroPageBtn, Ctl::kMacroPageLabel,
     app::ControlRect(app::Ctl::kMacroName)},
};

constexpr Ctl kPageButtons[] = {Ctl::kButtonsPageBtn, Ctl::kLightingPageBtn, Ctl::kPerformancePageBtn,
                                Ctl::kMacroPageBtn};
constexpr Ctl kPageLabels[] = {Ctl::kButtonsPageLabel, Ctl::kLightingPageLabel, Ctl::kPerformancePageLabel,
                               Ctl::kMacroPageLabel};
constexpr Ctl kTopControls[] = {Ctl::kSpare, Ctl::kImport, Ctl::kReset, Ctl::kExport};

bool Visible(app::CConfigDlg& d, Ctl c) { return ::IsWindowVisible(d.Controls().Handle(c)); }
bool Enabled(app::CConfigDlg& d, Ctl c) { return ::IsWindowEnabled(d.Controls().Handle(c)); }

// Controls of `page` other than `except`: all shown or all hidden.
void ExpectPageControls(app::CConfigDlg& d, app::Page page, bool shown,
                        std::initializer_list<Ctl> except = {}) {
  for (const app::PageLayout& layout : app::PageLayouts()) {
    if (layout.page != page) continue;
    for (const app::ControlRow& entry : layout.controls) {
      if (std::find(except.begin(), except.end(), entry.ctl) != except.end()) continue;
      EXPECT_EQ(Visible(d, entry.ctl), shown) << "control " << int(entry.ctl);
    }
  }
}

TEST(Pages, HomePageShowsThePageButtonsOnly) {
  ProgramHarness p;
  p.Run([&] {
    app::CConfigDlg& d = *p.Dialog();
    for (Rect r : {kButtonsPageButton, kLightingPageButton, kPerformancePageButton, kMacroPageButton})
      EXPECT_TRUE(p.ShownAt(r));
    for (Ctl c : kPageButtons) EXPECT_FALSE(d.Controls().IsChecked(c));
    for (Ctl c : kPageLabels) EXPECT_FALSE(Visible(d, c));
    for (Ctl c : kTopControls) EXPECT_TRUE(Enabled(d, c));
    for (app::Page page : {app::kButtonsPage, app::kPerformancePage, app::kLightingPage, app::kMacroPage})
      ExpectPageControls(d, page, false);
  });
}

TEST(Pages, EachPageButtonShowsItsPageAndBackReturnsHome) {
  for (const PageCase& c : kPageCases) {
    SCOPED_TRACE(c.name);
    ProgramHarness p;
    p.Run([&] {
      app::CConfigDlg& d = *p.Dialog();
      p.ClickCentre(c.pageButton);
      EXPECT_EQ(d.CurrentPage(), c.page);
      EXPECT_TRUE(p.ShownAt(c.sample));
      for (Ctl b : kPageButtons) {
        EXPECT_FALSE(Visible(d, b));
        EXPECT_EQ(d.Controls().IsChecked(b), b == c.pageButtonCtl);
      }
      for (Ctl l : kPageLabels) EXPECT_EQ(Visible(d, l), l == c.label);
      const bool macro = c.page == app::kMacroPage;
      for (Ctl t : kTopControls) EXPECT_EQ(Enabled(d, t), !macro);
      EXPECT_TRUE(Visible(d, Ctl::kReset));
      for (app::Page other :
           {app::kButtonsPage, app::kPerformancePage, app::kLightingPage, app::kMacroPage}) {
        if (other == c.page) ExpectPageControls(d, other, true, {Ctl::kDpiXSlider, Ctl::kDpiYSlider});
        else ExpectPageControls(d, other, false);
      }

      p.ClickCentre(c.page == app::kButtonsPage ? app::ControlRect(app::Ctl::kButtonsBack) : kBackButton);
      EXPECT_EQ(d.CurrentPage(), app::kHomePage);
      EXPECT_TRUE(p.ShownAt(c.pageButton));
      for (Ctl b : kPageButtons) EXPECT_FALSE(d.Controls().IsChecked(b));
      for (Ctl l : kPageLabels) EXPECT_FALSE(Visible(d, l));
      for (Ctl t : kTopControls) EXPECT_TRUE(Enabled(d, t));
    });
  }
}

TEST(Pages, PerformancePageHidesTheSeparateAxisSlidersAndRefreshes) {
  ProgramHarness p;
  CallLog log;
  p.SetUp([&](app::CConfigDlg& d) { uitest::InstallRecordingPages(d, log); });
  p.Run([&] {
    app::CConfigDlg& d = *p.Dialog();
    log.calls.clear();
    p.ClickCentre(kPerformancePageButton);
    EXPECT_FALSE(Visible(d, Ctl::kDpiXSlider));
    EXPECT_FALSE(Visible(d, Ctl::kDpiYSlider));
    EXPECT_TRUE(Visible(d, Ctl::kDpiSlider));
    EXPECT_TRUE(Visible(d, Ctl::kAccelSlider));
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Performance.OnShown",
                                                   "Performance.RefreshPollingAndStage", "Lighting.Refresh",
                                                   "Performance.RefreshValues 1", "ShowAssignmentCaptions"}));
  });
}

TEST(Pages, OtherPagesRunTheirSetUpWithoutRefreshing) {
  const std::pair<Rect, const char*> kCases[] = {{kButtonsPageButton, nullptr},
                                                 {kLightingPageButton, "Lighting.OnShown"},
                                                 {kMacroPageButton, "Macro.OnShown"}};
  for (const auto& [button, hook] : kCases) {
    ProgramHarness p;
    CallLog log;
    p.SetUp([&](app::CConfigDlg& d) { uitest::InstallRecordingPages(d, log); });
    p.Run([&] {
      log.calls.clear();
      p.ClickCentre(button);
      EXPECT_EQ(log.calls, hook ? std::vector<std::string>{hook} : std::vector<std::string>{});
    });
  }
}

TEST(Pages, LightingRateSliderFollowsTheRateSwitch) {
  ProgramHarness p;
  CallLog log;  // page logic that leaves the switch alone
  p.SetUp([&](app::CConfigDlg& d) { uitest::InstallRecordingPages(d, log); });
  p.Run([&] {
    app::CConfigDlg& d = *p.Dialog();
    p.ClickCentre(kLightingPageButton);
    EXPECT_FALSE(Enabled(d, Ctl::kRateSlider));
    p.ClickCentre(kBackButton);
    d.Controls().Check(Ctl::kRateSwitch, true);
    p.ClickCentre(kLightingPageButton);
    EXPECT_TRUE(Enabled(d, Ctl::kRateSlider));
  });
}

TEST(Pages, MacroShortcutOfTheButtonsPageOpensTheMacroPage) {
  ProgramHarness p;
  p.Run([&] {
    p.ClickCentre(kButtonsPageButton);
    p.ClickCentre(kMacroShortcut);
    EXPECT_EQ(p.Dialog()->CurrentPage(), app::kMacroPage);
    EXPECT_TRUE(p.Dialog()->Controls().IsChecked(Ctl::kMacroPageBtn));
  });
}

TEST(Pages, BlankPageHidesItsListAndKeepsTheRest) {
  ProgramHarness p;
  p.Run([&] {
    app::CConfigDlg& d = *p.Dialog();
    p.ClickCentre(kLightingPageButton);
    p.FromService(0x50E, 0, 0);
    EXPECT_EQ(d.CurrentPage(), app::kBlankPage);
    for (Ctl b : kPageButtons) {
      EXPECT_FALSE(Visible(d, b));
      EXPECT_FALSE(d.Controls().IsChecked(b));
    }
    ExpectPageControls(d, app::kMacroPage, false);
    ExpectPageControls(d, app::kPerformancePage, false);
    for (Ctl c : {Ctl::kMacroShortcut, Ctl::kAssign1, Ctl::kAssign6, Ctl::kLightsOn, Ctl::kLightsOff,
                  Ctl::kLightSpare1, Ctl::kRateSwitch, Ctl::kRateSlider})
      EXPECT_FALSE(Visible(d, c)) << int(c);
    EXPECT_TRUE(Visible(d, Ctl::kButtonsBack));
    // Left as the lighting page had them.
    for (Ctl c : {Ctl::kLedModeBtn, Ctl::kBrightnessSlider, Ctl::kColorPicker, Ctl::kLightingPageLabel})
      EXPECT_TRUE(Visible(d, c)) << int(c);
    // No page picture: black where the lighting picture was.
    p.H().Pump();
    for (platform::Point at : {platform::Point{450, 5}, platform::Point{10, 600}})
      EXPECT_EQ(p.H().Pixel(p.Main(), at.x, at.y), 0xFF000000u);
  });
}

}  // namespace
