#include "platform/os/Browser.h"

#include "os_test_support.h"

namespace {

using platform::os::DefaultBrowserCommandLine;
using platform::os::DesktopEntryCommandLine;
using platform::os::RemoveFieldCodes;

TEST(RemoveFieldCodesTest, CodesGoAndTheRestStays) {
  struct Case {
    const char* exec;
    const char* expected;
  };
  // clang-format off
  const Case cases[] = {
      {"firefox %u", "firefox"},
      {"/usr/bin/browser --new-window %U --private", "/usr/bin/browser --new-window --private"},
      {"\"/opt/My Browser/run\" %F", "\"/opt/My Browser/run\""},
      {"app %i %c %k %f", "app"},
      {"100%% browser", "100% browser"},
      {"browser --url=%u", "browser --url="},
      {"%u browser", "browser"},
      {"plain", "plain"},
      {"trailing %", "trailing %"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(RemoveFieldCodes(c.exec), c.expected) << c.exec;
}

class DesktopEntryTest : public ::testing::Test {
 protected:
  ostest::TempFolder temp;
  ostest::EnvGuard dataHome{"XDG_DATA_HOME", temp / "home"};
  ostest::EnvGuard dataDirs{"XDG_DATA_DIRS", temp / "sys1" + ":" + temp / "sys2"};
  ostest::EnvGuard browser{"BROWSER", std::nullopt};

  void Entry(const std::string& where, const std::string& exec) {
    ostest::WriteFile(temp / (where), "[Desktop Entry]\nName=Web\n" + exec + "\n");
  }
};

TEST_F(DesktopEntryTest, ExecOfTheMainGroupIsRead) {
  ostest::WriteFile(temp / "home/applications/web.desktop",
                    "# comment\n[Desktop Action private]\nExec=/wrong --private %u\n"
                    "[Desktop Entry]\nExec[de]=/wrong/de\n  Exec = /opt/web\\sbrowser/run --x %U  \n"
                    "[Other]\nExec=/wrong/other\n");
  EXPECT_EQ(DesktopEntryCommandLine("web.desktop"), "/opt/web browser/run --x");
}

TEST_F(DesktopEntryTest, DataHomeComesFirstThenEachDataDir) {
  Entry("sys1/applications/a.desktop", "Exec=/sys1/a");
  Entry("sys2/applications/a.desktop", "Exec=/sys2/a");
  Entry("sys2/applications/b.desktop", "Exec=/sys2/b %u");
  Entry("home/applications/b.desktop", "Exec=/home/b");
  Entry("sys2/applications/vendor/c.desktop", "Exec=/sys2/vendor-c");
  EXPECT_EQ(DesktopEntryCommandLine("a.desktop"), "/sys1/a");
  EXPECT_EQ(DesktopEntryCommandLine("b.desktop"), "/home/b");
  EXPECT_EQ(DesktopEntryCommandLine("vendor-c.desktop"), "/sys2/vendor-c");
  EXPECT_EQ(DesktopEntryCommandLine("missing.desktop"), "");
}

TEST_F(DesktopEntryTest, IdsThatAreNoPlainNameAreNotLookedUp) {
  Entry("home/applications/a.desktop", "Exec=/home/a");
  Entry("home/outside.desktop", "Exec=/outside");
  for (const char* id : {"../outside.desktop", "sub/../a.desktop", "", "..", ".a.desktop"}) {
    EXPECT_EQ(DesktopEntryCommandLine(id), "") << id;
  }
}

TEST_F(DesktopEntryTest, DefaultBrowserFromBrowserVariableOrXdgMime) {
  // Stand-ins: xdg-mime names the entry; the entry names a bare program.
  ostest::WriteFile(temp / "bin/xdg-mime",
                    "#!/bin/sh\n[ \"$*\" = \"query default x-scheme-handler/http\" ] && "
                    "echo web.desktop\n",
                    0755);
  ostest::WriteFile(temp / "bin/webby", "", 0755);
  Entry("home/applications/web.desktop", "Exec=webby --new-window %u");
  ostest::EnvGuard path("PATH", temp / "empty:" + temp / "bin");

  EXPECT_EQ(DefaultBrowserCommandLine(), temp / "bin/webby --new-window");
  {
    ostest::EnvGuard set("BROWSER", "/opt/Other Browser/run --flag:webby");
    EXPECT_EQ(DefaultBrowserCommandLine(), "/opt/Other Browser/run --flag");
  }
  {
    ostest::EnvGuard set("BROWSER", "webby");
    EXPECT_EQ(DefaultBrowserCommandLine(), temp / "bin/webby");
  }
  {
    ostest::EnvGuard none("PATH", temp / "empty");
    EXPECT_EQ(DefaultBrowserCommandLine(), "");
  }
}

}  // namespace
