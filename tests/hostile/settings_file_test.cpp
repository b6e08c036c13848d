// Hostile settings files met at start: the program starts, the pages show
// the factory value of everything the file does not hold, and only the data
// folder is written.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "common/ControlIds.h"
#include "controls/BitmapBtn.h"
#include "platform/stdctl/MessageBoxDlg.h"
#include "tests/hostile/support/HostileProgram.h"

namespace {

using app::Ctl;
using uitest::ProgramHarness;

std::string RandomBytes(std::size_t size) {
  std::mt19937 random(20261231);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = char(random() & 0xFF);
  return bytes;
}

std::string ManySections(std::size_t count, std::size_t lineBytes) {
  std::string text;
  const std::string value(lineBytes, 'v');
  for (std::size_t i = 0; i < count; ++i) text += "[GROUP" + std::to_string(i + 5) + "]\nDPI=1\nJunk=" + value + "\n";
  return text + "[Setting]\nPollingRate=4\n";
}

// What the pages show of the values the cases care about.
struct Shown {
  std::string stage1, stage2;  // DPI stage button captions
  std::string doubleClick, scrollLines;
  int profileTab;    // the checked one, 0 to 4
  int pollingButton; // the checked one, -1 for none
};

Shown Read(app::CConfigDlg& dlg) {
  const app::MainControls& c = dlg.Controls();
  Shown s{c.Button(Ctl::kDpiStage1)->GetCaption(), c.Button(Ctl::kDpiStage2)->GetCaption(),
          c.Button(Ctl::kDblClickValue)->GetCaption(), c.Button(Ctl::kScrollValue)->GetCaption(), -1, -1};
  for (int i = 0; i < 5; ++i)
    if (c.IsChecked(Ctl::kProfileTab1 + i)) s.profileTab = i;
  for (int i = 0; i < 4; ++i)
    if (c.IsChecked(Ctl::kPolling1 + i)) s.pollingButton = i;
  return s;
}

struct Case {
  const char* name;
  std::function<std::string()> text;  // made when the case runs: some are large
  Shown expected;
};

TEST(HostileSettingsFile, ProgramStartsShowingFactoryValuesForWhatIsMissing) {
  // Factory stage 1 is level 2 (500 DPI), stage 2 level 4 (1000 DPI);
  // double-click speed 12 and one scroll line.
  const Case kCases[] = {
      {"random bytes", [] { return RandomBytes(64 << 10); },
       {"Stage 1\r\n500", "Stage 2\r\n1000", "12", "1", 0, 2}},
      // Profile 1, interval 8, stage 1 {1, 3, 4, 5}, stage 2 cut in its block.
      {"cut in a block",
       [] { return ProgramHarness::ReadFile(BRONTEL_SOURCE_DIR "/tests/settings/data/cut_block.ini"); },
       {"Stage 1\r\n750", "Stage 2\r\n1000", "12", "1", 1, 0}},
      {"10 000 sections", [] { return ManySections(10000, 0); },
       {"Stage 1\r\n500", "Stage 2\r\n1000", "12", "1", 0, 1}},
      {"50 MB", [] { return ManySections(50000, 1000); },
       {"Stage 1\r\n500", "Stage 2\r\n1000", "12", "1", 0, 1}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    hostile::HostileProgram h;
    ProgramHarness::WriteFile(h.p.SettingsFile(), c.text());
    h.Check([&] {
      const Shown shown = Read(*h.p.Dialog());
      EXPECT_EQ(shown.stage1, c.expected.stage1);
      EXPECT_EQ(shown.stage2, c.expected.stage2);
      EXPECT_EQ(shown.doubleClick, c.expected.doubleClick);
      EXPECT_EQ(shown.scrollLines, c.expected.scrollLines);
      EXPECT_EQ(shown.profileTab, c.expected.profileTab);
      EXPECT_EQ(shown.pollingButton, c.expected.pollingButton);
    });
  }
}

// A settings file far larger than any real one (1 GiB, sparse): not read,
// not rewritten, the pages show factory values, and the user is told once.
TEST(HostileSettingsFile, FarTooLargeFileIsLeftAsItIsAndTheUserIsTold) {
  ProgramHarness p;
  const std::string path = p.SettingsFile();
  const std::string head = "[Setting]\nPollingRate=4\n";
  ProgramHarness::WriteFile(path, head);
  ASSERT_EQ(::truncate(path.c_str(), 1LL << 30), 0);
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);

  std::string boxText;
  p.H().Then([&] {
    CMessageBoxDlg* box = CMessageBoxDlg::FindOpen();
    ASSERT_NE(box, nullptr) << "the user was not told";
    boxText = box->Text();
    p.H().Click(platform::Point{(box->ButtonScreenRect(IDOK).left + box->ButtonScreenRect(IDOK).right) / 2,
                                (box->ButtonScreenRect(IDOK).top + box->ButtonScreenRect(IDOK).bottom) / 2});
  });
  p.Run([&] {
    EXPECT_EQ(Read(*p.Dialog()).pollingButton, 2) << "the factory interval is not shown";
    p.ServiceReceived();
    p.ClickCentre({113, 127, 206, 152});  // a profile tab: no second box, nothing announced
    p.ClickCentre({303, 127, 396, 152});
    EXPECT_TRUE(p.ServiceReceived().empty());
  });
  EXPECT_NE(boxText.find(path), std::string::npos) << boxText;
  EXPECT_NE(boxText.find("too large"), std::string::npos) << boxText;
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
  EXPECT_EQ(after.st_size, before.st_size);
  EXPECT_LT(after.st_blocks, 64) << "the file was written as real blocks";
  std::string start(head.size(), '\0');
  std::FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(std::fread(start.data(), 1, start.size(), f), start.size());
  std::fclose(f);
  EXPECT_EQ(start, head);
}

}  // namespace
