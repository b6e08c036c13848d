// The tree `cmake --install` lays out: the program folder with every file
// of the build's program folder, launchers that work from any working
// folder and through a link, a valid desktop entry that starts the
// installed launcher, and the icon at each size.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "packaging/icon/AppIcon.h"
#include "platform/gfx/ImageCodec.h"
#include "tests/e2e/support/TextFiles.h"
#include "tests/install/support/Command.h"
#include "tests/install/support/DesktopEntry.h"
#include "tests/install/support/InstalledTree.h"
#include "tests/support/System.h"

namespace install_test {
namespace {

namespace fs = std::filesystem;

class InstalledTreeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    tree_ = InstalledTree::Install(&error).release();
    installError_ = error;
  }
  static void TearDownTestSuite() {
    delete tree_;
    tree_ = nullptr;
  }
  void SetUp() override { ASSERT_NE(tree_, nullptr) << installError_; }

  static InstalledTree* tree_;
  static std::string installError_;
};

InstalledTree* InstalledTreeTest::tree_ = nullptr;
std::string InstalledTreeTest::installError_;

bool Executable(const fs::path& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0111) == 0111;
}

bool IsElf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  char magic[4] = {};
  in.read(magic, 4);
  return in.gcount() == 4 && magic[0] == 0x7F && magic[1] == 'E' && magic[2] == 'L' && magic[3] == 'F';
}

TEST_F(InstalledTreeTest, ProgramFolderHoldsEveryFileOfTheBuiltOne) {
  const fs::path built = InstalledTree::BuiltProgramDir();
  const fs::path installed = tree_->ProgramDir();
  size_t files = 0;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(built)) {
    if (!e.is_regular_file()) continue;
    ++files;
    const fs::path relative = fs::relative(e.path(), built);
    const fs::path copy = installed / relative;
    SCOPED_TRACE(relative.string());
    ASSERT_TRUE(fs::is_regular_file(copy)) << "not installed";
    // Libraries are installed without execute bits, as Debian wants them;
    // dlopen does not need them.
    if (Executable(e.path()) && relative.extension() != ".so") {
      EXPECT_TRUE(Executable(copy)) << "lost its execute bits";
    }
    // Programs may be rewritten on install (their run path); data files not.
    if (!IsElf(e.path())) {
      EXPECT_EQ(e2e::ReadText(copy), e2e::ReadText(e.path())) << "differs from the built file";
    }
  }
  // The program cannot start without these; an empty build folder must not pass.
  for (const char* name : {"brontel-config", "KBHook.so", "brontel-devsvc", "Strings.xml",
                           "skins/skin_main.ini"}) {
    EXPECT_TRUE(fs::is_regular_file(installed / name)) << name;
  }
  EXPECT_GT(files, 5u);
}

// Both launchers come from one template; the stand-in's shows that it
// reaches the installed executable from another working folder, directly
// and through a link (the program's own launcher is started with a window
// in the installed program test).
TEST_F(InstalledTreeTest, LaunchersStartTheInstalledProgramsFromAnyFolder) {
  for (const char* name : {"brontel-config", "brontel-devsvc"}) {
    EXPECT_TRUE(Executable(tree_->Launcher(name))) << name;
  }
  const std::string link = tree_->Root() + "/links/devsvc";
  fs::create_directories(fs::path(link).parent_path());
  fs::create_symlink(tree_->Launcher("brontel-devsvc"), link);

  for (const std::string& command : {tree_->Launcher("brontel-devsvc"), link}) {
    SCOPED_TRACE(command);
    const CommandResult run = RunCommand({"env", "-C", "/", command, "--help"});
    ASSERT_TRUE(run.Succeeded()) << run.Describe();
    EXPECT_EQ(run.output.rfind("usage: brontel-devsvc", 0), 0u) << run.Describe();
  }
}

TEST_F(InstalledTreeTest, DesktopEntryStartsTheInstalledLauncher) {
  const std::optional<std::string> text = e2e::ReadText(tree_->DesktopEntry());
  ASSERT_TRUE(text) << tree_->DesktopEntry();
  const std::optional<DesktopEntry> entry = DesktopEntry::Parse(*text);
  ASSERT_TRUE(entry) << *text;
  const std::pair<const char*, const char*> fields[] = {
      {"Type", "Application"},
      {"Name", "Brontel gaming mouse"},
      {"Icon", "brontel-config"},
      {"Terminal", "false"},
      {"Categories", "Settings;HardwareSettings;"},
  };
  for (const auto& [key, value] : fields) {
    EXPECT_EQ(entry->Value("Desktop Entry", key).value_or("(missing)"), value) << key;
  }
  // The prefix holds a blank, "$" and "%": the path survives the quoting.
  const std::optional<std::vector<std::string>> exec = entry->ExecArguments();
  ASSERT_TRUE(exec) << "Exec cannot be read: " << entry->Value("Desktop Entry", "Exec").value_or("(missing)");
  EXPECT_EQ(*exec, std::vector<std::string>{tree_->Launcher("brontel-config")});
}

TEST_F(InstalledTreeTest, DesktopEntryPassesTheValidator) {
  if (!testsupport::sys::OnPath("desktop-file-validate")) {
    GTEST_SKIP() << "desktop-file-validate is not installed (scripts/deps.sh installs desktop-file-utils)";
  }
  const CommandResult run = RunCommand({"desktop-file-validate", tree_->DesktopEntry()});
  EXPECT_TRUE(run.Succeeded()) << run.Describe();
  // It reports hints and warnings with code 0; none are expected either.
  EXPECT_EQ(run.output, "") << run.Describe();
}

TEST_F(InstalledTreeTest, IconAtEachSizeShowsTheMouseOnATransparentMargin) {
  for (int size : packaging::AppIcon::kSizes) {
    SCOPED_TRACE("size " + std::to_string(size));
    const platform::Bitmap icon = platform::LoadImageFile(tree_->Icon(size));
    ASSERT_EQ(icon.Width(), size) << tree_->Icon(size);
    ASSERT_EQ(icon.Height(), size);
    for (platform::Point corner : {platform::Point{0, 0}, platform::Point{size - 1, size - 1}}) {
      EXPECT_EQ(platform::ArgbA(icon.GetPixel(corner.x, corner.y)), 0) << "corner not transparent";
    }
    EXPECT_EQ(platform::ArgbA(icon.GetPixel(size / 2, size / 2)), 255) << "centre not opaque";
    // The lit logo: some clearly red pixels.
    int red = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const platform::Argb p = icon.GetPixel(x, y);
        if (platform::ArgbA(p) == 255 && platform::ArgbR(p) > 180 && platform::ArgbG(p) < 90) ++red;
      }
    }
    EXPECT_GT(red, size * size / 400) << "no red logo";
  }
}

}  // namespace
}  // namespace install_test
