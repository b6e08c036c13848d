#include "skin/SkinFile.h"

#include <unistd.h>

#include "platform/os/FileSystem.h"
#include "skin/MissingFileNotice.h"
#include "skin/SkinImages.h"
#include "skin/SkinPaths.h"

SkinFile SkinFile::Named(std::string_view name) {
  const std::string path = SkinsPath(name);
  if (path.empty()) NoteMissingFile("skin file", "skins/" + std::string(name));
  return SkinFile(path);
}

SkinFile::SkinFile(std::string path) : ini_(std::move(path)) {
  const std::string& p = ini_.path();
  if (p.empty()) return;
  if (platform::os::IsDirectory(p) || access(p.c_str(), R_OK) != 0) NoteMissingFile("skin file", p);
  // A window reads a dozen captions and pictures names from its skin file:
  // read and index it once.
  ini_.BeginBatch(platform::IniAccess::kRead);
}

std::string SkinFile::ScreenImageName(std::string_view key) const {
  return ini_.GetString("Screen", key, "");
}

std::string SkinFile::Caption(int captionKey) const {
  return ini_.GetString("BUTTONPOS", std::to_string(captionKey), "");
}

std::string SkinFile::MacroDisplayCaption() const { return ini_.GetString("MACRODISPLAY", "1", ""); }

std::string SkinFile::ScreenImagePath(std::string_view key) const {
  const std::string name = ScreenImageName(key);
  return name.empty() ? std::string() : SkinsPath(name);
}

PictureCache::Picture SkinFile::SharedScreenImage(std::string_view key) const {
  const std::string name = ScreenImageName(key);
  const std::string path = name.empty() ? std::string() : SkinsPath(name);
  if (path.empty()) {
    if (!name.empty()) NoteMissingFile("picture", "skins/" + name);
    return PictureCache::Empty();
  }
  return LoadSharedSkinImage(path);
}

platform::Bitmap SkinFile::LoadScreenImage(std::string_view key) const { return *SharedScreenImage(key); }
