// The hook library on a real X server (an Xvfb of each test's own): keys
// typed with xdotool reach a window of the headless backend as 0x8D2 while
// reporting is enabled, nothing arrives while it is not, and the server
// going away leaves the program running.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "external/HookLibrary.h"
#include "platform/headless/Headless.h"
#include "platform/ui/Wnd.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/XServerSession.h"

// The connection of a server that went away cannot be closed by Xlib; the
// hook leaves what Xlib allocated for it, on purpose.
extern "C" const char* __lsan_default_suppressions() { return "leak:libX11.so\nleak:libxcb.so\n"; }

namespace {

using external::HookLibrary;
using namespace std::chrono_literals;

constexpr UINT kKeyMessage = 0x8D2;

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
    if (!testsupport::XServerSession::Installed()) GTEST_SKIP() << "Xvfb is not installed";
    // -noreset: the test connects again after its last client has gone.
    ASSERT_TRUE(server_.Start({.width = 320, .height = 240, .noReset = true}))
        << "Xvfb did not start: " << server_.Error();
    display_.emplace("DISPLAY", server_.Display());
    ASSERT_TRUE(hook.Load(BRONTEL_PROGRAM_DIR)) << hook.ErrorText();
    ASSERT_TRUE(
        window.CreateEx(0, "", WS_POPUP | WS_VISIBLE, platform::Rect::FromXYWH(0, 0, 40, 30), nullptr));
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
    keys.insert(keys.begin(), {"xdotool", "key"});
    std::string why;
    ASSERT_TRUE(testsupport::RunCommand(keys, testsupport::EnvironmentWith({{"DISPLAY", server_.Display()}}),
                                        10s, &why))
        << "xdotool failed: " << why;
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
  HookLibrary hook;
  testsupport::XServerSession server_;
  std::optional<testsupport::EnvGuard> display_;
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
  server_.StopKeepingDisplay();
  // Xlib's default would end the process when the watcher finds the
  // connection lost, and closing a lost connection through Xlib would never
  // return: the watcher must let it go and stop when asked.
  std::this_thread::sleep_for(300ms);
  hook.RemoveHook();
  EXPECT_EQ(hook.Entries().installhook(reinterpret_cast<std::uintptr_t>(window.m_hWnd)), 0);
  EXPECT_TRUE(window.keys.empty());
}

}  // namespace
