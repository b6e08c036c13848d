#pragma once
// The program installed with `cmake --install` from this build into a fresh
// temporary prefix, removed again on destruction. The prefix's path holds a
// blank, a dollar sign and a percent sign, so a launcher or desktop entry
// that does not quote its paths fails here rather than on a user's machine.

#include <memory>
#include <string>

#include "tests/support/TempFolder.h"

namespace install_test {

class InstalledTree {
 public:
  // Installs; null with *error set (the install's output) on failure.
  static std::unique_ptr<InstalledTree> Install(std::string* error);
  InstalledTree(const InstalledTree&) = delete;
  InstalledTree& operator=(const InstalledTree&) = delete;

  // The temporary folder that holds the prefix; tests may make folders here.
  const std::string& Root() const { return root_.path(); }
  // Install prefix, without a trailing "/".
  const std::string& Prefix() const { return prefix_; }
  // The installed program folder, with a trailing "/".
  std::string ProgramDir() const { return prefix_ + "/lib/brontel-config/"; }
  std::string Launcher(const std::string& name) const { return prefix_ + "/bin/" + name; }
  std::string DesktopEntry() const { return prefix_ + "/share/applications/brontel-config.desktop"; }
  std::string Icon(int size) const;

  // The build's own program folder and build folder.
  static std::string BuiltProgramDir() { return BRONTEL_PROGRAM_DIR; }
  static std::string BuildDir() { return BRONTEL_BINARY_DIR; }

 private:
  InstalledTree() = default;
  testsupport::TempFolder root_{"install"};
  std::string prefix_;
};

}  // namespace install_test
