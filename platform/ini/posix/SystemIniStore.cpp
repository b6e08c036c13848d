// On Linux the INI files are our own UTF-8 text: every store keeps the
// file's text in memory and replaces the file atomically.

#include "platform/ini/DocumentStore.h"
#include "platform/ini/IniStore.h"

namespace platform {

std::unique_ptr<IniStore> OpenIniStore(const std::string& path, bool forWriting) {
  return std::make_unique<DocumentStore>(path, forWriting);
}

bool IniTextFits(std::string_view) { return true; }

}  // namespace platform
