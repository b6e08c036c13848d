#pragma once
// ButtonsPage: the buttons page's logic inside the main window. Each of
// the six assignment buttons opens the assignment menu for its slot; the
// choice made there is applied through the button model (buttons/model),
// with a dialog first for the functions that need data, and then the
// captions are rebuilt, the settings saved and the device service told
// (0x513, profile and slot).

#include <array>
#include <string>
#include <vector>

#include "app/pages/ButtonsPageActions.h"
#include "buttons/model/AssignmentChoice.h"
#include "buttons/model/TextLookup.h"
#include "macros/model/MacroLibrary.h"

namespace app {

class CConfigDlg;

class ButtonsPage : public ButtonsPageActions {
 public:
  explicit ButtonsPage(CConfigDlg& dlg);

  void OpenAssignmentMenu(int slot) override;
  void OnMenuChoice(WPARAM wParam, LPARAM lParam) override;
  void ShowAssignmentCaptions() override;
  // Points the macro buttons of every profile at their macros' new places
  // (buttons::FollowMacroLibrary); when any changed, recaptions, saves and,
  // once the save succeeded, posts 0x513 for each.
  void MacroLibraryChanged(const std::vector<std::string>& before, const std::string& renamedFrom,
                           const std::string& renamedTo) override;

 private:
  // The language texts; bound once the window knows its language file.
  const buttons::TextLookup& Text();
  // The library list as the settings file holds it now.
  const std::vector<std::string>& MacroNames();
  void ShowWarn3();
  void Complete(const buttons::AssignmentOutcome& outcome);
  void SetCaptions(const std::array<std::string, buttons::kCaptionedSlots>& captions);

  CConfigDlg& dlg_;
  buttons::TextLookup text_;
  macros::MacroLibrary library_;
};

}  // namespace app
