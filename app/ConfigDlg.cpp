#include "app/ConfigDlg.h"

#include <cstdio>

#include "app/CommandTable.h"
#include "app/DataFolder.h"
#include "app/MainMessages.h"
#include "app/PageSwitch.h"
#include "app/WriteFailureText.h"
#include "app/pages/buttons/ButtonsPage.h"
#include "app/pages/lighting/LightingPage.h"
#include "app/pages/macro/MacroPage.h"
#include "app/pages/performance/PerformancePage.h"
#include "app/pages/profiles/ProfileCommands.h"
#include "controls/BitmapBtn.h"
#include "controls/ClrEdit.h"
#include "controls/PngHSliderBar.h"
#include "controls/SliderReports.h"
#include "external/HookLibrary.h"
#include "macros/controls/ListBoxEx.h"
#include "macros/controls/MacroNameMenu.h"
#include "macros/model/MacroBlock.h"
#include "pages/model/LightingActions.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/ImageCodec.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Folders.h"
#include "platform/os/Process.h"
#include "platform/os/WorkingFolder.h"
#include "platform/stdctl/MessageBoxDlg.h"
#include "settings/MouseSettings.h"
#include "skin/CaptionFace.h"
#include "skin/LanguageStrings.h"

namespace app {
namespace {

constexpr platform::ColorRef kFigureColor = platform::MakeColorRef(230, 30, 0);  // 0x1EE6
constexpr platform::Point kFirstFigureAt{305, 459};
constexpr platform::Point kSecondFigureAt{318, 481};
constexpr int kFigureFontHeight = 15;
// Areas the figures are redrawn in after a change.
constexpr platform::Rect kTotalDelayArea{78, 462, 382, 492};
constexpr platform::Rect kCountersArea{560, 470, 670, 510};
constexpr char kHelpWindowTitle[] = "HTML Help";
constexpr char kHelpFileName[] = "Vexlincfg.chm";

}  // namespace

CConfigDlg::CConfigDlg()
    : profiles_(std::make_unique<ProfileActions>()),
      buttons_(std::make_unique<ButtonsPageActions>()),
      performance_(std::make_unique<PerformancePageActions>()),
      lighting_(std::make_unique<LightingPageActions>()),
      macro_(std::make_unique<MacroPageActions>()) {
  // Positioned and sized from the home page's picture while it is created.
  SetDialogRect(platform::Rect{0, 0, 0, 0}, false);
  store_.SetNotifier(&link_);
  store_.announcer().SetListener(this);
  // The performance and lighting pages share the one filter of repeated slider reports.
  auto sliderFilter = std::make_shared<pages::SliderReportFilter>();
  SetPerformancePage(std::make_unique<app::PerformancePage>(*this, sliderFilter));
  SetLightingPage(std::make_unique<app::LightingPage>(*this, sliderFilter));
  SetProfileActions(std::make_unique<ProfileCommands>(*this));
  SetMacroPage(std::make_unique<app::MacroPage>(*this));
  SetButtonsPage(std::make_unique<app::ButtonsPage>(*this));
}

CConfigDlg::~CConfigDlg() {
  // The controls' windows go before the dialog's own.
  popupMenu_.reset();
  macroNameList_.reset();
  controls_.Clear();
}

// ---- creation, initialisation, destruction -------------------------------------

int CConfigDlg::OnCreate() {
  if (CDialog::OnCreate() == -1) return -1;
  const std::string programFolder = platform::os::ProgramFolder();
  // The program finds its files by full paths; only the programs it starts
  // see the working folder. Where it cannot be changed they start in the
  // folder the program was started from: reported, and the program goes on.
  savedDirectory_ = platform::os::WorkingFolder();
  if (!platform::os::SetWorkingFolder(programFolder))
    std::fprintf(stderr, "brontel-config: cannot change the working folder to %s\n", programFolder.c_str());
  languageFile_ = LanguageFilePath(programFolder);
  LoadCaptionFaceName(languageFile_);
  msText_ = LookupText(languageFile_, "BUTTONPAGE", "MS");
  statusLine_.LoadText(languageFile_);

  const platform::Size size = controls_.Build(*this);
  MoveWindow(0, 0, size.cx, size.cy, false);

  hook_.Load(programFolder);
  hook_.InstallHook(m_hWnd);
  hook_.EnableHook(0);

  SetTimer(kStartTimerId, 1);
  return 0;
}

bool CConfigDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The application icon, for the task bar and the window list; none when
  // the picture is missing.
  SetWindowIcon(platform::LoadImageFile(platform::os::ProgramFile(kIconFileName)));
  const DataPaths paths = MakeDataPaths(platform::os::UserConfigFolder());
  if (paths.dataFolder.empty()) {
    std::fputs("brontel-config: no configuration folder (set HOME or XDG_CONFIG_HOME)\n", stderr);
    EndDialog(-1);
    return false;
  }
  CreateDataFolders(paths);
  store_.SetSettingsPath(paths.settingsFile);
  macroFolder_ = paths.macroFolder;
  store_.LoadSettings(-1);

