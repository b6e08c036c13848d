#include "app/CommandTable.h"

#include "app/ConfigDlg.h"
#include "app/WebSite.h"
#include "common/LayoutTables.h"
#include "external/HookLibrary.h"

namespace app {
namespace {

using A = AfterCommand;
constexpr A kDone = A::kDefault;

template <int kPage>
A Show(CConfigDlg& d) {
  d.SwitchPage(kPage);
  return kDone;
}
A ShowPerformance(CConfigDlg& d) {
  if (d.SwitchPage(kPerformancePage)) d.RefreshPages();
  return kDone;
}
A Nothing(CConfigDlg&) { return kDone; }
template <int kIndex>
A Profile(CConfigDlg& d) {
  d.Profiles().SelectProfile(kIndex);
  return kDone;
}
template <int kSlot>
A Assign(CConfigDlg& d) {
  d.ButtonsPage().OpenAssignmentMenu(kSlot);
  return kDone;
}
template <int kStage>
A DpiStage(CConfigDlg& d) {
  d.PerformancePage().OnDpiStage(kStage);
  return kDone;
}
template <int kButton>
A Polling(CConfigDlg& d) {
  d.PerformancePage().OnPollingRate(kButton);
  return kDone;
}
template <int kMode>
A DelayMode(CConfigDlg& d) {
  d.MacroPage().SetDelayMode(kMode);
  return kDone;
}
A MacroNameButton(CConfigDlg& d) {
  d.Hook().EnableHook(0);
  return d.MacroPage().OpenMacroNameList() ? kDone : A::kReturnZero;
}

// Shorthand for rows whose action is one call of a page hook.
#define HOOK(page, call) \
  [](CConfigDlg& d) {    \
    d.page().call;       \
    return kDone;        \
  }

// In comparison order; a control that appears twice only ever runs its
// first row.
constexpr CommandRow kRows[] = {
    {Ctl::kWeb,
     [](CConfigDlg&) {
       OpenWebSite(kMakerWebAddress);
       return kDone;
     }},
    {Ctl::kSpare, Nothing},
    {Ctl::kImport, HOOK(Profiles, ImportProfile())},
    {Ctl::kExport, HOOK(Profiles, ExportProfile())},
    {Ctl::kClose,
     [](CConfigDlg& d) {
       d.EndMainWindow();
       return kDone;
     }},
    {Ctl::kMinimise,
     [](CConfigDlg& d) {
       d.Minimise();
       return kDone;
     }},
    {Ctl::kReset, HOOK(Profiles, ResetAllProfiles())},
    {Ctl::kMacroShortcut, Show<kMacroPage>},
    {Ctl::kButtonsBack, Show<kHomePage>},
    {Ctl::kPerfBack, Show<kHomePage>},
    {Ctl::kLightBack, Show<kHomePage>},
    {Ctl::kMacroBack, Show<kHomePage>},
    {Ctl::kButtonsPageBtn, Show<kButtonsPage>},
    {Ctl::kMacroPageBtn, Show<kMacroPage>},
    {Ctl::kLightingPageBtn, Show<kLightingPage>},
    {Ctl::kPerformancePageBtn, ShowPerformance},
    {Ctl::kProfileTab1, Profile<0>},
    {Ctl::kProfileTab2, Profile<1>},
    {Ctl::kProfileTab3, Profile<2>},
    {Ctl::kProfileTab4, Profile<3>},
    {Ctl::kProfileTab5, Profile<4>},
    {Ctl::kAngleOn, HOOK(PerformancePage, OnAngleSnapping(true))},
    {Ctl::kAngleOff, HOOK(PerformancePage, OnAngleSnapping(false))},
    {Ctl::kLiftFirst, HOOK(PerformancePage, OnLiftOff(0))},
    {Ctl::kLiftSecond, HOOK(PerformancePage, OnLiftOff(1))},
    {Ctl::kLedModeBtn, HOOK(LightingPage, OpenModeMenu())},
    {Ctl::kDirectionBtn, HOOK(LightingPage, OpenDirectionMenu())},
    {Ctl::kLightsOn, HOOK(LightingPage, OnLights(true))},
    {Ctl::kLightsOff, HOOK(LightingPage, OnLights(false))},
    {Ctl::kLightSpare1, Nothing},
    {Ctl::kLightSpare2, Nothing},
    {Ctl::kLightSpare3, Nothing},
    {Ctl::kRateSwitch, HOOK(LightingPage, OnRateSwitch())},
    {Ctl::kSeparateXY, HOOK(PerformancePage, OnSeparateXY())},
    {Ctl::kAccelSwitch, HOOK(PerformancePage, OnAccelerationSwitch())},
    {Ctl::kDpiStage1, DpiStage<0>},
    {Ctl::kDpiStage2, DpiStage<1>},
    {Ctl::kDpiStage3, DpiStage<2>},
    {Ctl::kDpiStage4, DpiStage<3>},
    {Ctl::kDblClickUp, HOOK(PerformancePage, OnDoubleClickSpeed(+1))},
    {Ctl::kDblClickDown, HOOK(PerformancePage, OnDoubleClickSpeed(-1))},
    {Ctl::kScrollUp, HOOK(PerformancePage, OnScrollLines(+1))},
    {Ctl::kScrollDown, HOOK(PerformancePage, OnScrollLines(-1))},
    {Ctl::kPolling1, Polling<0>},
    {Ctl::kPolling2, Polling<1>},
    {Ctl::kPolling3, Polling<2>},
    {Ctl::kPolling4, Polling<3>},
    {Ctl::kLoopSwitch, HOOK(MacroPage, OnLoopSwitch())},
    {Ctl::kEntryUp, HOOK(MacroPage, MoveEntryUp())},
    {Ctl::kEntryDelete, HOOK(MacroPage, DeleteEntry())},
    {Ctl::kEntryDown, HOOK(MacroPage, MoveEntryDown())},
    {Ctl::kEditMenu, HOOK(MacroPage, OpenEditMenu())},
    {Ctl::kMouseClickMenu, HOOK(MacroPage, OpenMouseClickMenu())},
    {Ctl::kMacroRename, HOOK(MacroPage, RenameMacro())},
    {Ctl::kMacroNew, HOOK(MacroPage, NewMacro())},
    {Ctl::kMacroImport, HOOK(MacroPage, ImportMacro())},
    {Ctl::kMacroExport, HOOK(MacroPage, ExportMacro())},
    {Ctl::kMacroDelete, HOOK(MacroPage, DeleteMacro())},
    {Ctl::kDelayMode0, DelayMode<0>},
    {Ctl::kDelayMode1, DelayMode<1>},
    {Ctl::kDelayMode2, DelayMode<2>},
    {Ctl::kMacroName, MacroNameButton},
    {Ctl::kRecordStop, HOOK(MacroPage, StopRecording())},
    {Ctl::kRecordStart, HOOK(MacroPage, StartRecording())},
    {Ctl::kAssign1, Assign<0>},
    {Ctl::kAssign2, Assign<1>},
    {Ctl::kAssign3, Assign<2>},
    {Ctl::kAssign4, Assign<3>},
    {Ctl::kAssign5, Assign<4>},
    {Ctl::kAssign6, Assign<5>},
};

#undef HOOK

}  // namespace

std::span<const CommandRow> CommandTable() { return kRows; }

const CommandRow* FindCommand(const MainControls& controls, HWND control) {
  if (!control) return nullptr;
  for (const CommandRow& row : kRows)
    if (controls.Handle(row.control) == control) return &row;
  return nullptr;
}

}  // namespace app
