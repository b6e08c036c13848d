// The Debian package `cpack -G DEB` makes from this build: its control
// fields and dependencies, every file of the program under /usr, the
// desktop entry and programs as they are unpacked, its copyright file,
// changelog and manual pages, and what Debian's lintian says of it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "tests/e2e/support/TextFiles.h"
#include "tests/install/support/Command.h"
#include "tests/install/support/DesktopEntry.h"
#include "tests/install/support/InstalledTree.h"

namespace install_test {
namespace {

namespace fs = std::filesystem;

class DebianPackageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scratch_ = new testsupport::TempFolder("deb");
    folder_ = scratch_->path();
    const CommandResult run = RunCommand({BRONTEL_CPACK_COMMAND, "-G", "DEB", "--config",
                                          InstalledTree::BuildDir() + "/CPackConfig.cmake", "-B", folder_},
                                         {}, std::chrono::seconds(90));
    if (!run.Succeeded()) {
      error_ = "cpack: " + run.Describe();
      return;
    }
    for (const fs::directory_entry& e : fs::directory_iterator(folder_)) {
      if (e.path().extension() == ".deb") package_ = e.path().string();
    }
    if (package_.empty()) error_ = "cpack made no .deb: " + run.Describe();
  }
  static void TearDownTestSuite() {
    delete scratch_;
    scratch_ = nullptr;
  }
  void SetUp() override { ASSERT_FALSE(package_.empty()) << error_; }

  // Output of dpkg-deb with these arguments and the package.
  static std::string DpkgDeb(std::vector<std::string> args) {
    args.insert(args.begin(), "dpkg-deb");
    args.push_back(package_);
    const CommandResult run = RunCommand(args);
    EXPECT_TRUE(run.Succeeded()) << run.Describe();
    return run.output;
  }

  static testsupport::TempFolder* scratch_;
  static std::string folder_;
  static std::string package_;
  static std::string error_;
};

testsupport::TempFolder* DebianPackageTest::scratch_ = nullptr;
std::string DebianPackageTest::folder_;
std::string DebianPackageTest::package_;
std::string DebianPackageTest::error_;

// "Name: value" lines of dpkg-deb -f.
std::string Field(const std::string& fields, const std::string& name) {
  std::istringstream lines(fields);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(name + ": ", 0) == 0) return line.substr(name.size() + 2);
  }
  return "(missing)";
}

TEST_F(DebianPackageTest, ControlFieldsNameThePackageAndItsLibraries) {
  const std::string fields = DpkgDeb({"-f"});
  EXPECT_EQ(Field(fields, "Package"), "brontel-config");
  EXPECT_EQ(Field(fields, "Version"), BRONTEL_PROJECT_VERSION);
  EXPECT_NE(Field(fields, "Maintainer"), "(missing)");
  EXPECT_NE(Field(fields, "Description"), "(missing)");
  const std::string depends = Field(fields, "Depends");
  for (const char* library : {"libsdl2-2.0-0", "libpng16-16", "libjpeg62-turbo", "libfreetype6",
                              "libfontconfig1", "libx11-6", "libxi6"}) {
    EXPECT_NE(depends.find(library), std::string::npos) << library << " not in Depends: " << depends;
  }
}

TEST_F(DebianPackageTest, HoldsTheProgramUnderUsrOnly) {
  const std::string listing = DpkgDeb({"-c"});
  std::set<std::string> paths;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    // "mode owner size date time ./path" (links add " -> target").
    const size_t at = line.find(" ./");
    ASSERT_NE(at, std::string::npos) << line;
    std::string path = line.substr(at + 1);
    if (const size_t arrow = path.find(" -> "); arrow != std::string::npos) path.resize(arrow);
    EXPECT_TRUE(path == "./" || path.rfind("./usr/", 0) == 0) << "outside /usr: " << path;
    paths.insert(path);
  }
  for (const char* file :
       {"./usr/bin/brontel-config", "./usr/bin/brontel-devsvc", "./usr/lib/brontel-config/brontel-config",
        "./usr/lib/brontel-config/KBHook.so", "./usr/lib/brontel-config/brontel-devsvc",
        "./usr/lib/brontel-config/Strings.xml", "./usr/lib/brontel-config/brontel-config.png",
        "./usr/lib/brontel-config/skins/skin_main.ini",
        "./usr/lib/brontel-config/skins/home_normal.png", "./usr/share/applications/brontel-config.desktop",
        "./usr/share/icons/hicolor/48x48/apps/brontel-config.png",
        "./usr/share/icons/hicolor/256x256/apps/brontel-config.png",
        "./usr/share/man/man1/brontel-config.1.gz", "./usr/share/man/man1/brontel-devsvc.1.gz",
        "./usr/share/doc/brontel-config/copyright", "./usr/share/doc/brontel-config/changelog.gz"}) {
    EXPECT_EQ(paths.count(file), 1u) << file << " not in the package";
  }
}

