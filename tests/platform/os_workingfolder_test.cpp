#include "platform/os/WorkingFolder.h"

#include <filesystem>

#include "os_test_support.h"

namespace {

using platform::os::SetWorkingFolder;
using platform::os::WorkingFolder;

// Puts the test process back where it was.
class WorkingFolderTest : public ::testing::Test {
 protected:
  ~WorkingFolderTest() override { std::filesystem::current_path(start_); }

  std::filesystem::path start_ = std::filesystem::current_path();
  ostest::TempFolder root;
};

TEST_F(WorkingFolderTest, ChangesToAFolderAndReadsItBack) {
  ASSERT_TRUE(SetWorkingFolder(root.path()));
  EXPECT_EQ(std::filesystem::path(WorkingFolder()), std::filesystem::canonical(root.path()));
}

TEST_F(WorkingFolderTest, RefusesWhatIsNoFolderAndStaysWhereItWas) {
  ostest::WriteFile(root / "file", "x");
  ASSERT_TRUE(SetWorkingFolder(root.path()));
  const std::string before = WorkingFolder();
  for (const std::string& path : {root / "missing", root / "file", std::string()}) {
    EXPECT_FALSE(SetWorkingFolder(path)) << path;
    EXPECT_EQ(WorkingFolder(), before) << path;
  }
}

TEST_F(WorkingFolderTest, AFolderRemovedUnderTheProcessReadsAsEmpty) {
  const std::string gone = root / "gone";
  std::filesystem::create_directory(gone);
  ASSERT_TRUE(SetWorkingFolder(gone));
  std::filesystem::remove(gone);
  EXPECT_EQ(WorkingFolder(), "");
}

}  // namespace
