// Runs the built brontel-devsvc as a child process, as the end-to-end tests
// and a person do: the ready line, printed messages, commands on standard
// input, the one-shot "send" form and a clean stop.

#include "platform/os/Endpoint.h"
#include "settings/MouseSettings.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRules.h"

#include "devsvc_test_support.h"
#include "tests/support/ChildProcess.h"

#include <poll.h>

#include <chrono>
#include <vector>

namespace {

using platform::os::Endpoint;
using platform::os::EndpointMessage;

const std::string kProgram = std::string(BRONTEL_PROGRAM_DIR) + "brontel-devsvc";

// The stand-in as a child with its standard input and output on pipes.
class Child {
 public:
  explicit Child(std::vector<std::string> args) {
    args.insert(args.begin(), kProgram);
    if (!child_.Start(args, testsupport::EnvironmentWith({}),
                      {.pipeInput = true, .captureOutput = true, .keepError = true}))
      throw std::runtime_error(child_.Error());
  }

  void Write(const std::string& text) { ASSERT_TRUE(child_.Write(text)); }
  void CloseInput() { child_.CloseInput(); }
  // The next output line, "<eof>" when the output ended, or "<timeout>"
  // after five seconds.
  std::string ReadLine() {
    const std::optional<std::string> line = child_.NextLine(std::chrono::seconds(5));
    if (line) return *line;
    return child_.OutputEnded() ? "<eof>" : "<timeout>";
  }
  void Terminate() { child_.Terminate(); }
  // Exit status, or -1 when it did not end within five seconds.
  int Wait() { return child_.WaitExit(std::chrono::seconds(5)).value_or(-1); }

 private:
  testsupport::ChildProcess child_;
};

// Polls `endpoint` for up to five seconds.
std::optional<EndpointMessage> Receive(Endpoint& endpoint) {
  pollfd fd{endpoint.fd(), POLLIN, 0};
  if (poll(&fd, 1, 5000) <= 0) return std::nullopt;
  return endpoint.ReceiveOne();
}

class DevsvcProcess : public devsvctest::ServiceFolders {};

TEST_F(DevsvcProcess, PrintsMessagesAndPlaysCommandsUntilStopped) {
  std::optional<Endpoint> mainWindow = Endpoint::Bind("Brontel gaming mouse");
  ASSERT_TRUE(mainWindow);
  settings::MouseSettings record{};
  for (int p = 0; p < settings::MouseSettings::kProfiles; ++p) settings::SetProfileDefaults(record, p);
  ASSERT_TRUE(settings::WriteSettingsFile(record, SettingsFile(), platform::FileFlush::kNoFlush));

  Child child({"--data", data.path()});
  std::string ready = child.ReadLine();
  EXPECT_EQ(ready.rfind("ready socket=\"" + runtime.path() + "/brontel/BrontelMouseHid.sock\"", 0), 0u)
      << ready;

  ASSERT_TRUE(platform::os::PostToTitle("BrontelMouseHid", 0x513, 2, 3));
  EXPECT_EQ(
      child.ReadLine(),
      "recv 0x513 assignment-changed wParam=2 lParam=3 | GROUP2 ButtonAssigned4 code=10 function=button-4 "
      "Param1=1 Param2=0");

  child.Write("profile 3\n");
  std::string done = child.ReadLine();
  EXPECT_EQ(done.rfind("send 0x505 device-profile wParam=9 lParam=3 |", 0), 0u) << done;
  std::optional<EndpointMessage> got = Receive(*mainWindow);
  EXPECT_EQ(got, (EndpointMessage{0x505, 9, 3}));
  EXPECT_NE(devsvctest::ReadFile(SettingsFile()).find("Profile=3\n"), std::string::npos);

  // Bad and overlong lines are refused, and the next line works again.
  child.Write("profile 9\n" + std::string(10000, 'x') + "\nunplug\n");
  EXPECT_EQ(child.ReadLine().rfind("error: profile:", 0), 0u);
  EXPECT_EQ(child.ReadLine(), "error: command line too long, ignored");
  EXPECT_EQ(child.ReadLine(), "send 0x500 mouse-unplugged wParam=0 lParam=0 | delivered");
  EXPECT_EQ(Receive(*mainWindow), (EndpointMessage{0x500, 0, 0}));

  // The end of the input does not end the stand-in; a signal does, and the
  // socket goes with it.
  child.CloseInput();
  ASSERT_TRUE(platform::os::PostToTitle("BrontelMouseHid", 0x512, 0, 0));
  EXPECT_EQ(child.ReadLine().rfind("recv 0x512 profile-changed wParam=0 lParam=0 | Profile=3", 0), 0u);
  child.Terminate();
  EXPECT_EQ(child.ReadLine(), "stopped");
  EXPECT_EQ(child.Wait(), 0);
  EXPECT_FALSE(std::filesystem::exists(runtime.path() + "/brontel/BrontelMouseHid.sock"));
}

TEST_F(DevsvcProcess, QuitCommandEndsIt) {
  Child child({"--data", data.path()});
  EXPECT_EQ(child.ReadLine().rfind("ready ", 0), 0u);
  child.Write("quit\n");
  EXPECT_EQ(child.ReadLine(), "stopped");
  EXPECT_EQ(child.Wait(), 0);
}

TEST_F(DevsvcProcess, SecondInstanceCannotBind) {
  Child first({"--data", data.path()});
  ASSERT_EQ(first.ReadLine().rfind("ready ", 0), 0u);
  Child second({"--data", data.path()});
  EXPECT_EQ(second.ReadLine(), "<eof>");
  EXPECT_EQ(second.Wait(), 1);
}

TEST_F(DevsvcProcess, SendExitStatusTellsWhetherItWasDelivered) {
  {
    Child noWindow({"--data", data.path(), "send", "unplug"});
    std::string line = noWindow.ReadLine();
    EXPECT_NE(line.find("| not-delivered"), std::string::npos) << line;
    EXPECT_EQ(noWindow.Wait(), 1);
  }
  std::optional<Endpoint> mainWindow = Endpoint::Bind("Brontel gaming mouse");
  ASSERT_TRUE(mainWindow);
  {
    Child sent({"--data", data.path(), "send", "ledmode", "4"});
    EXPECT_EQ(sent.Wait(), 0);
    EXPECT_EQ(Receive(*mainWindow), (EndpointMessage{0x505, 10, 8}));
  }
  {
    Child usage({"--data", data.path(), "send", "ledmode", "9"});
    EXPECT_EQ(usage.Wait(), 2);
    EXPECT_FALSE(mainWindow->ReceiveOne());
  }
}

}  // namespace