  SetWindowText(kWindowTitle);
  page_ = kHomePage;
  ShowCurrentPageAgain();
  popupMenu_.reset();
  link_.SetUnplugExpected(false);
  link_.SetReachListener([this](bool reached) { OnServiceReach(reached); });
  link_.Probe();
  if (CListBoxEx* list = controls_.MacroList()) {
    list->SetListColors(platform::MakeColorRef(25, 25, 25), platform::MakeColorRef(60, 60, 60));
    list->SetTextColors(platform::MakeColorRef(255, 255, 255), platform::MakeColorRef(255, 255, 255));
    list->SetSelectionDrawing(true);
  }
  macro_->SelectFirstMacro();
  RefreshPages();
  ModifyStyle(0, WS_MINIMIZEBOX);
  return true;
}

void CConfigDlg::OnDestroy() {
  CDialog::OnDestroy();
  link_.SetReachListener(nullptr);
  hook_.EnableHook(0);
  hook_.RemoveHook();
  ClosePopupMenu();
  CloseMacroNameList();
  // Back to the folder the program was started from. The process ends with
  // this window and starts nothing more, so a failure (the folder is gone)
  // changes nothing and is ignored.
  if (!savedDirectory_.empty()) static_cast<void>(platform::os::SetWorkingFolder(savedDirectory_));
}

// ---- operations --------------------------------------------------------------------

bool CConfigDlg::SwitchPage(int page) {
  if (page_ == page) return false;
  page_ = page;
  ShowCurrentPageAgain();
  return true;
}

void CConfigDlg::ShowCurrentPageAgain() {
  ShowPage(page_, controls_, PageHooks{store_.working().ShownLedColor(), *performance_, *lighting_, *macro_},
           *this);
}

void CConfigDlg::ShowBlankPage() {
  page_ = kBlankPage;
  ShowCurrentPageAgain();
}

void CConfigDlg::SelectFirstMacro() { macro_->SelectFirstMacro(); }

void CConfigDlg::CheckProfileTabs() {
  const int current = store_.working().CurrentProfileIndex();
  for (int i = 0; i < settings::MouseSettings::kProfiles; ++i)
    controls_.Check(Ctl::kProfileTab1 + i, i == current);
}

void CConfigDlg::RefreshPages() {
  const settings::MouseSettings& s = store_.working();
  performance_->RefreshPollingAndStage();
  CheckProfileTabs();
  lighting_->Refresh();
  SetFigureTexts(std::to_string(s.LeftCount), std::to_string(s.RightCount));
  InvalidateRect(&kCountersArea);
  performance_->RefreshValues(page_ == kPerformancePage);
  buttons_->ShowAssignmentCaptions();
}

void CConfigDlg::OnServiceReach(bool reached) {
  if (!statusLine_.SetShown(!reached)) return;
  InvalidateRect(&ServiceStatusLine::kArea);
  // Until the service answers, look for it now and then, so the line goes
  // when it starts even though nothing was posted.
  if (reached)
    KillTimer(kServiceProbeTimerId);
  else
    SetTimer(kServiceProbeTimerId, kServiceProbeMs);
}

void CConfigDlg::EndMainWindow() { EndDialog(0); }

void CConfigDlg::Minimise() { SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0); }

bool CConfigDlg::AcceptsRemoteMessage(UINT message) const {
  return external::IsDeviceEvent(message) || message == kBringToFront;
}

void CConfigDlg::BringToFront() {
  if (IsIconic()) ShowWindow(SW_RESTORE);
  // While a dialog of its own runs (the window is disabled), that dialog
  // comes up instead, so the keyboard stays with it.
  CWnd* front = this;
  if (!IsWindowEnabled()) {
    for (HWND h : ::GetTopLevelWindows()) {
      CWnd* w = CWnd::FromHandle(h);
      if (w && w != this && w->GetOwner() == this && w->IsWindowVisible() && w->IsWindowEnabled()) {
        front = w;
        break;
      }
    }
  }
  front->SetForegroundWindow();
  front->SetActiveWindow();
}

