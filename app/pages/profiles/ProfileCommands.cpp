#include "app/pages/profiles/ProfileCommands.h"

#include "app/ConfigDlg.h"
#include "platform/ini/AtomicFile.h"
#include "platform/stdctl/MessageBoxDlg.h"
#include "settings/profiles/ProfileOperations.h"
#include "skin/LanguageStrings.h"

namespace app {

std::string ProfileCommands::AskProfileFile(bool open) {
  std::string filterName = settings::kProfileFileFilter;
  filterName.erase(filterName.find('|'));
  // The first question starts in the settings file's folder.
  const std::string& settingsPath = dlg_.Store().settingsPath();
  const FileKind kind{settings::kProfileFileExtension, filterName,
                      settingsPath.substr(0, settingsPath.rfind('/') + 1)};
  return files_.Ask(dlg_, kind, open, open ? std::string() : settings::kProfileFileProposedName);
}

void ProfileCommands::SelectProfile(int index) {
  settings::SelectProfile(dlg_.Store(), &dlg_.Link(), index, [this] { dlg_.RefreshPages(); });
}

void ProfileCommands::ExportProfile() {
  const std::string path = AskProfileFile(false);
  if (!path.empty()) settings::ExportProfileFile(dlg_.Store(), path);
}

void ProfileCommands::ImportProfile() {
  const std::string path = AskProfileFile(true);
  if (path.empty()) return;
  if (!settings::ProfileNameFits(path)) {
    TellFileProblem(dlg_, path, "NAMECHARS");
    return;
  }
  std::string text;
  if (platform::ReadWholeFile(path, text) != platform::FileReadResult::kRead) {
    TellFileProblem(dlg_, path, "CANNOTREAD");
    return;
  }
  if (settings::ImportProfileFile(dlg_.Store(), path)) dlg_.RefreshPages();
  else TellFileProblem(dlg_, path, "NOTPROFILE");
}

void ProfileCommands::ResetAllProfiles() {
  const std::string& language = dlg_.LanguageFile();
  const std::string text =
      LookupText(language, settings::kResetConfirmSection, settings::kResetConfirmTextKey);
  const std::string title =
      LookupText(language, settings::kResetConfirmSection, settings::kResetConfirmTitleKey);
  const bool confirmed = MessageBox(&dlg_, text, title, MB_OKCANCEL) == IDOK;
  if (settings::ResetAllProfiles(dlg_.Store(), confirmed)) dlg_.RefreshPages();
}

}  // namespace app
