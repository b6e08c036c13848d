#include "tests/support/TempFolder.h"

#include <filesystem>

#include "tests/support/Files.h"
#include "tests/support/System.h"

namespace testsupport {

TempFolder::TempFolder(std::string_view tag, const std::string& below)
    : path_(sys::MakeTempFolder("brontel-" + std::string(tag), below)) {}

TempFolder::~TempFolder() {
  std::error_code ignored;  // a test that already removed parts of it is fine
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::MakePrivateFolder(std::string_view name) const {
  const std::string full = *this / name;
  sys::MakePrivateFolder(full);
  return full;
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
  const std::string full = *this / name;
  WriteFile(full, bytes);
  return full;
}

}  // namespace testsupport