void CConfigDlg::ShowHelp() {
  if (HWND help = ::FindWindow(kHelpWindowTitle)) {
    if (CWnd* w = CWnd::FromHandle(help)) {
      if (w->IsIconic()) w->ShowWindow(SW_RESTORE);
      w->SetForegroundWindow();
      w->SetActiveWindow();
    }
    return;
  }
  const std::string file = platform::os::ProgramFile(kHelpFileName);
  if (platform::os::FileExists(file)) platform::os::OpenDocument(file);
}

void CConfigDlg::ShowTotalDelay(const macros::MacroBlock& block) {
  figure1_ = std::to_string(block.TotalDelayMs());
  InvalidateRect(&kTotalDelayArea);
}

void CConfigDlg::SetFigureTexts(std::string first, std::string second) {
  figure1_ = std::move(first);
  figure2_ = std::move(second);
}

void CConfigDlg::OpenPopupMenu(std::unique_ptr<CWnd> menu, int target) {
  ClosePopupMenu();
  popupMenu_ = std::move(menu);
  popupTarget_ = target;
}

void CConfigDlg::ClosePopupMenu() {
  if (popupMenu_) {
    popupMenu_->DestroyWindow();
    popupMenu_.reset();
  }
}

void CConfigDlg::OpenMacroNameList(std::unique_ptr<CWnd> list) {
  CloseMacroNameList();
  macroNameList_ = std::move(list);
}

void CConfigDlg::CloseMacroNameList() {
  if (macroNameList_) {
    macroNameList_->DestroyWindow();
    macroNameList_.reset();
  }
}

// ---- handlers ----------------------------------------------------------------------

bool CConfigDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && OnNavigationKey(UINT(msg->wParam))) return true;
  // Neither Enter nor Escape may close the window.
  if (msg->message == WM_KEYDOWN && (msg->wParam == VK_ESCAPE || msg->wParam == VK_RETURN)) return true;
  return CDialog::PreTranslateMessage(msg);
}

bool CConfigDlg::OnNavigationKey(UINT vk) {
  // An open macro name list takes the arrows and Enter first.
  if (auto* names = dynamic_cast<CMacroNameMenu*>(macroNameList_.get()); names && names->OnOwnerKey(vk))
    return true;
  const std::optional<Ctl> marked = keys_.Marked();
  switch (vk) {
    case VK_TAB:
      for (const platform::Rect& r : keys_.Move(::GetKeyState(int(VK_SHIFT)) >= 0)) InvalidateRect(&r);
      return true;
    case VK_ESCAPE:
      ClosePopupMenu();
      CloseMacroNameList();
      return true;
    case VK_SPACE:
    case VK_RETURN:
      if (CBitmapBtn* button = marked ? controls_.Button(*marked) : nullptr) {
        button->Press();
        return true;
      }
      return false;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
      if (CPngHSliderBar* slider = marked ? controls_.Slider(*marked) : nullptr) {
        slider->Step(vk == VK_RIGHT || vk == VK_UP ? 1 : -1);
        return true;
      }
      return false;
    default:
      return false;
  }
}

LRESULT CConfigDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (auto result = external::HandleServiceMessage(message, std::int64_t(wParam), lParam, link_, *this))
    return *result;
  switch (message) {
    case kColorPicked:
      OnColorPicked(wParam);
      return 0;
    case controls::kSliderValueSet:
      OnSliderReport(wParam, lParam, false);
      return 0;
    case controls::kSliderValueDragging:
      OnSliderReport(wParam, lParam, true);
      return 0;
    case kHookKey:
      return macro_->OnHookKey(wParam, lParam);
    case kBringToFront:
      BringToFront();
      return 0;
    case kShowWriteFailure:
      ShowWriteFailure();
      return 0;
    case controls::kNumberFieldKeyUp:
      macro_->OnLoopCountKey(wParam);
      return 0;
    default:
      if (IsMacroListMessage(message)) {
        macro_->OnListMessage(message, wParam, lParam);
        return 0;
      }
      return CDialog::WindowProc(message, wParam, lParam);
  }
}

