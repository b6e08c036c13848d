#pragma once
// The process's working folder.

#include <string>

namespace platform::os {

// The working folder; "" when it cannot be read (removed, or its path too long).
std::string WorkingFolder();

// Makes `path` the working folder; false, with the folder unchanged, when it
// cannot (missing, not a folder, no access).
bool SetWorkingFolder(const std::string& path);

}  // namespace platform::os
