#include "tools/devsvc/service/DataFolder.h"

#include "platform/os/FileSystem.h"
#include "platform/os/Folders.h"

namespace devsvc {

DataFolder::DataFolder(std::string folder) : folder_(std::move(folder)) {
  if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

DataFolder DataFolder::Default() {
  std::string config = platform::os::UserConfigFolder();
  if (config.empty()) return DataFolder("");
  return DataFolder(config + "Brontel/GamingMouse/");
}

std::optional<std::string> DataFolder::MacroFile(const std::string& name) const {
  if (!platform::os::IsPlainFileName(name)) return std::nullopt;
  return MacroFolder() + name + ".macro";
}

}  // namespace devsvc
