// The main window under a flood at its endpoint: 100 000 datagrams a second
// for ten seconds from another thread through the real socket, into the
// real loop and the real handlers of the program on the headless backend.
// The mix holds valid device-service messages whose effect is known,
// out-of-range values, unknown and internal message numbers, system
// messages, datagrams of wrong sizes, another user's datagrams and passed
// descriptors. Meanwhile the user clicks the polling-rate buttons; each
// click must be saved and announced within 100 ms, the queue and the
// resident memory must stay bounded, and at the end Mouse.ini must hold
// exactly what the valid messages and the clicks were allowed to change.
//
// In one process rather than the real program under Xvfb: the click is
// injected and the announcement received on the same clock, so the figure
// is the program's own latency, not that of an X server and a helper
// process on a machine busy with other tests. For the same reason the data
// folder is on a RAM file system when there is one: every save flushes,
// and on a disk that other processes keep busy one flush alone can take
// longer than the limit.

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "common/ControlRects.h"
#include "common/IniFile.h"
#include "platform/ui/MessageQueue.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRules.h"
#include "tests/flood/support/DatagramFlood.h"
#include "tests/flood/support/ServiceListener.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/System.h"
#include "tests/ui/support/ProgramHarness.h"

namespace {

using floodtest::Outgoing;
using floodtest::Wire;
using platform::Rect;
using uitest::ProgramHarness;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kRate = 100000;
constexpr auto kFloodTime = 10s;
constexpr auto kClickLimit = 100ms;
constexpr auto kBetweenClicks = 20ms;
// Generous: the handlers allocate and free as they go, and the allocator
// may keep some of it; a queue without bound grows by far more.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint64_t kMemoryGrowthLimit = 512ull << 20;  // the sanitizer's quarantine
#else
constexpr std::uint64_t kMemoryGrowthLimit = 64ull << 20;
#endif
constexpr std::size_t kQueueLimit = 256;

const Rect kPerformancePageButton = app::ControlRect(app::Ctl::kPerformancePageBtn);
// Polling buttons 3 and 4: interval 2 (code 2) and interval 1 (code 3).
struct PollingClick {
  Rect button;
  int interval;
  int code;
};
const PollingClick kClicks[] = {{app::ControlRect(app::Ctl::kPolling3), 2, 2},
                                {app::ControlRect(app::Ctl::kPolling4), 1, 3}};

// What the valid messages of the mix may change, from a start where
// profile 1 is current, stage 0 is chosen, lighting mode 1 is on, and
// profiles 1 and 3 already have stage 2: profile 3, stage 2, mode 4.
void StartValues(settings::MouseSettings& s) {
  s.Profile = 1;
  s.DPI = 0;
  s.Profiles[1].DPI = 2;
  s.Profiles[3].DPI = 2;
  s.LedMode = 1;
  s.PollingRate = 4;
}
void ValidEffects(settings::MouseSettings& s) {
  s.Profile = 3;
  s.DPI = 2;
  s.LedMode = 4;
}

// The datagrams, shuffled once; the flood cycles through them.
std::vector<Outgoing> MakePool() {
  std::mt19937_64 random(20261231);
  auto any = [&] { return std::int64_t(random()); };
  std::vector<Outgoing> pool;
  auto add = [&](int copies, auto make) {
    for (int i = 0; i < copies; ++i) pool.push_back(make());
  };
  auto message = [](std::uint32_t m, std::int64_t w, std::int64_t l) { return Outgoing{Wire(m, w, l)}; };
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kHigh = std::int64_t(1) << 32;  // the low word alone would be in range

  // Valid messages with a known effect (or none).
  add(300, [&] { return message(0x505, 9, 3); });
  add(300, [&] { return message(0x505, 8, 2); });
  add(300, [&] { return message(0x505, 10, 8); });
  add(200, [&] { return message(0x4C8, 0, 0); });
  add(200, [&] { return message(0x502, any(), any()); });
  add(150, [&] { return message(0x40A, 0, 12); });
  for (std::int64_t request : {18, 20, 22}) add(50, [&] { return message(0x40A, any(), request); });
  add(1, [&] { return message(0x500, 0, 0); });
  // Values out of every range: nothing may be stored.
  for (std::int64_t stage : {std::int64_t(-1), std::int64_t(4), kHigh | 2, kMin, kMax})
    add(40, [&] { return message(0x505, 8, stage); });
  for (std::int64_t profile : {std::int64_t(-1), std::int64_t(5), kHigh | 1, kMin, kMax})
    add(40, [&] { return message(0x505, 9, profile); });
  for (std::int64_t kind : {std::int64_t(0), std::int64_t(7), std::int64_t(11), std::int64_t(-1), kHigh | 9})
    add(40, [&] { return message(0x505, kind, any()); });
  for (std::int64_t request : {std::int64_t(0), std::int64_t(10), std::int64_t(13), kHigh | 12, kMin})
    add(40, [&] { return message(0x40A, any(), request); });
  // Numbers the window uses among its own controls, unknown numbers and
  // system messages: none is the service's to send.
  for (std::uint32_t internal :
       {0x446u, 0x447u, 0x501u, 0x517u, 0x8D2u, 0x1402u, 0x3400u, 0x3402u, 0x3403u, 0x3404u, 0x3414u})
    add(40, [&] { return message(internal, any(), any()); });
  add(400, [&] {
    std::uint32_t m;
    do m = std::uint32_t(random()) | 0x400u;
    while (m == 0x4C8 || m == 0x500 || m == 0x502 || m == 0x505 || m == 0x50E || m == 0x40A);
    return message(m, any(), any());
  });
  for (std::uint32_t system : {0x2u, 0x10u, 0x12u, 0x100u, 0x111u, 0x112u, 0x113u, 0x201u, 0x202u})
    add(30, [&] { return message(system, 0, 0); });
  // Refused on the way: the page request would show the blank page.
  for (std::size_t size : {0, 1, 8, 23, 25, 48, 200, 4096})
    add(30, [&] {
      Outgoing o = message(0x50E, 0, 0);
      o.bytes.resize(size);
      return o;
    });
  add(150, [&] {
    Outgoing o = message(0x50E, 0, 0);
    o.asOtherUser = true;
    return o;
  });
  add(150, [&] {
    Outgoing o = message(0x505, 9, 1);
    o.asOtherUser = true;
    return o;
  });
  // Accepted, but the descriptor that came with it must be closed.
  add(100, [&] {
    Outgoing o = message(0x502, 0, 0);
    o.passesDescriptor = true;
    return o;
  });
  std::shuffle(pool.begin(), pool.end(), random);
  return pool;
}

struct Arrival {
  std::int64_t code;
  Clock::time_point at;
  std::string savedRate;  // PollingRate in Mouse.ini when the message arrived
};

class LatencyFigures {
 public:
  void Add(Clock::duration d) { values_.push_back(d); }
  std::size_t Count() const { return values_.size(); }
  Clock::duration Worst() const {
    return values_.empty() ? Clock::duration{} : *std::max_element(values_.begin(), values_.end());
  }
  double Ms(double fraction) const {
    if (values_.empty()) return 0;
    std::vector<Clock::duration> sorted = values_;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t i = std::min(sorted.size() - 1, std::size_t(fraction * double(sorted.size())));
    return std::chrono::duration<double, std::milli>(sorted[i]).count();
  }

