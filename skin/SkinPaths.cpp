#include "skin/SkinPaths.h"

#include "platform/os/FileSystem.h"

namespace {

std::string Slashed(std::string_view relative) {
  std::string out(relative);
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

}  // namespace

std::string ProgramPath(std::string_view relative) { return platform::os::ProgramFile(Slashed(relative)); }

bool IsSafeSkinName(std::string_view name) {
  const std::string path = Slashed(name);
  if (path.empty() || path.front() == '/') return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string_view part = std::string_view(path).substr(start, end - start);
    if (part.empty() || part == "." || part == ".." || part.find('\0') != std::string_view::npos)
      return false;
    start = end + 1;
  }
  return true;
}

std::string SkinsPath(std::string_view name) {
  if (!IsSafeSkinName(name)) return {};
  return ProgramPath("skins/" + Slashed(name));
}
