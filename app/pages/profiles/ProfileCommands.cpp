#include "app/pages/profiles/ProfileCommands.h"

#include "app/ConfigDlg.h"
#include "platform/stdctl/FileDialog.h"
#include "platform/stdctl/MessageBoxDlg.h"
#include "settings/profiles/ProfileOperations.h"
#include "skin/LanguageStrings.h"

namespace app {

std::string CProfileCommands::AskProfileFile(bool open) {
  CFileDialog dialog(open, settings::kProfileFileExtension, settings::kProfileFileInitialName,
                     OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, settings::kProfileFileFilter, &dlg_);
  // The settings file: the dialog starts in its folder.
  dialog.m_ofn.lpstrInitialDir = dlg_.Store().settingsPath();
  if (dialog.DoModal() != IDOK) return {};
  return dialog.GetPathName();
}

void CProfileCommands::SelectProfile(int index) {
  if (settings::SelectProfile(dlg_.Store(), &dlg_.Link(), index)) dlg_.RefreshPages();
}

void CProfileCommands::ExportProfile() {
  const std::string path = AskProfileFile(false);
  if (!path.empty()) settings::ExportProfileFile(dlg_.Store(), path);
}

void CProfileCommands::ImportProfile() {
  const std::string path = AskProfileFile(true);
  if (!path.empty() && settings::ImportProfileFile(dlg_.Store(), path)) dlg_.RefreshPages();
}

void CProfileCommands::ResetAllProfiles() {
  const std::string& language = dlg_.LanguageFile();
  const std::string text =
      LookupText(language, settings::kResetConfirmSection, settings::kResetConfirmTextKey);
  const std::string title =
      LookupText(language, settings::kResetConfirmSection, settings::kResetConfirmTitleKey);
  const bool confirmed = MessageBox(&dlg_, text, title, MB_OKCANCEL) == IDOK;
  if (settings::ResetAllProfiles(dlg_.Store(), confirmed)) dlg_.RefreshPages();
}

}  // namespace app
