// Loading KBHook.so from the program folder and calling its entries.

#include "external/HookLibrary.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/os/DynamicLibrary.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using external::HookEntries;
using external::HookLibrary;

using testsupport::EnvGuard;
using testsupport::TempFolder;

int FilledEntries(const HookEntries& e) {
  return (e.installhook != nullptr) + (e.enablehook != nullptr) + (e.removehook != nullptr) +
         (e.installmousehook != nullptr) + (e.removemousehook != nullptr);
}

class HookLibraryTest : public ::testing::Test {
 protected:
  HookLibrary hook;
};

TEST_F(HookLibraryTest, MissingLibraryLeavesEveryEntryEmptyAndCallsAreSkipped) {
  TempFolder empty;
  EXPECT_FALSE(hook.Load(empty.prefix()));
  EXPECT_FALSE(hook.Loaded());
  EXPECT_EQ(FilledEntries(hook.Entries()), 0);
  EXPECT_EQ(hook.ErrorText(), "GetError:2\n");  // ENOENT

  hook.InstallHook(reinterpret_cast<HWND>(std::uintptr_t{0x10001}));
  hook.EnableHook(1);
  hook.EnableHook(0);
  hook.RemoveHook();
}

TEST_F(HookLibraryTest, FileThatIsNoLibraryIsFoundWhateverItsCaseAndFailsToLoad) {
  TempFolder folder;
  const std::string path = folder / "kbhook.SO";
  std::ofstream(path) << "not a library";

  EXPECT_FALSE(hook.Load(folder.prefix()));
  EXPECT_EQ(FilledEntries(hook.Entries()), 0);
  // The loader's reason is a text; its length is what the error keeps.
  platform::os::DynamicLibrary probe;
  ASSERT_FALSE(probe.Open(path));
  EXPECT_EQ(hook.ErrorText(), "GetError:" + std::to_string(probe.Error().size()) + "\n");
}

TEST_F(HookLibraryTest, LibraryWithoutTheExportsLoadsWithEmptyEntries) {
  // Any real shared library stands in for a hook library missing its exports.
  Dl_info info{};
  double (*cosine)(double) = &std::cos;
  ASSERT_NE(dladdr(reinterpret_cast<void*>(cosine), &info), 0);
  TempFolder folder;
  fs::copy_file(info.dli_fname, folder / "KBHook.so");

  EXPECT_TRUE(hook.Load(folder.prefix()));
  EXPECT_TRUE(hook.Loaded());
  EXPECT_EQ(FilledEntries(hook.Entries()), 0);
  EXPECT_EQ(hook.ErrorText(), "");
  hook.InstallHook(nullptr);
  hook.EnableHook(1);
  hook.RemoveHook();
}

TEST_F(HookLibraryTest, BuiltLibraryGivesAllFiveEntries) {
  ASSERT_TRUE(hook.Load(BRONTEL_PROGRAM_DIR)) << hook.ErrorText();
  const HookEntries& e = hook.Entries();
  EXPECT_EQ(FilledEntries(e), 5);
  EXPECT_EQ(hook.ErrorText(), "");

  {
    // Without a display the hook loads and watches nothing.
    EnvGuard noDisplay("DISPLAY", std::nullopt);
    EXPECT_EQ(e.installhook(0x10001), 0);
    EXPECT_EQ(e.enablehook(1), 1);
    EXPECT_EQ(e.enablehook(0), 1);
    EXPECT_EQ(e.removehook(), 1);
  }

  // A later failed load leaves nothing pointing into the unloaded library.
  TempFolder empty;
  EXPECT_FALSE(hook.Load(empty.prefix()));
  EXPECT_EQ(FilledEntries(hook.Entries()), 0);
}

}  // namespace