LRESULT CConfigDlg::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kPopupItemChosen) {
    ClosePopupMenu();
    switch (page_) {
      case kButtonsPage: buttons_->OnMenuChoice(wParam, lParam); break;
      case kMacroPage: macro_->OnMenuChoice(wParam, lParam); break;
      case kLightingPage: lighting_->OnMenuChoice(wParam, lParam); break;
      default: break;
    }
    popupTarget_ = -1;
  } else if (message == kMacroNameChosen) {
    CloseMacroNameList();
    if (std::int64_t(wParam) >= 0) macro_->SelectMacro(int(std::int64_t(wParam)));
  }
  return CDialog::DefWindowProc(message, wParam, lParam);
}

void CConfigDlg::WriteFailed(const std::string& file, const std::string& reason) {
  writeFailures_.emplace_back(file, reason);
  if (writeFailures_.size() == 1) PostMessage(kShowWriteFailure, 0, 0);
}

void CConfigDlg::ShowWriteFailure() {
  // Failures told while a box is open wait for the next one.
  std::vector<std::pair<std::string, std::string>> failures;
  failures.swap(writeFailures_);
  for (const auto& [file, reason] : failures)
    MessageBox(this, WriteFailureText(languageFile_, file, reason),
               LookupText(languageFile_, "BUTTONPAGE", "WARN"), MB_OK);
}

void CConfigDlg::OnColorPicked(WPARAM color) {
  // The picker gives 0x00BBGGRR; anything larger was posted by someone else.
  if (color > 0xFFFFFF) return;
  pages::PickLedColor(store_.working(), std::uint32_t(color));
  if (store_.SaveSettings()) link_.LightingChanged();
}

void CConfigDlg::OnSliderReport(WPARAM wParam, LPARAM lParam, bool dragging) {
  const controls::SliderReport report = controls::UnpackSliderReport(wParam, lParam);
  // The slider's page, by its identifier in the layout tables.
  for (const PageLayout& layout : PageLayouts())
    for (const ControlRow& entry : layout.controls) {
      if (entry.kind != Kind::kSlider || UINT(entry.id) != report.sliderId) continue;
      if (layout.page == kPerformancePage) performance_->OnSlider(report, dragging);
      if (layout.page == kLightingPage) lighting_->OnSlider(report, dragging);
      return;
    }
}

bool CConfigDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  ClosePopupMenu();
  CloseMacroNameList();
  if (lParam == 0) {
    // What a close request from the desktop produces.
    EndMainWindow();
  } else if (const CommandRow* row = FindCommand(controls_, HandleFromLParam(lParam))) {
    if (row->action(*this) == AfterCommand::kReturnZero) return true;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CConfigDlg::OnTimer(UINT_PTR id) {
  if (id == kStartTimerId) {
    KillTimer(kStartTimerId);
    if (CWnd* field = controls_.Window(Ctl::kLoopCountField)) {
      field->SetWindowText("0");
      field->EnableWindow(false);
    }
  } else if (id == kServiceProbeTimerId) {
    link_.Probe();
  }
  CDialog::OnTimer(id);
}

void CConfigDlg::OnLButtonDown(UINT flags, platform::Point point) {
  platform::Point screen = point;
  ClientToScreen(&screen);
  PostMessage(WM_NCLBUTTONDOWN, WPARAM(HTCAPTION), PointToLParam(screen));
  popupTarget_ = -1;
  ClosePopupMenu();
  CloseMacroNameList();
  CDialog::OnLButtonDown(flags, point);
}

bool CConfigDlg::OnEraseBkgnd(platform::Canvas&) { return true; }

void CConfigDlg::OnPaint(platform::Canvas& canvas) {
  if (IsIconic()) return;
  const platform::Rect client = GetClientRect();
  const platform::Bitmap& picture = controls_.PageImage(page_);
  // Drawn on a fresh off-screen picture, which starts black: the blank page
  // (no picture) is black.
  if (picture.IsEmpty())
    canvas.FillRect(client, platform::MakeColorRef(0, 0, 0));
  else
    canvas.DrawImage(picture, client);
  if (page_ == kMacroPage) {
    platform::Font font;
    font.faceName = CaptionFaceName();
    font.height = kFigureFontHeight;
    font.weight = 400;
    canvas.DrawText(font, figure1_, kFirstFigureAt.x, kFirstFigureAt.y, kFigureColor);
    canvas.DrawText(font, figure2_, kSecondFigureAt.x, kSecondFigureAt.y, kFigureColor);
  }
  statusLine_.Draw(canvas, CaptionFaceName());
  keys_.Draw(canvas);
}

}  // namespace app
