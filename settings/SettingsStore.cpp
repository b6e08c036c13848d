#include "settings/SettingsStore.h"

#include "settings/SettingsFile.h"
#include "settings/SettingsRules.h"

namespace settings {

SettingsStore::SettingsStore(std::string settingsPath, DeviceNotifier* notifier)
    : path_(std::move(settingsPath)), notifier_(notifier) {}

void SettingsStore::LoadSettings(int profile) {
    ClearSettings(*scratch_);
    ReadSettingsFile(*scratch_, path_, profile);
    WriteSettingsFile(*scratch_, path_, flush_);
    CopySettingsValidated(*working_, *scratch_);
}

bool SettingsStore::SaveSettings() { return WriteSettingsFile(*working_, path_, flush_); }

void SettingsStore::ApplySettings() {
    SaveSettings();
    if (notifier_ != nullptr) notifier_->Post(kApplySettingsMessage, 0, 0);
}

}  // namespace settings
