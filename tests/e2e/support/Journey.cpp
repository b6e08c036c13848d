#include "tests/e2e/support/Journey.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/e2e/support/TextFiles.h"
#include "tests/support/System.h"

namespace e2e {
namespace fs = std::filesystem;
namespace {

constexpr auto kPollPeriod = 50ms;
constexpr double kPageShare = 0.85;
constexpr double kPageLead = 0.05;

// The children's environment for a sanitizer build: the leak checker
// skips the leaks listed beside the journeys (harmless in other builds).
std::pair<std::string, std::string> LeakSuppressions() {
  const char* given = std::getenv("LSAN_OPTIONS");
  std::string options = given && *given ? std::string(given) + ":" : std::string();
  return {"LSAN_OPTIONS", options + "suppressions=" BRONTEL_E2E_LSAN_SUPPRESSIONS};
}

// The test's name as a file name: a parameterised test's "/" become "_".
std::string TestName() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "e2e";
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

// Bytes up to the last one that is not 0.
size_t UsedLength(const std::vector<std::uint8_t>& bytes) {
  size_t n = bytes.size();
  while (n > 0 && bytes[n - 1] == 0) --n;
  return n;
}

// "entry 2 is 06 05 00 instead of 06 19 00; ..." for the first few
// differing groups of bytes.
std::string DescribeDifference(const std::vector<std::uint8_t>& found, const std::vector<std::uint8_t>& expected,
                               size_t group) {
  if (found.size() != expected.size()) {
    return std::to_string(found.size()) + " bytes instead of " + std::to_string(expected.size());
  }
  std::string out;
  int shown = 0;
  for (size_t at = 0; at < found.size(); at += group) {
    const size_t end = std::min(at + group, found.size());
    const std::vector<std::uint8_t> f(found.begin() + std::ptrdiff_t(at), found.begin() + std::ptrdiff_t(end));
    const std::vector<std::uint8_t> e(expected.begin() + std::ptrdiff_t(at), expected.begin() + std::ptrdiff_t(end));
    if (f == e) continue;
    if (++shown > 8) {
      out += "; ...";
      break;
    }
    out += (out.empty() ? "" : "; ") + std::string(group == 1 ? "byte " : "entry ") + std::to_string(at / group) +
           " is " + HexBytes(f) + " instead of " + HexBytes(e);
  }
  return "used part " + HexBytes({found.begin(), found.begin() + std::ptrdiff_t(UsedLength(found))}, group) +
         "\n    " + out;
}

std::string Joined(const std::vector<std::string>& lines) {
  if (lines.empty()) return "(none)";
  std::string out;
  for (const std::string& l : lines) out += "\n    " + l;
  return out;
}

}  // namespace

std::string Journey::ProgramDir() { return BRONTEL_PROGRAM_DIR; }

std::string Journey::ProgramErrorLog() const { return workDir_ + "/" + TestName() + ".program.err"; }

void Journey::SetUp() {
  for (const char* tool : {"Xvfb", "xdotool", "import"}) {
    ASSERT_TRUE(testsupport::sys::OnPath(tool)) << tool << " is not on PATH (scripts/deps.sh installs it)";
  }
  for (const char* file : {"brontel-config", "brontel-devsvc", "KBHook.so"}) {
    ASSERT_TRUE(fs::exists(ProgramDir() + file)) << "the program folder lacks " << ProgramDir() + file;
  }
  workDir_ = fs::current_path().string();
  // Screenshots and logs of an earlier run of this test would mislead.
  for (const fs::directory_entry& e : fs::directory_iterator(workDir_)) {
    const std::string name = e.path().filename().string();
    if (name.rfind(TestName() + "-", 0) == 0 || name.rfind(TestName() + ".", 0) == 0) fs::remove(e.path());
  }
  root_.emplace("e2e");
  configDir_ = *root_ / "config";
  runtimeDir_ = root_->MakePrivateFolder("runtime");
  dataDir_ = configDir_ + "/Brontel/GamingMouse/";
  scratchDir_ = *root_ / "scratch/";
  fs::create_directories(dataDir_);
  fs::create_directories(scratchDir_);

  ASSERT_TRUE(x_.Start(workDir_ + "/" + TestName() + ".xvfb.log", screen_)) << x_.Error();
  pageLook_ = std::make_unique<PageLook>(ProgramDir());
  ASSERT_TRUE(pageLook_->Error().empty()) << pageLook_->Error();
}

void Journey::TearDown() {
  program_.Stop();
  if (HasFailure()) {
    std::cout << "the program's standard error: " << ProgramErrorLog() << "\n";
    if (service_.Pid() > 0 || !service_.Lines().empty()) {
      std::cout << "the stand-in's lines:" << Joined(service_.Lines()) << "\n";
    }
  }
  if (service_.Running()) {
    service_.WriteLine("quit");
    service_.WaitExit(1s);
  }
  service_.Stop();
  windowManager_.Stop();
  x_.Stop();
  root_.reset();
}

::testing::AssertionResult Journey::Failure(const std::string& expected, const std::string& found) {
  const std::string shot = workDir_ + "/" + TestName() + "-" + std::to_string(++shots_) + ".png";
  const std::string where = x_.SaveScreenshot(shot) ? shot : "not saved (" + x_.Error() + ")";
  std::cout << "screenshot of the failed step: " << where << "\n";
  return ::testing::AssertionFailure() << "\n  expected: " << expected << "\n  found:    " << found
                                       << "\n  screenshot: " << where;
}

::testing::AssertionResult Journey::WaitUntil(const std::string& expected, const std::function<bool()>& check,
                                              const std::function<std::string()>& found) {
  const auto deadline = std::chrono::steady_clock::now() + kStepTimeout;
  for (;;) {
    if (check()) return ::testing::AssertionSuccess();
    if (std::chrono::steady_clock::now() >= deadline) {
      return Failure(expected + " (within " + std::to_string(kStepTimeout.count()) + " s)", found());
    }
    std::this_thread::sleep_for(kPollPeriod);
  }
}

::testing::AssertionResult Journey::StartWindowManager() {
  if (!testsupport::sys::OnPath("openbox")) return Failure("openbox on PATH (scripts/deps.sh installs it)", "not found");
  const std::string home = *root_ / "home";
  fs::create_directories(home);
  const std::vector<std::string> env = x_.ClientEnvironment({{"HOME", home}});
  // On a busy machine openbox now and then ends while it starts: a second
  // try is given.
  std::string found;
  for (int attempt = 1;; ++attempt) {
    if (!windowManager_.Start({"openbox", "--sm-disable"}, env,
                              {.errorFile = workDir_ + "/" + TestName() + ".openbox.err"})) {
      return Failure("openbox started", windowManager_.Error());
    }
    // A window manager that runs marks the root window with its check window.
    if (auto r = WaitUntil(
            "the root window's _NET_SUPPORTING_WM_CHECK set by openbox",
            [&] {
              std::string why;
              found = RunCommand({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, env, 5s, &why).value_or(why);
              return found.find("window id") != std::string::npos || !windowManager_.Running();
            },
            [&] { return found; });
        !r) {
      return r;
    }
    if (windowManager_.Running()) return ::testing::AssertionSuccess();
    const std::optional<int> code = windowManager_.WaitExit(0ms);
    if (attempt == 2) return Failure("openbox running", "it ended with code " + std::to_string(code.value_or(-1)));
  }
}

::testing::AssertionResult Journey::StartService() {
  std::vector<std::string> env = x_.ClientEnvironment(
      {{"XDG_CONFIG_HOME", configDir_}, {"XDG_RUNTIME_DIR", runtimeDir_}, LeakSuppressions()});
  if (!service_.Start({ProgramDir() + "brontel-devsvc", "--data", dataDir_}, env,
                      {.pipeInput = true, .captureOutput = true,
                       .errorFile = workDir_ + "/" + TestName() + ".devsvc.err"})) {
    return Failure("the stand-in started", service_.Error());
  }
  return WaitForServiceLine("ready ", {}, 0);
}

::testing::AssertionResult Journey::WaitForServiceLine(const std::string& prefix,
                                                       const std::vector<std::string>& parts, size_t from,
                                                       size_t* index) {
  const auto matches = [&](const std::string& line) {
    if (line.rfind(prefix, 0) != 0) return false;
    for (const std::string& part : parts) {
      if (line.find(part) == std::string::npos) return false;
    }
    return true;
  };
  const std::optional<size_t> at = service_.WaitForLine(matches, from, kStepTimeout);
  if (at) {
    if (index) *index = *at;
    return ::testing::AssertionSuccess();
  }
  std::string expected = "a stand-in line starting \"" + prefix + "\"";
  for (const std::string& part : parts) expected += " with \"" + part + "\"";
  const std::vector<std::string>& lines = service_.Lines();
  return Failure(expected + " after line " + std::to_string(from),
                 "these lines:" + Joined(lines) + (service_.Running() ? "" : "\n  (the stand-in has ended)"));
}

::testing::AssertionResult Journey::StartProgram(const std::vector<std::pair<std::string, std::string>>& extraEnv,
                                                 bool closedErrorOutput) {
  // X11 only: should SDL fail to open the display it must say so and end,
  // not carry on with another video driver and no window on this server.
  std::vector<std::pair<std::string, std::string>> set = {{"XDG_CONFIG_HOME", configDir_},
                                                           {"XDG_RUNTIME_DIR", runtimeDir_},
                                                           {"BROWSER", "true"},
                                                           {"SDL_VIDEODRIVER", "x11"},
                                                           {"BRONTEL_FILE_DIALOG", "own"},
                                                           LeakSuppressions()};
  set.insert(set.end(), extraEnv.begin(), extraEnv.end());
  std::vector<std::string> env = x_.ClientEnvironment(set);
  if (!program_.Start({ProgramDir() + "brontel-config"}, env,
                      {.errorFile = ProgramErrorLog(), .errorToClosedPipe = closedErrorOutput})) {
    return Failure("the program started", program_.Error());
  }
  std::optional<std::pair<std::string, platform::Rect>> window;
  ::testing::AssertionResult shown = WaitUntil(
      std::string("a window named \"") + kWindowTitle + "\"",
      [&] {
        window = x_.FindLiveWindow(std::string("^") + kWindowTitle + "$");
        return window || !program_.Running();
      },
      [&] { return std::string("no such window"); });
  if (!shown) {
    // A program that runs without its window is stuck somewhere: keep its stacks.
    const std::string stacks = workDir_ + "/" + TestName() + ".program.stacks";
    if (testsupport::sys::OnPath("gdb")) {
      std::string why;
      const std::optional<std::string> bt =
          RunCommand({"gdb", "-p", std::to_string(program_.Pid()), "-batch", "-ex", "thread apply all bt"},
                     EnvironmentWith({}), 30s, &why);
      std::ofstream(stacks) << bt.value_or(why);
      std::cout << "the program's threads: " << stacks << "\n";
    }
    // And the server's windows: is there one unnamed, or unmapped?
    std::string why;
    const std::string tree = workDir_ + "/" + TestName() + ".windows";
    std::ofstream(tree) << RunCommand({"xwininfo", "-root", "-tree"}, x_.ClientEnvironment(), 10s, &why).value_or(why);
    std::cout << "the X server's windows: " << tree << "\n";
    // And which display the program talks to: its X connection's peer is
    // the server's socket of that display number.
    const std::string sockets = workDir_ + "/" + TestName() + ".sockets";
    std::ofstream(sockets) << "program " << program_.Pid() << ", this journey's display " << x_.Display() << "\n"
                           << RunCommand({"ss", "-xp"}, EnvironmentWith({}), 10s, &why).value_or(why);
    std::cout << "the processes' local sockets: " << sockets << "\n";
    return shown;
  }
  if (!window) {
    const std::optional<int> code = program_.WaitExit(0ms);
    return Failure("the program running with its window",
                   "it ended with code " + std::to_string(code.value_or(-1)) + " (standard error in " +
                       ProgramErrorLog() + ")");
  }
  windowId_ = window->first;
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult Journey::StartSecondProgram(ChildProcess& child) {
  std::vector<std::string> env = x_.ClientEnvironment(
      {{"XDG_CONFIG_HOME", configDir_}, {"XDG_RUNTIME_DIR", runtimeDir_}, {"BROWSER", "true"}, LeakSuppressions()});
  if (!child.Start({ProgramDir() + "brontel-config"}, env,
                   {.errorFile = workDir_ + "/" + TestName() + ".second.err"})) {
    return Failure("a second copy of the program started", child.Error());
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult Journey::GetWindowRect(platform::Rect* rect) {
  std::optional<platform::Rect> r = x_.WindowRect(windowId_);
  if (!r) return Failure("the position of window " + windowId_, x_.Error());
  *rect = *r;
  return ::testing::AssertionSuccess();
}

std::vector<Journey::Popup> Journey::Popups() {
  std::vector<Popup> popups;
  if (program_.Pid() <= 0) return popups;
  for (const std::string& id : x_.VisibleWindowsOf(program_.Pid())) {
    if (id == windowId_) continue;
    if (std::optional<platform::Rect> r = x_.WindowRect(id)) popups.push_back({id, *r});
  }
  return popups;
}

std::vector<platform::Rect> Journey::PopupRects() {
  std::vector<platform::Rect> rects;
  for (const Popup& p : Popups()) rects.push_back(p.rect);
  return rects;
}

::testing::AssertionResult Journey::WaitForPopups(size_t count, std::vector<platform::Rect>* rects) {
  std::vector<platform::Rect> now;
  ::testing::AssertionResult r = WaitUntil(
      std::to_string(count) + " shown window(s) of the program besides the main window",
      [&] {
        now = PopupRects();
        return now.size() == count;
      },
      [&] { return std::to_string(now.size()); });
  if (r && rects) *rects = now;
  return r;
}

::testing::AssertionResult Journey::WaitForDialog(Popup* dialog, const std::vector<platform::Rect>& closing) {
  std::vector<Popup> now;
  if (auto r = WaitUntil(
          "one shown window of the program besides the main window (a dialog)",
          [&] {
            now = Popups();
            return now.size() == 1 && std::find(closing.begin(), closing.end(), now.front().rect) == closing.end();
          },
          [&] { return std::to_string(now.size()) + (now.size() == 1 ? ", a menu that should have closed" : ""); });
      !r) {
    return r;
  }
  *dialog = now.front();
  // A click that comes as soon as the window shows can be lost: wait until
  // the dialog has drawn itself and keeps still.
  platform::Bitmap last;
  if (auto r = WaitUntil(
          "the dialog's pixels the same in two pictures in a row",
          [&] {
            platform::Bitmap shot = x_.Capture(dialog->rect);
            const bool settled = !shot.IsEmpty() && shot == last;
            last = std::move(shot);
            return settled;
          },
          [&] { return last.IsEmpty() ? x_.Error() : std::string("they kept changing"); });
      !r) {
    return r;
  }
  // Keys typed next must reach the dialog, not the window that had the focus.
  return Xdo({"windowfocus", "--sync", dialog->id}, "the keyboard focus on the dialog");
}

::testing::AssertionResult Journey::Xdo(const std::vector<std::string>& args, const std::string& what) {
  if (!x_.Xdotool(args)) return Failure(what, x_.Error());
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult Journey::ClickScreen(platform::Point p) {
  return Xdo({"mousemove", "--sync", std::to_string(p.x), std::to_string(p.y), "click", "1"},
             "a click at screen point (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
}

::testing::AssertionResult Journey::DoubleClickScreen(platform::Point p) {
  return Xdo({"mousemove", "--sync", std::to_string(p.x), std::to_string(p.y), "click", "--repeat", "2", "--delay",
              "60", "1"},
             "a double click at screen point (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
}

::testing::AssertionResult Journey::Click(const platform::Rect& control) {
  return ClickAt(layout::Centre(control));
}

::testing::AssertionResult Journey::ClickAt(platform::Point p) {
  platform::Rect w;
  if (auto r = GetWindowRect(&w); !r) return r;
  if (!x_.Xdotool({"mousemove", "--sync", std::to_string(w.left + p.x), std::to_string(w.top + p.y),
                   "click", "1"})) {
    return Failure("a click at window point (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")",
                   x_.Error());
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult Journey::ClickAndWatch(const platform::Rect& control, const platform::Rect& watched,
                                                  const std::string& change) {
  platform::Bitmap window;
  if (auto r = SettledWindowPixels(&window); !r) return r;
  const platform::Bitmap before = window.Clone(watched);
  if (auto r = Click(control); !r) return r;
  return WaitUntil(
      change,
      [&] {
        const platform::Bitmap now = WindowPixels();
        return !now.IsEmpty() && now.Clone(watched) != before;
      },
      [] { return std::string("the same pixels as before the click"); });
}

::testing::AssertionResult Journey::DoubleClickAt(platform::Point p) {
  platform::Rect w;
  if (auto r = GetWindowRect(&w); !r) return r;
  return DoubleClickScreen({w.left + p.x, w.top + p.y});
}

::testing::AssertionResult Journey::MoveTo(platform::Point p) {
  platform::Rect w;
  if (auto r = GetWindowRect(&w); !r) return r;
  if (!x_.Xdotool({"mousemove", "--sync", std::to_string(w.left + p.x), std::to_string(w.top + p.y)})) {
    return Failure("the pointer at window point (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")",
                   x_.Error());
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult Journey::Drag(platform::Point from, platform::Point by, int steps) {
  platform::Rect w;
  if (auto r = GetWindowRect(&w); !r) return r;
  const int x0 = w.left + from.x;
  const int y0 = w.top + from.y;
  if (!x_.Xdotool({"mousemove", "--sync", std::to_string(x0), std::to_string(y0), "mousedown", "1"})) {
    return Failure("the left button pressed on the background", x_.Error());
  }
  for (int i = 1; i <= steps; ++i) {
    const int x = x0 + by.x * i / steps;
    const int y = y0 + by.y * i / steps;
    if (!x_.Xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y)})) {
      x_.Xdotool({"mouseup", "1"});
      return Failure("the pointer moved while dragging", x_.Error());
    }
    std::this_thread::sleep_for(20ms);  // let the program follow each step
  }
  if (!x_.Xdotool({"mouseup", "1"})) return Failure("the left button released", x_.Error());
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult Journey::ParkMouse() {
  if (!x_.Xdotool({"mousemove", "--sync", std::to_string(x_.Width() - 1), std::to_string(x_.Height() - 1)})) {
    return Failure("the pointer moved off the window", x_.Error());
  }
  return ::testing::AssertionSuccess();
}

platform::Bitmap Journey::WindowPixels(std::string* why) {
  std::optional<platform::Rect> w = x_.WindowRect(windowId_);
  if (!w) {
    if (why) *why = x_.Error();
    return {};
  }
  platform::Bitmap pixels = x_.Capture(*w);
  if (pixels.IsEmpty() && why) *why = x_.Error();
  return pixels;
}

::testing::AssertionResult Journey::SettledWindowPixels(platform::Bitmap* pixels) {
  std::string why = "no picture of the window";
  platform::Bitmap last;
  return WaitUntil(
      "the window's pixels the same in two pictures in a row",
      [&] {
        platform::Bitmap now = WindowPixels(&why);
        const bool settled = !now.IsEmpty() && now == last;
        last = std::move(now);
        if (settled) *pixels = last;
        return settled;
      },
      [&] { return last.IsEmpty() ? why : std::string("they kept changing"); });
}

::testing::AssertionResult Journey::WaitForPage(layout::Page page) {
  std::string seen = "no picture of the window";
  return WaitUntil(
      std::string("the window showing the ") + layout::Route(page).name + " page",
      [&] {
        std::string why;
        const platform::Bitmap pixels = WindowPixels(&why);
        if (pixels.IsEmpty()) {
          seen = why;
          return false;
        }
        const std::vector<PageLook::Score> ranks = pageLook_->Rank(pixels);
        seen = "background matches: " + PageLook::Describe(ranks);
        // The shown page matches almost all of its picture; the others,
        // sharing the dark frame, stay well behind.
        return ranks.front().page == page && ranks.front().share >= kPageShare &&
               ranks.front().share - ranks[1].share >= kPageLead;
      },
      [&] { return seen; });
}

::testing::AssertionResult Journey::Check(bool ok, const std::string& expected, const std::string& found) {
  return ok ? ::testing::AssertionSuccess() : Failure(expected, found);
}

std::optional<std::vector<std::uint8_t>> Journey::ReadBlock(const std::string& path, const std::string& section,
                                                            const std::string& key) {
  const std::optional<std::string> text = ReadText(path);
  const std::optional<std::string> value = text ? IniValue(*text, section, key) : std::nullopt;
  return value ? HexBlock(*value) : std::nullopt;
}

::testing::AssertionResult Journey::WaitForBlock(const std::string& path, const std::string& section,
                                                 const std::string& key, const std::vector<std::uint8_t>& expected,
                                                 size_t group) {
  std::optional<std::vector<std::uint8_t>> now;
  return WaitUntil(
      path + " [" + section + "] " + key + " = " + std::to_string(expected.size()) + " bytes, used part " +
          HexBytes({expected.begin(), expected.begin() + std::ptrdiff_t(UsedLength(expected))}, group),
      [&] {
        now = ReadBlock(path, section, key);
        return now == expected;
      },
      [&] { return now ? DescribeDifference(*now, expected, group) : key + " missing or not a valid block"; });
}

::testing::AssertionResult Journey::WaitForSetting(const std::string& section, const std::string& key,
                                                   const std::string& value) {
  std::optional<std::string> now;
  return WaitUntil(
      SettingsPath() + " [" + section + "] " + key + "=" + value,
      [&] {
        const std::optional<std::string> text = ReadText(SettingsPath());
        now = text ? IniValue(*text, section, key) : std::nullopt;
        return now == value;
      },
      [&] { return now ? key + "=" + *now : key + " missing (or no file)"; });
}

}  // namespace e2e
