#pragma once
// ProfileCommands: the profile tabs and the import, export and reset
// buttons inside the main window. The file dialogs and the reset
// confirmation are asked here; what follows an answer is the profile
// logic of settings/profiles.

#include <string>

#include "app/pages/ProfileActions.h"
#include "app/pages/files/FileQuestion.h"

namespace app {

class CConfigDlg;

class ProfileCommands : public ProfileActions {
 public:
  explicit ProfileCommands(CConfigDlg& dlg) : dlg_(dlg) {}

  void ImportProfile() override;
  void ExportProfile() override;
  void ResetAllProfiles() override;
  void SelectProfile(int index) override;

 private:
  // The chosen path, or empty when the dialog was cancelled.
  std::string AskProfileFile(bool open);

  CConfigDlg& dlg_;
  FileQuestion files_;
};

}  // namespace app
