#pragma once
// CConfigDlg: the main window. A borderless skinned dialog of five pages
// (and a blank one); it keeps to layout and routing: it builds the
// controls from the layout tables (MainControls), switches pages
// (PageSwitch), routes commands through the dispatch table
// (CommandTable) and private messages to the page hooks and the device
// service link. Each page's own logic sits behind a small interface in
// app/pages/.
//
// Sections: set-up - operations used by commands and pages - handlers.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/KeyboardFocus.h"
#include "app/MainControls.h"
#include "app/ServiceStatusLine.h"
#include "common/PageIds.h"
#include "app/pages/ButtonsPageActions.h"
#include "app/pages/LightingPageActions.h"
#include "app/pages/MacroPageActions.h"
#include "app/pages/PerformancePageActions.h"
#include "app/pages/ProfileActions.h"
#include "external/DeviceLink.h"
#include "external/HookLibrary.h"
#include "platform/ui/Dialog.h"
#include "settings/SettingsStore.h"

namespace macros {
class MacroBlock;
}

namespace app {

class CConfigDlg : public CDialog,
                   private external::DeviceServiceHost,
                   private settings::WriteFailureListener {
 public:
  static constexpr char kWindowTitle[] = "Brontel gaming mouse";
  // The application icon in the program folder.
  static constexpr char kIconFileName[] = "brontel-config.png";

  CConfigDlg();
  ~CConfigDlg() override;

  // ---- set-up: the page logic (defaults: hooks that do nothing) ----------------
  void SetProfileActions(std::unique_ptr<ProfileActions> a) { profiles_ = std::move(a); }
  void SetButtonsPage(std::unique_ptr<ButtonsPageActions> a) { buttons_ = std::move(a); }
  void SetPerformancePage(std::unique_ptr<PerformancePageActions> a) { performance_ = std::move(a); }
  void SetLightingPage(std::unique_ptr<LightingPageActions> a) { lighting_ = std::move(a); }
  void SetMacroPage(std::unique_ptr<MacroPageActions> a) { macro_ = std::move(a); }
  ProfileActions& Profiles() { return *profiles_; }
  ButtonsPageActions& ButtonsPage() { return *buttons_; }
  PerformancePageActions& PerformancePage() { return *performance_; }
  LightingPageActions& LightingPage() { return *lighting_; }
  MacroPageActions& MacroPage() { return *macro_; }

  // ---- operations used by commands and pages --------------------------------
  MainControls& Controls() { return controls_; }
  // The keyboard walk's focus mark.
  const KeyboardFocus& Keyboard() const { return keys_; }
  settings::SettingsStore& Store() override { return store_; }
  external::DeviceLink& Link() { return link_; }
  // The keyboard hook library, loaded from the program folder when the
  // window is created and released with the window.
  external::HookLibrary& Hook() { return hook_; }
  const std::string& MacroFolder() const { return macroFolder_; }
  const std::string& LanguageFile() const { return languageFile_; }
  const std::string& MillisecondText() const { return msText_; }

  int CurrentPage() const { return page_; }
  // Sets the current page and shows it, unless it already is current.
  // True when the page changed.
  bool SwitchPage(int page);
  // Shows the current page again.
  void ShowCurrentPageAgain() override;
  // Redraws every page from the working copy.
  void RefreshPages() override;
  // Ends the modal run of the window.
  void EndMainWindow();
  void Minimise();
  // Invalidates and paints the whole window now.
  void RedrawWindow() override { CWnd::RedrawWindow(); }
  // The help window brought forward, or the help file opened.
  void ShowHelp() override;
  // Recomputes the total-delay figure from `block` and redraws it.
  void ShowTotalDelay(const macros::MacroBlock& block);
  void SetFigureTexts(std::string first, std::string second);
  const std::string& FirstFigure() const { return figure1_; }
  const std::string& SecondFigure() const { return figure2_; }
  // The title area's line about the device service; empty while it runs.
  std::string ServiceStatusText() const { return statusLine_.Text(); }

  // The one popup menu that may be open (owned), and the slot it was opened
  // for; the one macro name list. Opening either closes an open one.
  void OpenPopupMenu(std::unique_ptr<CWnd> menu, int target);
  void ClosePopupMenu();
  int PopupTarget() const { return popupTarget_; }
  void OpenMacroNameList(std::unique_ptr<CWnd> list);
  void CloseMacroNameList();
  bool HasPopupMenu() const { return popupMenu_ != nullptr; }
  bool HasMacroNameList() const { return macroNameList_ != nullptr; }

  bool PreTranslateMessage(MSG* msg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Other processes may post only the device service's messages and a
  // second start's request to come to the front.
  bool AcceptsRemoteMessage(UINT message) const override;
  // Restores the window if minimised and brings it to the front.
  void BringToFront();

 protected:
  // ---- handlers ----------------------------------------------------------------
  int OnCreate() override;
  bool OnInitDialog() override;
  void OnDestroy() override;
  void OnPaint(platform::Canvas& canvas) override;
  bool OnEraseBkgnd(platform::Canvas& canvas) override;
  void OnTimer(UINT_PTR id) override;
  void OnLButtonDown(UINT flags, platform::Point point) override;
  bool OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void SelectFirstMacro() override;
  void ShowBlankPage() override;
  void OnColorPicked(WPARAM color);
  void OnSliderReport(WPARAM wParam, LPARAM lParam, bool dragging);
  void CheckProfileTabs();
  void OnServiceReach(bool reached);
  // Tab, Space, Enter, Escape and the arrows on the window; true when used.
  bool OnNavigationKey(UINT vk);
  // A write failed: the message box is shown from the window's own queue,
  // after the handler that wrote has ended (and after start-up).
  void WriteFailed(const std::string& file, const std::string& reason) override;
  void ShowWriteFailure();

  MainControls controls_;
  KeyboardFocus keys_{controls_};
  external::DeviceLink link_;
  external::HookLibrary hook_;
  settings::SettingsStore store_;
  std::unique_ptr<ProfileActions> profiles_;
  std::unique_ptr<ButtonsPageActions> buttons_;
  std::unique_ptr<PerformancePageActions> performance_;
  std::unique_ptr<LightingPageActions> lighting_;
  std::unique_ptr<MacroPageActions> macro_;

  std::string languageFile_;
  std::string macroFolder_;
  std::string msText_;
  std::string savedDirectory_;
  int page_ = kHomePage;
  std::string figure1_;
  std::string figure2_;
  std::unique_ptr<CWnd> popupMenu_;
  int popupTarget_ = -1;
  std::unique_ptr<CWnd> macroNameList_;
  ServiceStatusLine statusLine_;
  // The failures told and not yet shown, in order.
  std::vector<std::pair<std::string, std::string>> writeFailures_;
};

}  // namespace app
