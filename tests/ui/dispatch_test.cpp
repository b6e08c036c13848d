// Commands of the main window: which action each control reaches, closing,
// minimising, keys that must do nothing, popups closed by every command
// and by dragging, and the private messages routed to the pages.

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "app/MainMessages.h"
#include "common/ControlRects.h"
#include "common/LayoutTables.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/System.h"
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

struct ClickCase {
  Rect page;     // page button to open first (empty: stay home)
  Rect control;  // where the user clicks
  const char* call;
};

// Visible controls, reached by real clicks.
const ClickCase kClicks[] = {
    {{}, app::ControlRect(app::Ctl::kImport), "ImportProfile"},
    {{}, app::ControlRect(app::Ctl::kReset), "ResetAllProfiles"},
    {{}, app::ControlRect(app::Ctl::kExport), "ExportProfile"},
    {kButtonsPageButton, app::ControlRect(app::Ctl::kProfileTab1), "SelectProfile 0"},
    {kButtonsPageButton, app::ControlRect(app::Ctl::kProfileTab5), "SelectProfile 4"},
    {kButtonsPageButton, app::ControlRect(app::Ctl::kAssign1), "OpenAssignmentMenu 0"},
    {kButtonsPageButton, {292, 247 + 37 * 5, 477, 268 + 37 * 5}, "OpenAssignmentMenu 5"},
    {kPerformancePageButton, app::ControlRect(app::Ctl::kDpiStage1), "OnDpiStage 0"},
    {kPerformancePageButton, app::ControlRect(app::Ctl::kDpiStage4), "OnDpiStage 3"},
    {kPerformancePageButton, app::ControlRect(app::Ctl::kPolling1), "OnPollingRate 0"},
    {kPerformancePageButton, app::ControlRect(app::Ctl::kPolling4), "OnPollingRate 3"},
    {kLightingPageButton, app::ControlRect(app::Ctl::kLightsOn), "OnLights 1"},
    {kLightingPageButton, app::ControlRect(app::Ctl::kLightsOff), "OnLights 0"},
    {kLightingPageButton, app::ControlRect(app::Ctl::kLedModeBtn), "OpenModeMenu"},
    {kLightingPageButton, app::ControlRect(app::Ctl::kRateSwitch), "OnRateSwitch"},
    {kMacroPageButton, app::ControlRect(app::Ctl::kMacroNew), "NewMacro"},
    {kMacroPageButton, app::ControlRect(app::Ctl::kMacroDelete), "DeleteMacro"},
    {kMacroPageButton, app::ControlRect(app::Ctl::kMacroRename), "RenameMacro"},
    {kMacroPageButton, app::ControlRect(app::Ctl::kMacroImport), "ImportMacro"},
    {kMacroPageButton, app::ControlRect(app::Ctl::kMacroExport), "ExportMacro"},
    {kMacroPageButton, app::ControlRect(app::Ctl::kRecordStart), "StartRecording"},
    {kMacroPageButton, app::ControlRect(app::Ctl::kDelayMode0), "SetDelayMode 0"},
    {kMacroPageButton, app::ControlRect(app::Ctl::kDelayMode1), "SetDelayMode 1"},
    {kMacroPageButton, app::ControlRect(app::Ctl::kDelayMode2), "SetDelayMode 2"},
    {kMacroPageButton, app::ControlRect(app::Ctl::kLoopSwitch), "OnLoopSwitch"},
    {kMacroPageButton, app::ControlRect(app::Ctl::kEntryUp), "MoveEntryUp"},
    {kMacroPageButton, app::ControlRect(app::Ctl::kEntryDelete), "DeleteEntry"},
    {kMacroPageButton, app::ControlRect(app::Ctl::kEntryDown), "MoveEntryDown"},
    {kMacroPageButton, app::ControlRect(app::Ctl::kEditMenu), "OpenEditMenu"},
    {kMacroPageButton, app::ControlRect(app::Ctl::kMouseClickMenu), "OpenMouseClickMenu"},
    {kMacroPageButton, app::ControlRect(app::Ctl::kMacroName), "OpenMacroNameList"},
};

