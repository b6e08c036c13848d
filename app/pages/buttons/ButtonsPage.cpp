#include "app/pages/buttons/ButtonsPage.h"

#include "app/ConfigDlg.h"
#include "app/pages/buttons/AssignmentDialogs.h"
#include "buttons/menu/BmpMenuContent.h"
#include "buttons/model/AssignmentMenu.h"
#include "buttons/model/MacroAssignments.h"
#include "controls/BitmapBtn.h"
#include "platform/stdctl/MessageBoxDlg.h"

namespace app {
namespace {

constexpr char kPageSection[] = "BUTTONPAGE";

}  // namespace

ButtonsPage::ButtonsPage(CConfigDlg& dlg) : dlg_(dlg) {}

const buttons::TextLookup& ButtonsPage::Text() {
  if (!text_) text_ = buttons::LanguageTextLookup(dlg_.LanguageFile());
  return text_;
}

const std::vector<std::string>& ButtonsPage::MacroNames() {
  library_.SetSettingsPath(dlg_.Store().settingsPath());
  library_.SetMacroFolder(dlg_.MacroFolder());
  library_.LoadMacroList();
  return library_.names();
}

// ---- the menu -----------------------------------------------------------------------

void ButtonsPage::OpenAssignmentMenu(int slot) {
  if (slot < 0 || slot >= buttons::kCaptionedSlots) return;
  CWnd* button = dlg_.Controls().Window(Ctl::kAssign1 + slot);
  if (!button) return;
  dlg_.ClosePopupMenu();
  const platform::Rect work = GetWorkArea();
  const platform::Point position =
      buttons::AssignmentMenuPosition(button->GetWindowRect(), work.Width(), work.Height());
  const int profile = dlg_.Store().working().CurrentProfileIndex();
  const buttons::BmpMenuContent content = buttons::AssignmentBmpMenu(profile, MacroNames(), Text());
  dlg_.OpenPopupMenu(buttons::OpenBmpMenu(&dlg_, content, position), slot);
}

void ButtonsPage::OnMenuChoice(WPARAM wParam, LPARAM lParam) {
  using buttons::AssignmentNext;
  settings::MouseSettings& working = dlg_.Store().working();
  const int slot = dlg_.PopupTarget();
  MacroNames();
  buttons::AssignmentOutcome outcome = buttons::ApplyAssignmentChoice(
      working, slot, buttons::MenuChoice::FromMessage(wParam, lParam), library_);
  switch (outcome.next) {
    case AssignmentNext::kNothing: return;
    case AssignmentNext::kShowWarn3: ShowWarn3(); return;
    case AssignmentNext::kShowMacroPage: dlg_.SwitchPage(kMacroPage); return;
    case AssignmentNext::kRunKeyDialog:
    case AssignmentNext::kRunXShootDialog:
    case AssignmentNext::kRunDpiShiftDialog: {
      const AssignmentDialogResult run = RunAssignmentDialog(dlg_, outcome.next, working, slot);
      outcome = buttons::FinishAssignmentDialog(working, slot, outcome.next, run.result, run.dpiShiftStep);
      // The dialog ran a loop of its own: the list may have changed meanwhile.
      MacroNames();
      break;
    }
    case AssignmentNext::kSaveAndNotify: break;
  }
  if (outcome.next == AssignmentNext::kSaveAndNotify) Complete(outcome);
}

void ButtonsPage::ShowWarn3() {
  MessageBox(&dlg_, Text()(kPageSection, "WARN3"), Text()(kPageSection, "WARN"), MB_OK);
}

// The macro list was read for this choice already (the save writes no
// list key), so it is not read again.
void ButtonsPage::Complete(const buttons::AssignmentOutcome& outcome) {
  SetCaptions(
      buttons::CompleteAssignmentChange(dlg_.Store(), &dlg_.Link(), library_.names(), Text(), outcome));
}

// ---- captions -----------------------------------------------------------------------

void ButtonsPage::ShowAssignmentCaptions() {
  SetCaptions(buttons::ShowAssignmentCaptions(dlg_.Store().working(), MacroNames(), Text()));
}

void ButtonsPage::MacroLibraryChanged(const std::vector<std::string>& before, const std::string& renamedFrom,
                                      const std::string& renamedTo) {
  const std::vector<buttons::AssignmentSlot> changed =
      buttons::FollowMacroLibrary(dlg_.Store().working(), before, MacroNames(), renamedFrom, renamedTo);
  if (changed.empty()) return;
  SetCaptions(buttons::ShowAssignmentCaptions(dlg_.Store().working(), library_.names(), Text()));
  // A repair that could not be saved is not announced (the user was told).
  if (!dlg_.Store().SaveSettings()) return;
  for (const buttons::AssignmentSlot& c : changed) dlg_.Link().AssignmentChanged(c.profile, c.slot);
}

void ButtonsPage::SetCaptions(const std::array<std::string, buttons::kCaptionedSlots>& captions) {
  for (int i = 0; i < buttons::kCaptionedSlots; ++i) {
    CBitmapBtn* button = dlg_.Controls().Button(Ctl::kAssign1 + i);
    // A caption that stays as it is needs no repaint (a choice changes one).
    if (!button || button->GetCaption() == captions[std::size_t(i)]) continue;
    button->SetCaption(captions[std::size_t(i)], 0, 1);
    button->RedrawWindow();
  }
}

}  // namespace app
