#include "settings/SettingsStore.h"

#include "common/ServiceMessageNumbers.h"
#include "platform/ini/FileLock.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRules.h"

namespace settings {

SettingsStore::SettingsStore(std::string settingsPath, DeviceNotifier* notifier)
    : path_(std::move(settingsPath)), notifier_(notifier) {
  announcer_.SetNotifier(notifier);
}

void SettingsStore::LoadSettings(int profile) {
  // The read and the write-back are one change of the file: a key the
  // device service writes between them would otherwise be overwritten with
  // the value read before it.
  const platform::FileLock lock(path_);
  ClearSettings(*scratch_);
  ReadSettingsFile(*scratch_, path_, profile);
  Saved(WriteSettingsFile(*scratch_, path_, flush_));
  CopySettingsValidated(*working_, *scratch_);
}

bool SettingsStore::SaveSettings() { return Saved(WriteSettingsFile(*working_, path_, flush_)); }

bool SettingsStore::ApplySettings() {
  const bool caughtUp = announcer_.failing();
  if (!SaveSettings()) return false;
  // After a failure the announcer has just posted the same message.
  if (notifier_ != nullptr && !caughtUp) notifier_->Post(external::kSettingsApplied, 0, 0);
  return true;
}

}  // namespace settings
