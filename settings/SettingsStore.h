#pragma once
// The settings as the main window holds them: the scratch copy (target of
// whole-file reads, before validation), the working copy (what the pages show
// and edit, and alone is saved), and the settings file they go to.

#include "platform/ini/AtomicFile.h"
#include "settings/DeviceNotifier.h"
#include "settings/MouseSettings.h"
#include "settings/SaveAnnouncer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace settings {

class SettingsStore {
 public:
  explicit SettingsStore(std::string settingsPath = {}, DeviceNotifier* notifier = nullptr);

  void SetSettingsPath(std::string path) { path_ = std::move(path); }
  const std::string& settingsPath() const { return path_; }
  // Not owned; null means there is no one to tell.
  void SetNotifier(DeviceNotifier* notifier) {
    notifier_ = notifier;
    announcer_.SetNotifier(notifier);
  }
  DeviceNotifier* notifier() const { return notifier_; }
  // Every write of the user's changes reports to it, the macro files' too.
  SaveAnnouncer& announcer() { return announcer_; }
  void SetFlush(platform::FileFlush flush) { flush_ = flush; }

  MouseSettings& working() { return *working_; }
  const MouseSettings& working() const { return *working_; }
  MouseSettings& scratch() { return *scratch_; }
  const MouseSettings& scratch() const { return *scratch_; }

  // Clears the scratch copy, reads the settings file into it (`profile` as
  // ReadSettingsFile takes it), writes it back at once so every missing key
  // is present with its not-set value, and copies it validated into the
  // working copy. The file's lock is held from the read to the write. A
  // failed write-back is reported to the announcer; the file stays as it was.
  void LoadSettings(int profile);
  // Writes the working copy to the settings file and reports the result to
  // the announcer; false when that failed.
  bool SaveSettings();
  // SaveSettings, then, when it was written, tells the device service to
  // reload everything. False when the file was not written.
  bool ApplySettings();
  // Reports the result of another write of the settings file (a single
  // key) to the announcer; returns `written`.
  bool Saved(bool written) { return announcer_.Written(written, path_); }

 private:
  std::string path_;
  DeviceNotifier* notifier_ = nullptr;
  SaveAnnouncer announcer_;
  platform::FileFlush flush_ = platform::FileFlush::kFlush;
  // Each record is some 30 KB; kept off the stack of whoever holds the store.
  std::unique_ptr<MouseSettings> scratch_ = std::make_unique<MouseSettings>();
  std::unique_ptr<MouseSettings> working_ = std::make_unique<MouseSettings>();
};

}  // namespace settings
