// Finding the browser program in a command line and building its argument
// vector.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "app/WebSite.h"

namespace {

namespace fs = std::filesystem;

class BrowserArgumentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("Web Browser/bin/browse", "");
    fs::create_directories(folder_ / "Web Browser/bin dir");
  }
  testsupport::TempFolder folder_{"web"};
  const std::string root_ = folder_.prefix();
};

TEST_F(BrowserArgumentsTest, ProgramPathIsFoundByTheBlankScan) {
  const std::string program = root_ + "Web Browser/bin/browse";
  const std::string addr = "https://x.example/";
  struct Case {
    std::string commandLine;
    std::vector<std::string> argv;
  };
  const Case kCases[] = {
      // Unquoted path with a blank: the later blank ends the program path, the
      // arguments after it are dropped.
      {program + " --new-window %1", {program, addr}},
      // The whole text is the path: no blank follows it.
      {program, {program, addr}},
      {"\"" + program + "\"", {program, addr}},
      // Quoted, with white space around it.
      {"  \"" + program + "\" -url \t", {program, addr}},
      // Quotes anywhere are removed, one at a time.
      {"\"" + program + "\"\" -x", {program, addr}},
      // A folder is not a program: the scan goes on past "bin dir".
      {root_ + "Web Browser/bin dir/x y", {root_ + "Web", "Browser/bin", "dir/x", "y", addr}},
      // No prefix names a file: the words, found on the search path.
      {"firefox --private", {"firefox", "--private", addr}},
      {"browser", {"browser", addr}},
      {"   ", {}},
      {"\"\"", {}},
  };
  for (const Case& c : kCases) EXPECT_EQ(app::BrowserArguments(c.commandLine, addr), c.argv) << c.commandLine;
}

TEST_F(BrowserArgumentsTest, AddressStaysOneArgumentWhateverItHolds) {
  const std::string addr = "https://x.example/a b;rm -rf ~ $(id)";
  const auto argv = app::BrowserArguments("viewer", addr);
  ASSERT_EQ(argv.size(), 2u);
  EXPECT_EQ(argv[1], addr);
}

}  // namespace
