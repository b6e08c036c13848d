// brontel-icongen OUTPUT_DIR: draws the desktop icon at each size into
// OUTPUT_DIR/<size>x<size>/apps/brontel-config.png, the layout of an icon
// theme, and lists the files written.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "packaging/icon/AppIcon.h"
#include "platform/gfx/ImageCodec.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  for (int size : packaging::AppIcon::kSizes) {
    const std::string side = std::to_string(size);
    const std::filesystem::path folder =
        std::filesystem::path(argv[1]) / (side + "x" + side) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string file = (folder / "brontel-config.png").string();
    if (ec || !platform::SavePng(packaging::AppIcon::Draw(size), file)) {
      std::fprintf(stderr, "could not write %s\n", file.c_str());
      return 1;
    }
    std::printf("%s\n", file.c_str());
  }
  return 0;
}
