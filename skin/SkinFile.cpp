#include "skin/SkinFile.h"

#include <unistd.h>

#include <charconv>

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

namespace {

// "l, t, r, b": four integers separated by commas, blanks allowed around them.
std::optional<platform::Rect> ParseRect(std::string_view text) {
  int v[4];
  const char* p = text.data();
  const char* end = p + text.size();
  for (int i = 0; i < 4; ++i) {
    while (p < end && *p == ' ') ++p;
    const auto [next, ec] = std::from_chars(p, end, v[i]);
    if (ec != std::errc()) return std::nullopt;
    p = next;
    while (p < end && *p == ' ') ++p;
    if (i < 3) {
      if (p == end || *p != ',') return std::nullopt;
      ++p;
    }
  }
  if (p != end) return std::nullopt;
  const platform::Rect r{v[0], v[1], v[2], v[3]};
  if (r.IsEmpty()) return std::nullopt;
  return r;
}

}  // namespace

std::optional<platform::Rect> SkinFile::Place(std::string_view name) const {
  const std::string value = ini_.GetString("PLACES", name, "");
  if (value.empty()) return std::nullopt;
  const std::optional<platform::Rect> r = ParseRect(value);
  if (!r) NoteMissingFile("rectangle", Path() + " [PLACES] " + std::string(name) + "=" + value);
  return r;
}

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
