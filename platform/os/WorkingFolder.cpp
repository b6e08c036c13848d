#include "platform/os/WorkingFolder.h"

#include <unistd.h>

#include <climits>

namespace platform::os {

std::string WorkingFolder() {
  char buffer[PATH_MAX];
  return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

bool SetWorkingFolder(const std::string& path) { return !path.empty() && ::chdir(path.c_str()) == 0; }

}  // namespace platform::os