TEST(Dispatch, ClicksReachTheirActions) {
  for (const ClickCase& c : kClicks) {
    SCOPED_TRACE(c.call);
    ProgramHarness p;
    CallLog log;
    p.SetUp([&](app::CConfigDlg& d) { uitest::InstallRecordingPages(d, log); });
    p.Run([&] {
      if (!c.page.IsEmpty()) p.ClickCentre(c.page);
      log.calls.clear();
      p.ClickCentre(c.control);
      EXPECT_EQ(log.Last(), c.call);
    });
  }
}

// Zero-size and disabled controls can't be clicked; their commands are sent
// as the button would send them.
TEST(Dispatch, CommandsOfControlsWithoutPixelsReachTheirActions) {
  const std::pair<Ctl, const char*> kCases[] = {
      {Ctl::kAngleOn, "OnAngleSnapping 1"},       {Ctl::kAngleOff, "OnAngleSnapping 0"},
      {Ctl::kLiftFirst, "OnLiftOff 0"},           {Ctl::kLiftSecond, "OnLiftOff 1"},
      {Ctl::kSeparateXY, "OnSeparateXY"},         {Ctl::kAccelSwitch, "OnAccelerationSwitch"},
      {Ctl::kDblClickUp, "OnDoubleClickSpeed 1"}, {Ctl::kDblClickDown, "OnDoubleClickSpeed -1"},
      {Ctl::kScrollUp, "OnScrollLines 1"},        {Ctl::kScrollDown, "OnScrollLines -1"},
      {Ctl::kDirectionBtn, "OpenDirectionMenu"},  {Ctl::kRecordStop, "StopRecording"},
  };
  ProgramHarness p;
  CallLog log;
  p.SetUp([&](app::CConfigDlg& d) { uitest::InstallRecordingPages(d, log); });
  p.Run([&] {
    app::CConfigDlg& d = *p.Dialog();
    for (const auto& [ctl, call] : kCases) {
      log.calls.clear();
      ::SendMessage(p.Main(), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED),
                    HandleToLParam(d.Controls().Handle(ctl)));
      EXPECT_EQ(log.Last(), call);
    }
    // Controls without an action, and a handle that is no control, run nothing.
    for (Ctl ctl : {Ctl::kSpare, Ctl::kLightSpare1, Ctl::kDblClickValue}) {
      log.calls.clear();
      ::SendMessage(p.Main(), WM_COMMAND, 0, HandleToLParam(d.Controls().Handle(ctl)));
      EXPECT_TRUE(log.calls.empty()) << int(ctl);
    }
    ::SendMessage(p.Main(), WM_COMMAND, 0, HandleToLParam(p.Main()));
    EXPECT_TRUE(::IsWindow(p.Main()));
  });
}

TEST(Dispatch, CommandOfTheCurrentPagesButtonChangesAndRedrawsNothing) {
  ProgramHarness p;
  CallLog log;
  p.SetUp([&](app::CConfigDlg& d) { uitest::InstallRecordingPages(d, log); });
  p.Run([&] {
    app::CConfigDlg& d = *p.Dialog();
    for (auto [button, ctl] : {std::pair{kPerformancePageButton, Ctl::kPerformancePageBtn},
                               std::pair{kMacroPageButton, Ctl::kMacroPageBtn}}) {
      p.ClickCentre(button);
      const int presents = p.H().Native(p.Main())->presents;
      log.calls.clear();
      // The page's own button is hidden there; its command still may come.
      ::SendMessage(p.Main(), WM_COMMAND, 0, HandleToLParam(d.Controls().Handle(ctl)));
      p.H().Pump();
      EXPECT_TRUE(log.calls.empty());
      EXPECT_EQ(p.H().Native(p.Main())->presents, presents);
      p.ClickCentre(app::ControlRect(app::Ctl::kPerfBack));  // the pages share its rectangle
    }
  });
}

