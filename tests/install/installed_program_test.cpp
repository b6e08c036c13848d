// The installed program as a user starts it: the launcher, from a working
// folder far from the program folder, on a private X server with fresh
// configuration and runtime folders. Its window comes up showing the home
// page drawn from the installed skin; a screenshot of it is kept beside the
// test log (installed_home.png in the test's working folder).

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <thread>

#include "platform/gfx/ImageCodec.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/System.h"
#include "tests/e2e/support/PageLook.h"
#include "tests/e2e/support/TextFiles.h"
#include "tests/e2e/support/XServer.h"
#include "tests/install/support/Command.h"
#include "tests/install/support/InstalledTree.h"

namespace install_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kStartTimeout = 10s;
// As the journeys judge a page: most pixels equal to its background, and
// plainly ahead of every other page.
constexpr double kPageShare = 0.85;
constexpr double kPageLead = 0.05;

// Polls `check` every 50 ms until it holds or `timeout` passes.
template <typename Check>
bool WaitFor(Check check, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!check()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

::testing::AssertionResult ShowsHomePage(const e2e::PageLook& look, const platform::Bitmap& window) {
  if (window.IsEmpty()) return ::testing::AssertionFailure() << "no picture of the window";
  const std::vector<e2e::PageLook::Score> scores = look.Rank(window);
  const bool home = scores[0].page == e2e::layout::Page::kHome && scores[0].share >= kPageShare &&
                    scores[0].share - scores[1].share >= kPageLead;
  if (home) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the window does not show the home page: "
                                       << e2e::PageLook::Describe(scores);
}

TEST(InstalledProgram, LauncherFromAnotherFolderShowsTheHomePage) {
  for (const char* tool : {"Xvfb", "xdotool", "import"}) {
    ASSERT_TRUE(testsupport::sys::OnPath(tool)) << tool << " is not on PATH (scripts/deps.sh installs it)";
  }
  std::string error;
  const std::unique_ptr<InstalledTree> tree = InstalledTree::Install(&error);
  ASSERT_TRUE(tree) << error;

  const std::string workDir = fs::current_path().string();
  const std::string shot = workDir + "/installed_home.png";
  fs::remove(shot);
  e2e::XServer x;
  ASSERT_TRUE(x.Start(workDir + "/installed_program.xvfb.log")) << x.Error();

  const std::string config = tree->Root() + "/config";
  const std::string runtime = tree->Root() + "/runtime";
  fs::create_directories(config);
  ASSERT_NO_THROW(testsupport::sys::MakePrivateFolder(runtime));

  e2e::ChildProcess program;
  const std::string errorLog = workDir + "/installed_program.err";
  fs::remove(errorLog);
  ASSERT_TRUE(program.Start({"env", "-C", "/", tree->Launcher("brontel-config")},
                            x.ClientEnvironment({{"XDG_CONFIG_HOME", config}, {"XDG_RUNTIME_DIR", runtime}}),
                            {.errorFile = errorLog}))
      << program.Error();

  std::optional<std::pair<std::string, platform::Rect>> window;
  ASSERT_TRUE(WaitFor(
      [&] {
        window = x.FindLiveWindow("^Brontel gaming mouse$");
        return window || !program.Running();
      },
      kStartTimeout) &&
              window)
      << "no window \"Brontel gaming mouse\"; the program " << (program.Running() ? "runs" : "ended")
      << ", its errors (" << errorLog << "):\n"
      << e2e::ReadText(errorLog).value_or("");

  // The launcher handed over to the installed executable itself, which found
  // its folder from there.
  const std::string proc = "/proc/" + std::to_string(program.Pid());
  EXPECT_EQ(fs::read_symlink(proc + "/exe").string(), tree->ProgramDir() + "brontel-config");
  // The hook library is loaded from the installed folder as well.
  const std::string hook = tree->ProgramDir() + "KBHook.so";
  EXPECT_NE(e2e::ReadText(proc + "/maps").value_or("").find(hook), std::string::npos)
      << hook << " is not mapped";

  const std::optional<platform::Rect> rect = window->second;
  EXPECT_EQ(rect->Width(), 900);
  EXPECT_EQ(rect->Height(), 660);

  // The installed skin is what the home page must look like.
  const e2e::PageLook look(tree->ProgramDir());
  ASSERT_TRUE(look.Error().empty()) << look.Error();
  ::testing::AssertionResult shown = ::testing::AssertionFailure();
  WaitFor([&] { return bool(shown = ShowsHomePage(look, x.Capture(*rect))); }, kStartTimeout);
  ASSERT_TRUE(x.SaveScreenshot(shot)) << x.Error();
  std::cout << "screenshot: " << shot << "\n";
  ASSERT_TRUE(shown);
  // The kept screenshot shows it too.
  const platform::Bitmap screen = platform::LoadImageFile(shot);
  EXPECT_TRUE(ShowsHomePage(look, screen.Clone(*rect))) << shot;

  // The fresh folders from the environment are the ones used: the settings
  // file is written in the data folder below XDG_CONFIG_HOME, the window's
  // endpoint in the runtime folder below XDG_RUNTIME_DIR.
  const std::string settings = config + "/Brontel/GamingMouse/Mouse.ini";
  EXPECT_TRUE(WaitFor([&] { return fs::exists(settings); }, kStartTimeout)) << settings;
  EXPECT_TRUE(fs::exists(runtime + "/brontel/Brontel gaming mouse.sock"));
  EXPECT_TRUE(program.Running()) << "the program ended (its errors: " << errorLog << ")";

  program.Stop();
  x.Stop();
}

}  // namespace
}  // namespace install_test
