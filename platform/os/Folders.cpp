#include "platform/os/Folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace platform::os {

namespace {

std::mutex programFolderMutex;
std::string programFolderOverride;

std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// An environment variable that holds an absolute path; relative values are
// ignored, as the desktop's base-directory rules say.
std::string AbsoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return {};
  return value;
}

std::string ExecutableFolder() {
  std::string buffer(4096, '\0');
  ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
  if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) return "./";
  buffer.resize(static_cast<std::size_t>(n));
  std::size_t slash = buffer.rfind('/');
  if (slash == std::string::npos) return "./";
  return buffer.substr(0, slash + 1);
}

// The home folder's runtime folder, one per machine (a home may be shared
// between machines, a socket or a lock may not); empty without a home.
std::string HomeRuntimeFolder() {
  const std::string home = HomeFolder();
  if (home.empty()) return {};
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
  std::string name;
  for (const char* c = host; *c != '\0'; ++c)
    name += (std::isalnum(static_cast<unsigned char>(*c)) || *c == '-' || *c == '.') ? *c : '_';
  if (name.empty() || name == "." || name == "..") name = "local";
  return home + ".cache/brontel/runtime-" + name + "/";
}

// Said once for each folder (the endpoint and the lock both ask for it).
void SayFolderOnce(const std::string& folder) {
  static std::mutex mutex;
  static std::string said;
  std::lock_guard lock(mutex);
  if (said == folder) return;
  said = folder;
  std::fprintf(stderr, "%s: XDG_RUNTIME_DIR is not set; sockets and the lock are in %s\n",
               program_invocation_short_name, folder.c_str());
}

}  // namespace

std::string ProgramFolder() {
  std::lock_guard lock(programFolderMutex);
  if (programFolderOverride.empty()) programFolderOverride = ExecutableFolder();
  return programFolderOverride;
}

void SetProgramFolder(const std::string& folder) {
  std::lock_guard lock(programFolderMutex);
  programFolderOverride = folder.empty() ? ExecutableFolder() : WithSlash(folder);
}

std::string HomeFolder() {
  std::string home = AbsoluteEnv("HOME");
  if (home.empty()) {
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr && pw->pw_dir[0] == '/')
      home = pw->pw_dir;
  }
  return WithSlash(home);
}

std::string UserConfigFolder() {
  std::string config = AbsoluteEnv("XDG_CONFIG_HOME");
  if (!config.empty()) return WithSlash(config);
  std::string home = HomeFolder();
  if (home.empty()) return {};
  return WithSlash(home) + ".config/";
}

std::optional<std::string> RuntimeFolder() {
  std::string base = AbsoluteEnv("XDG_RUNTIME_DIR");
  std::string folder;
  if (!base.empty()) {
    folder = WithSlash(base) + "brontel/";
  } else {
    folder = HomeRuntimeFolder();
    if (folder.empty()) return std::nullopt;
    // Its parents are the user's own; a missing one is made private.
    const std::string parent = folder.substr(0, folder.rfind('/', folder.size() - 2) + 1);
    if (!CreateFolderChain(parent, 0700)) return std::nullopt;
    SayFolderOnce(folder);
  }
  std::string bare = folder.substr(0, folder.size() - 1);
  if (mkdir(bare.c_str(), 0700) == 0) {
    // The umask may have narrowed the mode; make it exactly 0700.
    if (chmod(bare.c_str(), 0700) != 0) return std::nullopt;
  } else if (errno != EEXIST) {
    return std::nullopt;
  }
  struct stat st;
  if (lstat(bare.c_str(), &st) != 0) return std::nullopt;
  if (!S_ISDIR(st.st_mode) || st.st_uid != getuid() || (st.st_mode & 07777) != 0700) {
    return std::nullopt;
  }
  return folder;
}

bool CreateFolderChain(const std::string& path, mode_t mode) {
  if (path.empty()) return false;
  std::size_t pos = 0;
  while (pos != std::string::npos) {
    pos = path.find('/', pos + 1);
    std::string prefix = path.substr(0, pos);
    if (prefix.empty() || prefix.back() == '/') continue;
    if (mkdir(prefix.c_str(), mode) != 0 && errno != EEXIST) return false;
  }
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace platform::os
