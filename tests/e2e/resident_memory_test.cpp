// How much memory the real program keeps: its peak resident size (the
// kernel's high-water mark) after the start, once the other pages' pictures
// are decoded, and after every page and the buttons page's key and XShoot
// dialogs were shown. Under the sanitizers the
// figures mean nothing (shadow memory), so the journey is skipped there.

#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "tests/e2e/support/AssignmentMenus.h"

namespace e2e {
namespace {

using layout::Page;

constexpr long kAfterStartKb = 35'000'000 / 1024;  // 35 MB
constexpr long kAfterPagesKb = 40'000'000 / 1024;  // 40 MB, also after the dialogs

// The process's peak resident size in kB; -1 when it cannot be read.
long PeakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

class ResidentMemory : public AssignmentMenus {};

TEST_F(ResidentMemory, PeakStaysUnderItsBoundsAfterStartEveryPageAndDialog) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "resident sizes under AddressSanitizer say nothing of the program";
#endif
  ASSERT_TRUE(StartService());
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(WaitForPage(Page::kHome));
  // The other pages' pictures are decoded on a thread after the first frame.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const long afterStart = PeakResidentKb(Program().Pid());
  ASSERT_TRUE(Check(afterStart > 0, "the program's status readable", "unreadable"));
  EXPECT_TRUE(Check(afterStart <= kAfterStartKb,
                    "peak after start at most " + std::to_string(kAfterStartKb) + " kB",
                    std::to_string(afterStart) + " kB"));

  for (Page page : {Page::kButtons, Page::kPerformance, Page::kLighting, Page::kMacro}) {
    ASSERT_TRUE(Click(layout::Route(page).homeButton));
    ASSERT_TRUE(WaitForPage(page));
    ASSERT_TRUE(Click(layout::Route(page).backButton));
    ASSERT_TRUE(WaitForPage(Page::kHome));
  }
  const long afterPages = PeakResidentKb(Program().Pid());
  EXPECT_TRUE(Check(afterPages <= kAfterPagesKb,
                    "peak after every page at most " + std::to_string(kAfterPagesKb) + " kB",
                    std::to_string(afterPages) + " kB"));

  ASSERT_TRUE(OpenButtonsPage());
  for (int subItem : {kAssignKeySubItem, kXShootSubItem}) {
    std::vector<platform::Rect> menus;
    ASSERT_TRUE(ChooseInSubMenu(4, kAdvancedItem, subItem, &menus));
    Popup dialog;
    ASSERT_TRUE(WaitForDialog(&dialog, menus));
    ASSERT_TRUE(ClickScreen(InDialog(dialog.rect, layout::kDialogCancel)));
    ASSERT_TRUE(WaitForPopups(0)) << "the dialog closes on Cancel";
  }
  const long afterDialogs = PeakResidentKb(Program().Pid());
  EXPECT_TRUE(Check(afterDialogs <= kAfterPagesKb,
                    "peak after the dialogs at most " + std::to_string(kAfterPagesKb) + " kB",
                    std::to_string(afterDialogs) + " kB"));
  std::cout << "peak resident kB: after start " << afterStart << ", after every page " << afterPages
            << ", after the dialogs " << afterDialogs << "\n";
}

}  // namespace
}  // namespace e2e
