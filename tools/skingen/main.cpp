// brontel-skingen OUTPUT_DIR: draws the default skin's pictures into
// OUTPUT_DIR (created when missing) and lists the files written.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tools/skingen/SkinGenerator.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::fprintf(stderr, "%s: %s\n", folder.c_str(), ec.message().c_str());
    return 1;
  }
  std::vector<std::string> written;
  std::string error;
  const bool ok = skingen::SkinGenerator::Write(folder, written, error);
  for (const std::string& f : written) std::printf("%s\n", f.c_str());
  if (!ok) {
    std::fprintf(stderr, "could not write %s\n", error.c_str());
    return 1;
  }
  return 0;
}
