#pragma once
// What the main window asks of the profile logic: the import, export and
// reset buttons and the five profile tabs. The hooks here do nothing; the
// profile page work overrides them.

namespace app {

class ProfileActions {
 public:
  virtual ~ProfileActions() = default;
  virtual void ImportProfile() {}
  virtual void ExportProfile() {}
  // Resets all profiles after the user confirmed.
  virtual void ResetAllProfiles() {}
  // index 0 to 4.
  virtual void SelectProfile(int /*index*/) {}
};

}  // namespace app