TEST(Dispatch, CloseButtonAndCommandWithoutControlEndTheWindow) {
  for (bool viaButton : {true, false}) {
    ProgramHarness p;
    std::string before;
    p.Run(
        [&] {
          before = ProgramHarness::ReadFile(p.SettingsFile());
          if (viaButton) p.ClickCentre(app::ControlRect(app::Ctl::kClose));
          else ::PostMessage(p.Main(), WM_COMMAND, 0, 0);
        },
        false);
    EXPECT_FALSE(p.WaitedAfterSession()) << viaButton;
    EXPECT_EQ(p.Main(), nullptr);
    EXPECT_EQ(ProgramHarness::ReadFile(p.SettingsFile()), before);
  }
}

TEST(Dispatch, DesktopCloseRequestEndsTheWindow) {
  ProgramHarness p;
  p.Run([&] { p.H().RequestClose(p.Main()); }, false);
  EXPECT_FALSE(p.WaitedAfterSession());
  EXPECT_EQ(p.Main(), nullptr);
}

TEST(Dispatch, MinimiseButtonMinimises) {
  ProgramHarness p;
  p.Run([&] {
    p.ClickCentre(app::ControlRect(app::Ctl::kMinimise));
    ASSERT_NE(p.H().Native(p.Main()), nullptr);
    EXPECT_TRUE(p.H().Native(p.Main())->minimized);
    EXPECT_TRUE(CWnd::FromHandle(p.Main())->IsIconic());
    EXPECT_TRUE(::IsWindow(p.Main()));
  });
}

TEST(Dispatch, WindowTakesClicksAfterAMinimiseRestoredOrNotCarriedOut) {
  for (const bool windowManager : {true, false}) {
    SCOPED_TRACE(windowManager ? "restored from the task bar" : "no window manager to minimise it");
    ProgramHarness p;
    p.H().SetDesktopMinimises(windowManager);
    p.Run(
        [&] {
          p.ClickCentre(kButtonsPageButton);
          p.ServiceReceived();
          p.ClickCentre(app::ControlRect(app::Ctl::kMinimise));
          EXPECT_EQ(CWnd::FromHandle(p.Main())->IsIconic(), windowManager);
          if (windowManager) {
            p.H().RestoreFromDesktop(p.Main());
            p.H().Pump();
            EXPECT_FALSE(CWnd::FromHandle(p.Main())->IsIconic());
          }
          p.ClickCentre(app::ControlRect(app::Ctl::kProfileTab4));  // profile tab 4
          EXPECT_EQ(p.SavedSettings().Profile, 3);
          EXPECT_EQ(p.ServiceReceived(), (std::vector<platform::os::EndpointMessage>{{0x512, 0, 0}}));
          p.ClickCentre(app::ControlRect(app::Ctl::kClose));  // the close button
        },
        false);
    EXPECT_FALSE(p.WaitedAfterSession());
    EXPECT_EQ(p.Main(), nullptr);
  }
}

TEST(Dispatch, EnterAndEscapeDoNothing) {
  ProgramHarness p;
  p.Run([&] {
    p.ClickCentre(kButtonsPageButton);
    for (UINT vk : {VK_RETURN, VK_ESCAPE}) {
      p.H().KeyPress(vk);
      p.H().Pump();
      ASSERT_NE(p.Main(), nullptr);
      EXPECT_EQ(p.Dialog()->CurrentPage(), app::kButtonsPage);
    }
  });
}

// A small top-level window standing in for a popup menu or the name list.
std::unique_ptr<CWnd> OpenPopup() {
  auto w = std::make_unique<CWnd>();
  w->CreateEx(0, "", WS_POPUP | WS_VISIBLE, Rect{100, 100, 200, 200}, nullptr);
  return w;
}

TEST(Dispatch, EveryCommandAndDraggingCloseOpenPopups) {
  ProgramHarness p;
  CallLog log;  // the import button's own action opens no dialog here
  p.SetUp([&](app::CConfigDlg& d) { uitest::InstallRecordingPages(d, log); });
  p.Run([&] {
    app::CConfigDlg& d = *p.Dialog();
    auto open = [&] {
      d.OpenPopupMenu(OpenPopup(), 2);
      d.OpenMacroNameList(OpenPopup());
      ASSERT_TRUE(d.HasPopupMenu() && d.HasMacroNameList());
    };
    open();
    p.ClickCentre(app::ControlRect(app::Ctl::kImport));  // import: an action of its own
    EXPECT_EQ(log.Last(), "ImportProfile");
    EXPECT_FALSE(d.HasPopupMenu());
    EXPECT_FALSE(d.HasMacroNameList());

    open();
    const platform::Rect before = CWnd::FromHandle(p.Main())->GetWindowRect();
    p.H().Press({450, 580});  // the window's own surface
    p.H().Pump();
    EXPECT_FALSE(d.HasPopupMenu());
    EXPECT_FALSE(d.HasMacroNameList());
    EXPECT_EQ(d.PopupTarget(), -1);
    p.H().MoveMouse({470, 590});
    p.H().Release({470, 590});
    p.H().Pump();
    EXPECT_EQ(CWnd::FromHandle(p.Main())->GetWindowRect(), before.Offset(20, 10));
  });
}

