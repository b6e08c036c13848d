#include "tests/install/support/InstalledTree.h"

#include <stdlib.h>

#include <filesystem>

#include "tests/install/support/Command.h"

namespace install_test {

std::unique_ptr<InstalledTree> InstalledTree::Install(std::string* error) {
  std::string root = (std::filesystem::temp_directory_path() / "brontel-install-XXXXXX").string();
  if (mkdtemp(root.data()) == nullptr) {
    *error = "no temporary folder";
    return nullptr;
  }
  std::unique_ptr<InstalledTree> tree(new InstalledTree);
  tree->root_ = root;
  tree->prefix_ = root + "/odd $name 100%/usr";
  const CommandResult run =
      RunCommand({BRONTEL_CMAKE_COMMAND, "--install", BuildDir(), "--prefix", tree->prefix_});
  if (!run.Succeeded()) {
    *error = "cmake --install: " + run.Describe();
    return nullptr;
  }
  return tree;
}

InstalledTree::~InstalledTree() {
  std::error_code ignored;
  if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
}

std::string InstalledTree::Icon(int size) const {
  const std::string side = std::to_string(size);
  return prefix_ + "/share/icons/hicolor/" + side + "x" + side + "/apps/brontel-config.png";
}

}  // namespace install_test
