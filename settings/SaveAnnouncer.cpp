#include "settings/SaveAnnouncer.h"

#include "common/ServiceMessageNumbers.h"
#include "platform/ini/AtomicFile.h"

#include <cstdio>

namespace settings {

bool SaveAnnouncer::Written(bool written, const std::string& file, WrittenFile kind) {
  if (kind == WrittenFile::kUserFile) {
    if (!written) Tell(file, platform::LastFileError());
    return written;
  }
  if (!written) {
    if (!failing_) Tell(file, platform::LastFileError());
    failing_ = true;
    return false;
  }
  if (failing_) {
    failing_ = false;
    // Whatever was changed while the file could not be written reaches
    // the service now, with this write.
    if (notifier_ != nullptr) notifier_->Post(external::kSettingsApplied, 0, 0);
  }
  return true;
}

void SaveAnnouncer::Tell(const std::string& file, const std::string& reason) {
  std::fprintf(stderr, "brontel-config: %s: not saved: %s\n", file.c_str(), reason.c_str());
  if (listener_ != nullptr) listener_->WriteFailed(file, reason);
}

}  // namespace settings
