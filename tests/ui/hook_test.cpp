// The program with and without the keyboard hook library in its folder.

#include <filesystem>

#include <gtest/gtest.h>

#include "common/ControlRects.h"
#include "external/HookLibrary.h"
#include "tests/ui/support/ProgramHarness.h"

namespace {

using uitest::ProgramHarness;

TEST(HookLibrary, MissingLibraryLeavesTheWindowWorking) {
  ProgramHarness p;
  p.Run([&] {
    EXPECT_FALSE(p.Dialog()->Hook().Loaded());
    p.ClickCentre(app::ControlRect(app::Ctl::kButtonsPageBtn));
    EXPECT_EQ(p.Dialog()->CurrentPage(), app::kButtonsPage);
  });
}

TEST(HookLibrary, LibraryInTheProgramFolderIsLoadedAndReleased) {
  const std::string built = std::string(BRONTEL_PROGRAM_DIR) + "KBHook.so";
  if (!std::filesystem::exists(built)) GTEST_SKIP() << "KBHook.so not built";
  ProgramHarness p;
  std::filesystem::copy_file(built, p.ProgramFolder() + "KBHook.so");
  p.Run([&] {
    EXPECT_TRUE(p.Dialog()->Hook().Loaded());
    EXPECT_NE(p.Dialog()->Hook().Entries().enablehook, nullptr);
  });
}

}  // namespace
