#include "tools/skingen/SkinSource.h"

#include "platform/ini/IniFunctions.h"
#include "platform/os/FileSystem.h"
#include "skin/SkinFile.h"

namespace skingen {

std::string SkinSource::PathOf(std::string_view skinFile) const {
  if (folder_.empty()) return {};
  const std::string path = folder_ + "/" + std::string(skinFile);
  return platform::os::FileExists(path) ? path : std::string();
}

std::optional<platform::Rect> SkinSource::Place(std::string_view skinFile, std::string_view name) const {
  const std::string path = PathOf(skinFile);
  if (path.empty()) return std::nullopt;
  return SkinFile(path).Place(name);
}

std::string SkinSource::Caption(std::string_view skinFile, int key) const {
  const std::string path = PathOf(skinFile);
  return path.empty() ? std::string() : SkinFile(path).Caption(key);
}

std::string SkinSource::PictureText(std::string_view skinFile, std::string_view name) const {
  const std::string path = PathOf(skinFile);
  return path.empty() ? std::string() : platform::IniReadString(path, "PICTURETEXT", name, "");
}

}  // namespace skingen
