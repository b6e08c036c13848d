#pragma once
// Stands between the writes that carry the user's changes and the device
// service. A change is announced only when its file was written; when a
// write fails the user hears of it once per run of failures (a message
// through the listener, and one line on standard error), the change stays
// in memory, and the first shared write that succeeds afterwards also posts
// the apply-all message (0x4FF) so the service reads everything it missed.

#include "settings/DeviceNotifier.h"

#include <string>

namespace settings {

// Who tells the user that a file could not be written; the main window shows
// a message box.
class WriteFailureListener {
 public:
  virtual ~WriteFailureListener() = default;
  virtual void WriteFailed(const std::string& file, const std::string& reason) = 0;
};

enum class WrittenFile {
  kShared,    // Mouse.ini or a macro file: the device service reads it
  kUserFile,  // an export or another file the user picked; each failure is told
};

class SaveAnnouncer {
 public:
  // Neither is owned; either may be null.
  void SetNotifier(DeviceNotifier* notifier) { notifier_ = notifier; }
  void SetListener(WriteFailureListener* listener) { listener_ = listener; }

  // Records the result of one write of `file`; the reason of a failure is
  // platform::LastFileError(). Returns `written`, so a caller posts its
  // own message only after `if (Written(...))`.
  bool Written(bool written, const std::string& file, WrittenFile kind = WrittenFile::kShared);

  // A shared write failed and no shared write has succeeded since.
  bool failing() const { return failing_; }

 private:
  void Tell(const std::string& file, const std::string& reason);

  DeviceNotifier* notifier_ = nullptr;
  WriteFailureListener* listener_ = nullptr;
  bool failing_ = false;
};

}  // namespace settings
