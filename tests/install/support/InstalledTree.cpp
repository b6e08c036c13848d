#include "tests/install/support/InstalledTree.h"

#include "tests/install/support/Command.h"

namespace install_test {

std::unique_ptr<InstalledTree> InstalledTree::Install(std::string* error) {
  std::unique_ptr<InstalledTree> tree(new InstalledTree);
  tree->prefix_ = tree->root_ / "odd $name 100%/usr";
  const CommandResult run =
      RunCommand({BRONTEL_CMAKE_COMMAND, "--install", BuildDir(), "--prefix", tree->prefix_});
  if (!run.Succeeded()) {
    *error = "cmake --install: " + run.Describe();
    return nullptr;
  }
  return tree;
}

std::string InstalledTree::Icon(int size) const {
  const std::string side = std::to_string(size);
  return prefix_ + "/share/icons/hicolor/" + side + "x" + side + "/apps/brontel-config.png";
}

}  // namespace install_test
