// The hook library on a real X server (an Xvfb of each test's own): keys
// typed with xdotool reach a window of the headless backend as 0x8D2 while
// reporting is enabled, nothing arrives while it is not, and the server
// going away leaves the program running.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "external/HookLibrary.h"
#include "platform/headless/Headless.h"
#include "platform/ui/Wnd.h"

extern char** environ;

// The connection of a server that went away cannot be closed by Xlib; the
// hook leaves what Xlib allocated for it, on purpose.
extern "C" const char* __lsan_default_suppressions() { return "leak:libX11.so\nleak:libxcb.so\n"; }

namespace {

using external::HookLibrary;
using namespace std::chrono_literals;

constexpr UINT kKeyMessage = 0x8D2;

bool OnPath(const std::string& program) {
  const char* path = getenv("PATH");
  std::string dirs = path ? path : "";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string candidate = dirs.substr(start, end - start) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// An Xvfb on a display number it picks itself; display() is empty when it
// did not start.
class XServer {
 public:
  XServer() {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // -noreset: the test connects again after its last client has gone.
    const char* argv[] = {"Xvfb", "-displayfd", "3", "-noreset", "-screen", "0", "320x240x24",
                          "-nolisten", "tcp", nullptr};
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) != 0) {
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string number;
    char c;
    while (pid_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~XServer() { Kill(); }
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

struct KeyMessage {
  WPARAM vk;
  LPARAM flags;
  bool operator==(const KeyMessage&) const = default;
};

void PrintTo(const KeyMessage& m, std::ostream* os) {
  *os << std::hex << "{0x" << m.vk << ", 0x" << m.flags << "}";
}

// A top-level window that keeps the key reports it receives.
class KeyLogWnd : public CWnd {
 public:
  std::vector<KeyMessage> keys;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kKeyMessage) keys.push_back({wParam, lParam});
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class XInputHookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    server_ = std::make_unique<XServer>();
    ASSERT_FALSE(server_->display().empty()) << "Xvfb did not start";
    setenv("DISPLAY", server_->display().c_str(), 1);
    ASSERT_TRUE(external::LoadHookLibrary(BRONTEL_PROGRAM_DIR)) << hook.ErrorText();
    ASSERT_TRUE(window.CreateEx(0, "", WS_POPUP | WS_VISIBLE, platform::Rect::FromXYWH(0, 0, 40, 30),
                                nullptr));
  }
  void TearDown() override {
    hook.EnableHook(0);
    hook.RemoveHook();
    hook.Unload();
    window.DestroyWindow();
  }

  // Installs the hook for the window, reporting off, as the program does.
  void Install() {
    ASSERT_NE(hook.Entries().installhook, nullptr);
    ASSERT_EQ(hook.Entries().installhook(reinterpret_cast<std::uintptr_t>(window.m_hWnd)), 1);
    hook.EnableHook(0);
  }

  // xdotool key <keys...> on the test's display.
  void Type(std::vector<std::string> keys) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      if (std::string(*e).rfind("DISPLAY=", 0) != 0) env.push_back(*e);
    }
    env.push_back("DISPLAY=" + server_->display());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    keys.insert(keys.begin(), {"xdotool", "key"});
    std::vector<char*> argv;
    for (std::string& k : keys) argv.push_back(k.data());
    argv.push_back(nullptr);
    pid_t pid;
    ASSERT_EQ(posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), envp.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "xdotool failed";
  }

  // Pumps until `count` reports arrived, at most five seconds, then a little
  // longer so that reports beyond the expected ones show too.
  void PumpFor(size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (window.keys.size() < count && std::chrono::steady_clock::now() < deadline) {
      headless.Pump();
      std::this_thread::sleep_for(5ms);
    }
    PumpWhile(150ms);
  }
  void PumpWhile(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
      headless.Pump();
      std::this_thread::sleep_for(5ms);
    }
  }

  platform::Headless headless;
  KeyLogWnd window;
  HookLibrary& hook = HookLibrary::Get();
  std::unique_ptr<XServer> server_;
};

TEST_F(XInputHookTest, TypedKeysArriveAsPressesAndReleasesWhileEnabled) {
  Install();
  hook.EnableHook(1);
  Type({"a", "shift+b", "Return", "KP_Enter", "Up"});
  const std::vector<KeyMessage> expected = {
      {0x41, 0x00}, {0x41, 0x80},  // a
      {0xA0, 0x00}, {0x42, 0x00},  // left Shift + b: xdotool lets Shift go
      {0xA0, 0x80}, {0xA0, 0x80},  // twice before b (the program drops the
      {0x42, 0x80},                // repeated report itself)
      {0x0D, 0x00}, {0x0D, 0x80},  // Return
      {0x0D, 0x01}, {0x0D, 0x81},  // keypad Enter, extended
      {0x26, 0x01}, {0x26, 0x81},  // Up, extended
  };
  PumpFor(expected.size());
  EXPECT_EQ(window.keys, expected);
}

TEST_F(XInputHookTest, NothingArrivesWhileDisabled) {
  // Installed, never enabled.
  Install();
  Type({"x"});
  PumpWhile(400ms);
  hook.RemoveHook();  // what was not read by now is never reported
  headless.Pump();
  EXPECT_TRUE(window.keys.empty());

  // Enabled, then disabled again.
  Install();
  hook.EnableHook(1);
  Type({"d"});
  PumpFor(2);
  hook.EnableHook(0);
  Type({"c"});
  PumpWhile(400ms);
  hook.RemoveHook();
  headless.Pump();
  const std::vector<KeyMessage> onlyD = {{0x44, 0x00}, {0x44, 0x80}};
  EXPECT_EQ(window.keys, onlyD);
}

TEST_F(XInputHookTest, ServerGoingAwayLeavesTheProgramRunning) {
  Install();
  hook.EnableHook(1);
  server_->Kill();
  // Xlib's default would end the process when the watcher finds the
  // connection lost, and closing a lost connection through Xlib would never
  // return: the watcher must let it go and stop when asked.
  std::this_thread::sleep_for(300ms);
  hook.RemoveHook();
  EXPECT_EQ(hook.Entries().installhook(reinterpret_cast<std::uintptr_t>(window.m_hWnd)), 0);
  EXPECT_TRUE(window.keys.empty());
}

}  // namespace
