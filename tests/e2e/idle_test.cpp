// A program that waits for the user must not wake up: with nothing on the
// screen changing, no timer due and no message arriving, its threads sleep
// until something happens. Counted through the kernel's tally of each
// thread's voluntary context switches (every sleep that ends is one).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/e2e/support/Journey.h"

namespace e2e {
namespace {

using layout::Page;

// The sum over every thread of the process; nothing when it cannot be read.
std::optional<std::uint64_t> VoluntarySwitches(pid_t pid) {
  std::error_code error;
  std::uint64_t sum = 0;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream status(task.path() / "status");
    std::string line;
    while (std::getline(status, line)) {
      constexpr std::string_view kKey = "voluntary_ctxt_switches:";
      if (line.rfind(kKey, 0) == 0) sum += std::stoull(line.substr(kKey.size()));
    }
  }
  if (error) return std::nullopt;
  return sum;
}

class Idle : public Journey {};

TEST_F(Idle, NoWakeupOverFiveQuietSeconds) {
  ASSERT_TRUE(StartService());
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(WaitForPage(Page::kHome));
  // A page switch and back, so the program has done real work before it
  // rests; then the pointer leaves the window and everything settles.
  ASSERT_TRUE(Click(layout::Route(Page::kPerformance).homeButton));
  ASSERT_TRUE(WaitForPage(Page::kPerformance));
  ASSERT_TRUE(Click(layout::Route(Page::kPerformance).backButton));
  ASSERT_TRUE(WaitForPage(Page::kHome));
  ASSERT_TRUE(ParkMouse());
  std::this_thread::sleep_for(std::chrono::seconds(2));

  const auto before = VoluntarySwitches(Program().Pid());
  ASSERT_TRUE(Check(before.has_value(), "the program's threads readable in /proc", "unreadable"));
  std::this_thread::sleep_for(std::chrono::seconds(5));
  const auto after = VoluntarySwitches(Program().Pid());
  ASSERT_TRUE(Check(after.has_value(), "the program's threads readable in /proc", "unreadable"));
  EXPECT_TRUE(
      CheckEqual("voluntary context switches over 5 idle seconds", *after - *before, std::uint64_t(0)));

  // Still awake to the user: a click is handled at once.
  ASSERT_TRUE(Click(layout::Route(Page::kButtons).homeButton));
  ASSERT_TRUE(WaitForPage(Page::kButtons));
}

}  // namespace
}  // namespace e2e
