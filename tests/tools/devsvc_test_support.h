#pragma once
// Helpers for the device-service stand-in tests: the OS tests' temporary
// folder, environment and file helpers, and a private runtime folder so
// endpoints never meet those of a real session.

#include <gtest/gtest.h>

#include "tests/platform/os_test_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

namespace devsvctest {

using ostest::EnvGuard;
using ostest::ReadFile;
using ostest::TempFolder;
using ostest::WriteFile;

// A fresh 0700 runtime folder for the test's endpoints, and a data folder.
class ServiceFolders : public ::testing::Test {
 protected:
  TempFolder runtime;
  TempFolder data;
  EnvGuard runtimeEnv{"XDG_RUNTIME_DIR", runtime.path()};

  std::string SettingsFile() const { return data / "Mouse.ini"; }
  std::string MacroFile(const std::string& name) const { return data / ("Macro/" + name + ".macro"); }
};

}  // namespace devsvctest
