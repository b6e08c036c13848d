#include "tests/support/System.h"

#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <linux/magic.h>
#include <cstddef>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace testsupport::sys {

std::string MakeTempFolder(std::string_view prefix, const std::string& below) {
  const std::filesystem::path base =
      below.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(below);
  std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("could not make a temporary folder " + pattern);
  return pattern;
}

void MakePrivateFolder(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (!error) std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
  if (error) throw std::runtime_error("could not make the folder " + path + ": " + error.message());
}

void MakeExecutable(const std::string& path) {
  std::error_code error;
  std::filesystem::permissions(path,
                               std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
                                   std::filesystem::perms::others_exec,
                               std::filesystem::perm_options::add, error);
  if (error) throw std::runtime_error("could not make " + path + " executable: " + error.message());
}

std::optional<std::string> GetEnv(const std::string& name) {
  if (const char* value = getenv(name.c_str())) return std::string(value);
  return std::nullopt;
}

void SetEnv(const std::string& name, const std::optional<std::string>& value) {
  if (value) setenv(name.c_str(), value->c_str(), 1);
  else unsetenv(name.c_str());
}

std::vector<std::string> EnvironmentEntries() {
  std::vector<std::string> out;
  for (char** e = environ; *e != nullptr; ++e) out.emplace_back(*e);
  return out;
}

int HoldAbstractSocketName(const std::string& name) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (name.size() + 1 > sizeof address.sun_path) {
    close(fd);
    return -1;
  }
  // A leading NUL puts the name in the abstract namespace.
  name.copy(address.sun_path + 1, name.size());
  const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

void ReleaseSocket(int handle) {
  if (handle >= 0) close(handle);
}

bool OnPath(const std::string& program) {
  const std::string dirs = GetEnv("PATH").value_or("/usr/bin:/bin");
  size_t from = 0;
  while (from <= dirs.size()) {
    size_t to = dirs.find(':', from);
    if (to == std::string::npos) to = dirs.size();
    const std::string candidate = dirs.substr(from, to - from) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    from = to + 1;
  }
  return false;
}

bool OnMemoryFileSystem(const std::string& path) {
  struct statfs fs;
  return statfs(path.c_str(), &fs) == 0 && fs.f_type == TMPFS_MAGIC;
}

}  // namespace testsupport::sys
