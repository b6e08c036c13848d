#include "platform/os/Process.h"

#include "os_test_support.h"

#include <dirent.h>

namespace {

using platform::os::RunAndCapture;
using platform::os::StartProcess;

// Children of this process not yet reaped (zombies included).
std::string UnreapedChildren() {
  std::string all;
  DIR* tasks = opendir("/proc/self/task");
  while (const dirent* task = tasks ? readdir(tasks) : nullptr) {
    if (task->d_name[0] == '.') continue;
    all += ostest::ReadFile(std::string("/proc/self/task/") + task->d_name + "/children");
  }
  if (tasks) closedir(tasks);
  return all;
}

const std::string kAwkwardName = "a b  \"quoted\" 'single' $HOME;|&*?\\ end";

TEST(StartProcessTest, ArgumentsReachTheProgramUnchanged) {
  ostest::TempFolder temp;
  const std::string first = temp / kAwkwardName;
  const std::string second = temp / "-second";
  ASSERT_TRUE(StartProcess({"touch", first, second}));
  EXPECT_TRUE(
      ostest::WaitUntil([&] { return std::filesystem::exists(first) && std::filesystem::exists(second); }));
  // Nothing else was created, as a shell splitting the text would have done.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 2);
}

TEST(StartProcessTest, FinishedChildrenAreReaped) {
  ostest::TempFolder temp;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(StartProcess({"/bin/true"}));
  EXPECT_TRUE(ostest::WaitUntil([] { return UnreapedChildren().empty(); }))
      << "unreaped: " << UnreapedChildren();
}

TEST(StartProcessTest, ReportsWhatCannotBeStarted) {
  ostest::TempFolder temp;
  ostest::WriteFile(temp / "not-executable", "#!/bin/sh\n", 0644);
  EXPECT_FALSE(StartProcess({}));
  EXPECT_FALSE(StartProcess({""}));
  EXPECT_FALSE(StartProcess({"brontel-no-such-program-anywhere"}));
  EXPECT_FALSE(StartProcess({temp / "not-executable"}));
  EXPECT_FALSE(StartProcess({"touch", std::string("nul\0inside", 10)}));
}

TEST(RunAndCaptureTest, ReturnsStandardOutputOfASuccessfulRun) {
  EXPECT_EQ(RunAndCapture({"printf", "%s|%s", kAwkwardName, ""}), kAwkwardName + "|");
  EXPECT_EQ(RunAndCapture({"/bin/true"}), "");
  EXPECT_EQ(RunAndCapture({"/bin/false"}), std::nullopt);
  EXPECT_EQ(RunAndCapture({"brontel-no-such-program-anywhere"}), std::nullopt);
  // The child's standard input is empty, not ours.
  EXPECT_EQ(RunAndCapture({"cat"}), "");
}

TEST(OpenDocumentTest, HandsThePathToXdgOpenAsOneArgument) {
  ostest::TempFolder temp;
  // A stand-in xdg-open that records its arguments, one per line.
  ostest::WriteFile(temp / "bin/xdg-open",
                    "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\n", 0755);
  ostest::EnvGuard path("PATH", temp / "bin");
  const std::string help = "/opt/My Programs/Brontel/Vexlincfg.chm";
  ASSERT_TRUE(platform::os::OpenDocument(help));
  EXPECT_TRUE(ostest::WaitUntil([&] { return ostest::ReadFile(temp / "bin/xdg-open.args") == help + "\n"; }))
      << ostest::ReadFile(temp / "bin/xdg-open.args");
  EXPECT_FALSE(platform::os::OpenDocument(""));

  ostest::EnvGuard nowhere("PATH", temp / "empty");
  EXPECT_FALSE(platform::os::OpenDocument("https://example.org/"));
}

}  // namespace