 private:
  std::vector<Clock::duration> values_;
};

double Mib(std::uint64_t bytes) { return double(bytes) / double(1 << 20); }

// The harness makes its folders below the temporary folder: in memory where
// the machine has a file system there.
std::optional<std::string> TemporaryFolderInRam() {
  if (testsupport::sys::OnMemoryFileSystem("/dev/shm")) return "/dev/shm";
  return testsupport::sys::GetEnv("TMPDIR");
}

TEST(DatagramFlood, ClicksStayPromptMemoryStaysBoundedAndOnlyDefinedActionsChangeSettings) {
  testsupport::EnvGuard ram("TMPDIR", TemporaryFolderInRam());
  std::printf("flood: data folder below %s\n", std::filesystem::temp_directory_path().c_str());
  ProgramHarness p(ProgramHarness::Options{.copySkins = true, .bindService = false});
  settings::MouseSettings start;
  settings::ClearSettings(start);
  for (int i = 0; i < settings::MouseSettings::kProfiles; ++i) settings::SetProfileDefaults(start, i);
  StartValues(start);
  // As the program saves it, so the file changes only where messages and
  // clicks change values.
  settings::CopySettingsValidated(start, settings::MouseSettings(start));
  ProgramHarness::WriteFile(p.SettingsFile(), "");
  ASSERT_TRUE(settings::WriteSettingsFile(start, p.SettingsFile()));

  std::mutex arrivalsMutex;
  std::vector<Arrival> arrivals;
  floodtest::ServiceListener service([&](const platform::os::EndpointMessage& m, Clock::time_point at) {
    if (m.message != 0x4FD) return;
    std::string rate = settings::IniFile(p.SettingsFile()).GetString("Setting", "PollingRate", "");
    std::lock_guard lock(arrivalsMutex);
    arrivals.push_back({m.lParam, at, std::move(rate)});
  });
  ASSERT_TRUE(service.Bound());
  auto arrivalCount = [&] {
    std::lock_guard lock(arrivalsMutex);
    return arrivals.size();
  };

  p.Run([&] {
    p.ClickCentre(kPerformancePageButton);
    ASSERT_EQ(p.Dialog()->CurrentPage(), app::kPerformancePage);
    const std::string before = ProgramHarness::ReadFile(p.SettingsFile());

    std::optional<std::string> path = platform::os::EndpointPath(app::CConfigDlg::kWindowTitle);
    ASSERT_TRUE(path);
    floodtest::DatagramFlood flood(*path, MakePool());
    std::mutex rssMutex;
    std::vector<std::uint64_t> rss;
    const int descriptorsBefore = floodtest::OpenDescriptors();

    // The loop as a modal run drives it: one message dispatched, false when
    // there was nothing to do.
    bool quit = false;
    std::size_t longestQueue = 0;
    auto step = [&] {
      longestQueue = std::max(longestQueue, platform::MessageQueue::Get().Size());
      MSG msg;
      if (!::PeekMessage(&msg)) return false;
      if (msg.message == WM_QUIT) quit = true;
      else if (!CWnd::WalkPreTranslateTree(&msg)) ::DispatchMessage(&msg);
      return true;
    };
    auto pumpUntil = [&](const std::function<bool()>& done, Clock::time_point deadline) {
      while (!quit && !done() && Clock::now() < deadline)
        if (!step()) std::this_thread::sleep_for(50us);
    };

    flood.Start(kRate, kFloodTime, [&](int) {
      std::lock_guard lock(rssMutex);
      rss.push_back(floodtest::ResidentBytes());
    });
    LatencyFigures latency;
    int clicks = 0, lost = 0, wrong = 0;
    std::string lastRate;
    while (flood.Running() && !quit) {
      const PollingClick& c = kClicks[clicks % 2];
      const std::size_t seen = arrivalCount();
      const Clock::time_point clicked = Clock::now();
      p.H().Click({(c.button.left + c.button.right) / 2, (c.button.top + c.button.bottom) / 2});
      pumpUntil([&] { return arrivalCount() > seen; }, clicked + 2s);
      ++clicks;
      lastRate = std::to_string(c.interval);
      {
        std::lock_guard lock(arrivalsMutex);
        if (arrivals.size() <= seen) {
          ++lost;
        } else {
          const Arrival& a = arrivals[seen];
          latency.Add(a.at - clicked);
          if (a.code != c.code || a.savedRate != lastRate) ++wrong;
        }
      }
      // Meanwhile the program serves the flood alone, as between a user's clicks.
      pumpUntil([] { return false; }, Clock::now() + kBetweenClicks);
    }
    // The program goes on serving the rest of the flood between clicks.
    pumpUntil([&] { return !flood.Running(); }, Clock::now() + kFloodTime + 5s);
    flood.Join();
    // What is left is served at once: the kernel's few datagrams, not a
    // backlog of the whole flood.
    bool idle = false;
    for (const Clock::time_point end = Clock::now() + 2s; !idle && !quit && Clock::now() < end;)
      idle = !step();
    EXPECT_TRUE(idle) << "still busy 2 s after the flood, " << platform::MessageQueue::Get().Size()
                      << " queued";
    const floodtest::FloodTotals sent = flood.Totals();

    std::printf("flood: %" PRIu64 " datagrams in %.1f s (%.0f/s): %" PRIu64 " taken by the kernel, %" PRIu64
                " refused with a full queue, %" PRIu64 " forgeries refused at sending, %" PRIu64
                " other errors\n",
                sent.attempted, sent.seconds, double(sent.attempted) / sent.seconds, sent.accepted,
                sent.refusedQueueFull, sent.forgeriesRefused, sent.otherErrors);
    std::printf(
        "flood: %d clicks, %d lost, %d wrong; click to saved and announced: median %.2f ms, 99%% %.2f ms, "
        "worst %.2f ms\n",
        clicks, lost, wrong, latency.Ms(0.5), latency.Ms(0.99),
        std::chrono::duration<double, std::milli>(latency.Worst()).count());
    std::printf("flood: longest message queue %zu; ApplySettings requests handled %" PRIu64 "\n",
                longestQueue, service.Count(0x4FF));
    {
      std::lock_guard lock(rssMutex);
      std::printf("flood: resident MiB each second:");
      for (std::uint64_t r : rss) std::printf(" %.1f", Mib(r));
      std::printf("\n");
      ASSERT_FALSE(rss.empty());
      EXPECT_LE(*std::max_element(rss.begin(), rss.end()) - rss.front(), kMemoryGrowthLimit);
    }

    EXPECT_FALSE(quit);
    ASSERT_TRUE(p.Main());
    EXPECT_EQ(p.Dialog()->CurrentPage(), app::kPerformancePage);
    EXPECT_GT(sent.refusedQueueFull, 0u) << "the flood never filled the receive queue";
    EXPECT_GE(clicks, 20);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(wrong, 0);
    EXPECT_LT(latency.Worst(), kClickLimit);
    EXPECT_LE(longestQueue, kQueueLimit);
    EXPECT_EQ(floodtest::OpenDescriptors(), descriptorsBefore);
    EXPECT_GT(service.Count(0x4FF), 0u) << "no request of the mix reached its handler";

    // Exactly the valid messages' effects and the last click, nothing else.
    settings::MouseSettings expected;
    const std::string expectedPath = p.Root() + "expected.ini";
    ProgramHarness::WriteFile(expectedPath, before);
    settings::ReadSettingsFile(expected, expectedPath, -1);
    ValidEffects(expected);
    expected.PollingRate = std::stoi(lastRate);
    ASSERT_TRUE(settings::WriteSettingsFile(expected, expectedPath));
    EXPECT_EQ(ProgramHarness::ReadFile(p.SettingsFile()), ProgramHarness::ReadFile(expectedPath));
  });
}

}  // namespace
