#include "tests/ui/support/RecordingPages.h"

#include <memory>

namespace uitest {
namespace {

std::string N(const char* name, long long v) { return std::string(name) + " " + std::to_string(v); }

struct Profiles : app::ProfileActions {
  explicit Profiles(CallLog& l) : log(l) {}
  void ImportProfile() override { log.Add("ImportProfile"); }
  void ExportProfile() override { log.Add("ExportProfile"); }
  void ResetAllProfiles() override { log.Add("ResetAllProfiles"); }
  void SelectProfile(int i) override { log.Add(N("SelectProfile", i)); }
  CallLog& log;
};

struct Buttons : app::ButtonsPageActions {
  explicit Buttons(CallLog& l) : log(l) {}
  void OpenAssignmentMenu(int slot) override { log.Add(N("OpenAssignmentMenu", slot)); }
  void OnMenuChoice(WPARAM w, LPARAM) override { log.Add(N("Buttons.OnMenuChoice", (long long)w)); }
  void ShowAssignmentCaptions() override { log.Add("ShowAssignmentCaptions"); }
  CallLog& log;
};

struct Performance : app::PerformancePageActions {
  explicit Performance(CallLog& l) : log(l) {}
  void OnAngleSnapping(bool on) override { log.Add(N("OnAngleSnapping", on)); }
  void OnLiftOff(int w) override { log.Add(N("OnLiftOff", w)); }
  void OnSeparateXY() override { log.Add("OnSeparateXY"); }
  void OnAccelerationSwitch() override { log.Add("OnAccelerationSwitch"); }
  void OnDpiStage(int s) override { log.Add(N("OnDpiStage", s)); }
  void OnDoubleClickSpeed(int s) override { log.Add(N("OnDoubleClickSpeed", s)); }
  void OnScrollLines(int s) override { log.Add(N("OnScrollLines", s)); }
  void OnPollingRate(int b) override { log.Add(N("OnPollingRate", b)); }
  void OnSlider(const controls::SliderReport& r, bool dragging) override {
    log.Add(N(dragging ? "Performance.Dragging" : "Performance.Set", r.sliderId) + " " + std::to_string(r.value));
  }
  void OnShown() override { log.Add("Performance.OnShown"); }
  void RefreshPollingAndStage() override { log.Add("Performance.RefreshPollingAndStage"); }
  void RefreshValues(bool current) override { log.Add(N("Performance.RefreshValues", current)); }
  CallLog& log;
};

struct Lighting : app::LightingPageActions {
  explicit Lighting(CallLog& l) : log(l) {}
  void OpenModeMenu() override { log.Add("OpenModeMenu"); }
  void OpenDirectionMenu() override { log.Add("OpenDirectionMenu"); }
  void OnLights(bool on) override { log.Add(N("OnLights", on)); }
  void OnRateSwitch() override { log.Add("OnRateSwitch"); }
  void OnMenuChoice(WPARAM w, LPARAM) override { log.Add(N("Lighting.OnMenuChoice", (long long)w)); }
  void OnSlider(const controls::SliderReport& r, bool dragging) override {
    log.Add(N(dragging ? "Lighting.Dragging" : "Lighting.Set", r.sliderId) + " " + std::to_string(r.value));
  }
  void OnShown() override { log.Add("Lighting.OnShown"); }
  void Refresh() override { log.Add("Lighting.Refresh"); }
  CallLog& log;
};

struct Macro : app::MacroPageActions {
  explicit Macro(CallLog& l) : log(l) {}
  void OnLoopSwitch() override { log.Add("OnLoopSwitch"); }
  void MoveEntryUp() override { log.Add("MoveEntryUp"); }
  void DeleteEntry() override { log.Add("DeleteEntry"); }
  void MoveEntryDown() override { log.Add("MoveEntryDown"); }
  void OpenEditMenu() override { log.Add("OpenEditMenu"); }
  void OpenMouseClickMenu() override { log.Add("OpenMouseClickMenu"); }
  void RenameMacro() override { log.Add("RenameMacro"); }
  void NewMacro() override { log.Add("NewMacro"); }
  void ImportMacro() override { log.Add("ImportMacro"); }
  void ExportMacro() override { log.Add("ExportMacro"); }
  void DeleteMacro() override { log.Add("DeleteMacro"); }
  void SetDelayMode(int m) override { log.Add(N("SetDelayMode", m)); }
  bool OpenMacroNameList() override {
    log.Add("OpenMacroNameList");
    return true;
  }
  void StopRecording() override { log.Add("StopRecording"); }
  void StartRecording() override { log.Add("StartRecording"); }
  void OnMenuChoice(WPARAM w, LPARAM) override { log.Add(N("Macro.OnMenuChoice", (long long)w)); }
  void SelectMacro(int i) override { log.Add(N("SelectMacro", i)); }
  void SelectFirstMacro() override { log.Add("SelectFirstMacro"); }
  LRESULT OnHookKey(WPARAM vk, LPARAM) override {
    log.Add(N("OnHookKey", (long long)vk));
    return 1;
  }
  void OnLoopCountKey(WPARAM vk) override { log.Add(N("OnLoopCountKey", (long long)vk)); }
  void OnListMessage(UINT m, WPARAM, LPARAM) override { log.Add(N("OnListMessage", m)); }
  void OnShown() override { log.Add("Macro.OnShown"); }
  CallLog& log;
};

}  // namespace

void InstallRecordingPages(app::CConfigDlg& dlg, CallLog& log) {
  dlg.SetProfileActions(std::make_unique<Profiles>(log));
  dlg.SetButtonsPage(std::make_unique<Buttons>(log));
  dlg.SetPerformancePage(std::make_unique<Performance>(log));
  dlg.SetLightingPage(std::make_unique<Lighting>(log));
  dlg.SetMacroPage(std::make_unique<Macro>(log));
}

}  // namespace uitest