// The rectangle the layout tables give a control.
Rect LayoutRect(Ctl ctl) {
  for (const app::PageLayout& page : app::PageLayouts())
    for (const app::ControlRow& row : page.controls)
      if (row.ctl == ctl) return row.rect;
  ADD_FAILURE() << "no layout row for control " << int(ctl);
  return {};
}

TEST(Dispatch, PressOnALabelDragsTheWindowAndClosesPopupsAsTheBackgroundDoes) {
  struct Case {
    const char* what;
    Rect pageButton;
    int page;
    Ctl label;
  };
  const Case cases[] = {
      {"DPI stages", kPerformancePageButton, app::kPerformancePage, Ctl::kPerfTitleStages},
      {"a scale label", kPerformancePageButton, app::kPerformancePage, Ctl::kDpiScale2},
      {"Lighting mode", kLightingPageButton, app::kLightingPage, Ctl::kLightTitleMode},
      {"the buttons page heading", kButtonsPageButton, app::kButtonsPage, Ctl::kButtonsHeading},
      {"times", kMacroPageButton, app::kMacroPage, Ctl::kMacroLabel21},
  };
  ProgramHarness p;
  p.Run([&] {
    app::CConfigDlg& d = *p.Dialog();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      if (d.CurrentPage() != app::kHomePage) p.ClickCentre({780, 511, 858, 535});  // back home
      p.ClickCentre(c.pageButton);
      ASSERT_EQ(d.CurrentPage(), c.page);
      d.OpenPopupMenu(OpenPopup(), 2);
      d.OpenMacroNameList(OpenPopup());
      CWnd* main = CWnd::FromHandle(p.Main());
      const Rect before = main->GetWindowRect();
      platform::Point at{(LayoutRect(c.label).left + LayoutRect(c.label).right) / 2,
                         (LayoutRect(c.label).top + LayoutRect(c.label).bottom) / 2};
      main->ClientToScreen(&at);
      p.H().Press(at);
      p.H().Pump();
      EXPECT_FALSE(d.HasPopupMenu());
      EXPECT_FALSE(d.HasMacroNameList());
      p.H().MoveMouse({at.x + 20, at.y + 10});
      p.H().Release({at.x + 20, at.y + 10});
      p.H().Pump();
      EXPECT_EQ(main->GetWindowRect(), before.Offset(20, 10));
      // And back by the label where it is now, for the next page's clicks.
      p.H().Press({at.x + 20, at.y + 10});
      p.H().Pump();
      p.H().Release(at);
      p.H().Pump();
      ASSERT_EQ(main->GetWindowRect(), before);
    }
  });
}

TEST(Dispatch, PopupChoiceGoesToThePageThatIsShown) {
  const std::pair<Rect, const char*> kCases[] = {{kButtonsPageButton, "Buttons.OnMenuChoice 7"},
                                                 {kMacroPageButton, "Macro.OnMenuChoice 7"},
                                                 {kLightingPageButton, "Lighting.OnMenuChoice 7"},
                                                 {kPerformancePageButton, nullptr}};
  for (const auto& [page, call] : kCases) {
    ProgramHarness p;
    CallLog log;
    p.SetUp([&](app::CConfigDlg& d) { uitest::InstallRecordingPages(d, log); });
    p.Run([&] {
      app::CConfigDlg& d = *p.Dialog();
      p.ClickCentre(page);
      d.OpenPopupMenu(OpenPopup(), 3);
      log.calls.clear();
      ::PostMessage(p.Main(), app::kPopupItemChosen, 7, 0);
      p.H().Pump();
      EXPECT_FALSE(d.HasPopupMenu());
      EXPECT_EQ(d.PopupTarget(), -1);
      EXPECT_EQ(log.calls, call ? std::vector<std::string>{call} : std::vector<std::string>{});
    });
  }
}

