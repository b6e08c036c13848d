#include "platform/os/UserFolders.h"

#include <fstream>

#include "platform/os/Folders.h"

namespace platform::os {

namespace {

struct UserFolderName {
  UserFolder which;
  const char* key;       // in user-dirs.dirs
  const char* fallback;  // below the home folder
};

constexpr UserFolderName kUserFolders[] = {
    {UserFolder::kDesktop, "XDG_DESKTOP_DIR", "Desktop"},
    {UserFolder::kDocuments, "XDG_DOCUMENTS_DIR", "Documents"},
};

// The value of `key` in user-dirs.dirs: a line KEY="$HOME/rest" or
// KEY="/absolute"; anything else is not used.
std::string FromUserDirsFile(const std::string& home, std::string_view key) {
  const std::string config = UserConfigFolder();
  if (config.empty()) return {};
  std::ifstream in(config + "user-dirs.dirs");
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, key.size(), key) != 0 || line.size() < key.size() + 3) continue;
    if (line[key.size()] != '=' || line[key.size() + 1] != '"' || line.back() != '"') continue;
    std::string value = line.substr(key.size() + 2, line.size() - key.size() - 3);
    constexpr std::string_view kHome = "$HOME";
    if (value.compare(0, kHome.size(), kHome) == 0) {
      value = home + value.substr(kHome.size());
      if (value.size() > home.size() && value[home.size()] == '/') value.erase(home.size(), 1);
    }
    if (value.empty() || value.front() != '/') return {};
    if (value.back() != '/') value += '/';
    return value;
  }
  return {};
}

}  // namespace

std::string UserFolderPath(UserFolder which) {
  const std::string home = HomeFolder();
  if (home.empty()) return {};
  for (const UserFolderName& f : kUserFolders) {
    if (f.which != which) continue;
    std::string listed = FromUserDirsFile(home, f.key);
    return listed.empty() ? home + f.fallback + "/" : listed;
  }
  return {};
}

std::string ExpandHome(std::string_view path) {
  if (path.empty() || path.front() != '~' || (path.size() > 1 && path[1] != '/')) return std::string(path);
  const std::string home = HomeFolder();
  if (home.empty()) return std::string(path);
  return path.size() <= 2 ? home : home + std::string(path.substr(2));
}

}  // namespace platform::os