TEST_F(DebianPackageTest, UnpackedEntryAndProgramsWorkFromUsr) {
  const std::string root = folder_ + "/root";
  const CommandResult unpack = RunCommand({"dpkg-deb", "-x", package_, root});
  ASSERT_TRUE(unpack.Succeeded()) << unpack.Describe();

  const std::optional<std::string> text = e2e::ReadText(root + "/usr/share/applications/brontel-config.desktop");
  ASSERT_TRUE(text);
  const std::optional<DesktopEntry> entry = DesktopEntry::Parse(*text);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->ExecArguments(), std::vector<std::string>{"/usr/bin/brontel-config"});

  for (const char* program : {"usr/bin/brontel-config", "usr/lib/brontel-config/brontel-config",
                              "usr/lib/brontel-config/brontel-devsvc"}) {
    struct stat st {};
    ASSERT_EQ(stat((root + "/" + program).c_str(), &st), 0) << program;
    EXPECT_EQ(st.st_mode & 0777, 0755u) << program;
  }
  // Stripping keeps the entry point the hook library looks up in the program.
  const CommandResult symbols =
      RunCommand({"nm", "-D", "--defined-only", root + "/usr/lib/brontel-config/brontel-config"});
  ASSERT_TRUE(symbols.Succeeded()) << symbols.Describe();
  EXPECT_NE(symbols.output.find(" brontel_post_message\n"), std::string::npos);
}

TEST_F(DebianPackageTest, CopyrightNamesTheLicenceAndTheChangelogTheVersion) {
  const std::string root = folder_ + "/docs";
  const CommandResult unpack = RunCommand({"dpkg-deb", "-x", package_, root});
  ASSERT_TRUE(unpack.Succeeded()) << unpack.Describe();
  const std::optional<std::string> copyright = e2e::ReadText(root + "/usr/share/doc/brontel-config/copyright");
  ASSERT_TRUE(copyright);
  EXPECT_NE(copyright->find("\nLicense: Expat\n"), std::string::npos) << *copyright;
  const CommandResult changelog =
      RunCommand({"gzip", "-dc", root + "/usr/share/doc/brontel-config/changelog.gz"});
  ASSERT_TRUE(changelog.Succeeded()) << changelog.Describe();
  EXPECT_EQ(changelog.output.rfind(std::string("brontel-config (") + BRONTEL_PROJECT_VERSION + ") ", 0), 0u)
      << "the newest entry is this version:\n" << changelog.output;
  // Each manual page is one a reader can show.
  for (const char* page : {"brontel-config", "brontel-devsvc"}) {
    const CommandResult shown = RunCommand(
        {"man", "-l", root + "/usr/share/man/man1/" + page + ".1.gz"}, {{"MANWIDTH", "80"}, {"PAGER", "cat"}});
    ASSERT_TRUE(shown.Succeeded()) << shown.Describe();
    EXPECT_NE(shown.output.find(page), std::string::npos) << shown.output;
  }
}

TEST_F(DebianPackageTest, LintianFindsNoErrorAndNoWarning) {
  const CommandResult run =
      RunCommand({"lintian", "--fail-on", "error,warning", package_}, {}, std::chrono::seconds(180));
  EXPECT_TRUE(run.Succeeded()) << run.Describe();
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);)
    EXPECT_FALSE(line.rfind("E: ", 0) == 0 || line.rfind("W: ", 0) == 0) << line;
}

}  // namespace
}  // namespace install_test