TEST(Dispatch, MacroNameChoiceClosesTheListAndSelectsOnlyRealNumbers) {
  ProgramHarness p;
  CallLog log;
  p.SetUp([&](app::CConfigDlg& d) { uitest::InstallRecordingPages(d, log); });
  p.Run([&] {
    app::CConfigDlg& d = *p.Dialog();
    for (std::int64_t chosen : {3, -1}) {
      d.OpenMacroNameList(OpenPopup());
      log.calls.clear();
      ::PostMessage(p.Main(), app::kMacroNameChosen, WPARAM(chosen), 0);
      p.H().Pump();
      EXPECT_FALSE(d.HasMacroNameList());
      EXPECT_EQ(log.calls,
                chosen >= 0 ? std::vector<std::string>{"SelectMacro 3"} : std::vector<std::string>{});
    }
  });
}

TEST(Dispatch, ControlAndHookMessagesReachTheirPage) {
  struct Case {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    const char* call;
  };
  const Case kCases[] = {
      {0x446, 5, 10001, "Performance.Set 10001 5"}, {0x447, 4, 10010, "Performance.Dragging 10010 4"},
      {0x446, 9, 10008, "Lighting.Set 10008 9"},    {0x447, 2, 10009, "Lighting.Dragging 10009 2"},
      {0x8D2, 0x41, 0x80, "OnHookKey 65"},          {0x1402, 0x31, 0, "OnLoopCountKey 49"},
      {0x3400, 0, 0, "OnListMessage 13312"},        {0x3404, 0, 0, "OnListMessage 13316"},
  };
  ProgramHarness p;
  CallLog log;
  p.SetUp([&](app::CConfigDlg& d) { uitest::InstallRecordingPages(d, log); });
  p.Run([&] {
    for (const Case& c : kCases) {
      log.calls.clear();
      const LRESULT result = ::SendMessage(p.Main(), c.message, c.wParam, c.lParam);
      EXPECT_EQ(log.calls, std::vector<std::string>{c.call});
      if (c.message == 0x8D2) {
        EXPECT_EQ(result, 1);
      }
    }
  });
}

TEST(Dispatch, ColorPickedIsSavedAndAnnounced) {
  ProgramHarness p;
  p.Run([&] {
    p.ServiceReceived();
    EXPECT_EQ(::SendMessage(p.Main(), app::kColorPicked, 0x00336699, 0), 0);
    EXPECT_NE(ProgramHarness::ReadFile(p.SettingsFile()).find("LedColor=3368601\n"), std::string::npos);
    EXPECT_EQ(p.ServiceReceived(), (std::vector<platform::os::EndpointMessage>{{0x4CB, 0, 0}}));
  });
}

TEST(Dispatch, WebButtonStartsTheBrowserWithTheAddressAsItsOwnArgument) {
  // A browser whose path holds a blank, named without quotes, with and
  // without arguments after it.
  for (const char* arguments : {" --new-window", ""}) {
    SCOPED_TRACE(arguments);
    ProgramHarness p;
    const std::string folder = p.Root() + "my browser/";
    const std::string out = p.Root() + "args.txt";
    ProgramHarness::WriteFile(folder + "open", "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > '" +
                                                   out + "'\n");
    testsupport::sys::MakeExecutable(folder + "open");
    {
      const testsupport::EnvGuard browser("BROWSER", folder + "open" + arguments);
      p.Run([&] {
        p.ClickCentre(app::ControlRect(app::Ctl::kWeb));
        for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i) ::usleep(10000);
      });
    }
    for (int i = 0; i < 100 && ProgramHarness::ReadFile(out).empty(); ++i) ::usleep(10000);
    EXPECT_EQ(ProgramHarness::ReadFile(out), "[https://www.brontel.example/]");
  }
}

}  // namespace
