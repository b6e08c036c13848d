// Recording on the macro page of the running program: key reports posted
// to the main window as the hook library posts them, with the virtual clock
// moved between them, in each delay mode; the hook switched on and off; the
// entry limit; the controls locked while recording.

#include <filesystem>

#include <gtest/gtest.h>

#include "app/pages/macro/MacroPage.h"
#include "common/ControlRects.h"
#include "macros/controls/ListBoxEx.h"
#include "macros/model/MacroFile.h"
#include "tests/ui/support/ProgramHarness.h"

namespace {

using platform::Rect;
using uitest::ProgramHarness;

const Rect kMacroPageButton = app::ControlRect(app::Ctl::kMacroPageBtn);
const Rect kNewButton = app::ControlRect(app::Ctl::kMacroNew);
const Rect kStartButton = app::ControlRect(app::Ctl::kRecordStart);
const Rect kStopButton = app::ControlRect(app::Ctl::kRecordStop);
const Rect kEditMenuButton = app::ControlRect(app::Ctl::kEditMenu);
const Rect kDelayModeButtons[] = {app::ControlRect(app::Ctl::kDelayMode0),
                                  app::ControlRect(app::Ctl::kDelayMode1),
                                  app::ControlRect(app::Ctl::kDelayMode2)};
constexpr UINT kHookKey = 0x8D2;
constexpr WPARAM kA = 0x41;

using Bytes = std::array<int, 3>;

// The used entries of a macro file and its "Count".
struct Stored {
  std::vector<Bytes> entries;
  std::string countLine;
};

Stored ReadStored(const std::string& path) {
  Stored s;
  macros::MacroBlock block;
  EXPECT_TRUE(macros::ReadMacroFile(path, block));
  for (int i = 0; i < macros::MacroBlock::kEntries && !block[i].IsEmpty(); ++i)
    s.entries.push_back({block[i].bytes[0], block[i].bytes[1], block[i].bytes[2]});
  const std::string text = ProgramHarness::ReadFile(path);
  const std::size_t at = text.find("Count=");
  if (at != std::string::npos) s.countLine = text.substr(at, text.find('\n', at) - at);
  return s;
}

std::vector<std::string> ListTexts(const ProgramHarness& p) {
  std::vector<std::string> out;
  const CListBoxEx* list = p.Dialog()->Controls().MacroList();
  for (int i = 0; i < list->GetCount(); ++i) out.push_back(list->GetText(i));
  return out;
}

struct RecordingPage {
  ProgramHarness p;
  std::vector<int> hook;  // every enablehook argument, in order

  RecordingPage() {
    p.SetUp([this](app::CConfigDlg& d) {
      d.SetMacroPage(std::make_unique<app::MacroPage>(d, [this](int on) { hook.push_back(on); }));
    });
  }
  // The key report the hook library posts, then the loop runs.
  void Key(WPARAM vk, LPARAM flags) {
    ::PostMessage(p.Main(), kHookKey, vk, flags);
    p.H().Pump();
  }
  std::string MacroFile() const { return p.DataFolder() + "Macro/Macro1.macro"; }
  bool Enabled(app::Ctl c) const { return p.Dialog()->Controls().Window(c)->IsWindowEnabled(); }
};

TEST(MacroRecordingPage, PressAndReleaseOfAInEachDelayMode) {
  struct Case {
    int mode;
    const char* fixedDelay;
    std::vector<Bytes> entries;
    std::vector<std::string> texts;
    const char* total;
  };
  const Case cases[] = {
      {0, "10", {{0x84, 0x04, 0}, {0x06, 0x0D, 0}, {0x04, 0x04, 0}}, {"A", "130 ms", "A"}, "130"},
      {1, "250", {{0x84, 0x04, 0}, {0x06, 0x19, 0}, {0x04, 0x04, 0}}, {"A", "250 ms", "A"}, "250"},
      {2, "250", {{0x84, 0x04, 0}, {0x04, 0x04, 0}}, {"A", "A"}, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    RecordingPage r;
    r.p.Run([&] {
      r.p.ClickCentre(kMacroPageButton);
      r.p.ClickCentre(kNewButton);
      EXPECT_EQ(r.hook, std::vector<int>{0});
      r.p.ClickCentre(kDelayModeButtons[c.mode]);
      r.p.Dialog()->Controls().Window(app::Ctl::kDelayField)->SetWindowText(c.fixedDelay);
      r.p.ServiceReceived();
      r.hook.clear();

      r.p.ClickCentre(kStartButton);
      EXPECT_EQ(r.hook, std::vector<int>{1});
      EXPECT_FALSE(r.Enabled(app::Ctl::kRecordStart));
      r.Key(kA, 0x00);
      for (int repeat = 0; repeat < 3; ++repeat) {  // a held key repeats its report
        r.p.H().Advance(30);
        r.Key(kA, 0x00);
      }
      r.p.H().Advance(137 - 90);
      r.Key(kA, 0x80);
      EXPECT_EQ(ListTexts(r.p), c.texts);
      EXPECT_EQ(r.p.Dialog()->SecondFigure(), std::to_string(c.entries.size()));

      r.p.ClickCentre(kStopButton);
      EXPECT_EQ(r.hook, (std::vector<int>{1, 0}));
      const Stored stored = ReadStored(r.MacroFile());
      EXPECT_EQ(stored.entries, c.entries);
      EXPECT_EQ(stored.countLine, "Count=" + std::to_string(c.entries.size()));
      EXPECT_EQ(r.p.Dialog()->FirstFigure(), c.total);
      EXPECT_EQ(r.p.ServiceReceived(), (std::vector<platform::os::EndpointMessage>{{0x514, 0, 0}}));
      // Reports after the stop are not taken.
      r.Key(0x42, 0x00);
      EXPECT_EQ(ListTexts(r.p), c.texts);
    });
  }
}

TEST(MacroRecordingPage, ControlsAreLockedWhileRecording) {
  RecordingPage r;
  r.p.Run([&] {
    r.p.ClickCentre(kMacroPageButton);
    r.p.ClickCentre(kNewButton);
    EXPECT_FALSE(r.Enabled(app::Ctl::kRecordStop));
    r.p.ClickCentre(kStartButton);
    for (app::Ctl c : {app::Ctl::kMacroName, app::Ctl::kMacroNew, app::Ctl::kMacroImport,
                       app::Ctl::kRecordStart, app::Ctl::kDelayMode1, app::Ctl::kLoopSwitch,
                       app::Ctl::kEntryUp, app::Ctl::kMouseClickMenu, app::Ctl::kLoopCountField})
      EXPECT_FALSE(r.Enabled(c)) << int(c);
    EXPECT_TRUE(r.Enabled(app::Ctl::kRecordStop));
    r.p.ClickCentre(kStopButton);
    for (app::Ctl c : {app::Ctl::kMacroName, app::Ctl::kMacroNew, app::Ctl::kRecordStart, app::Ctl::kEntryUp,
                       app::Ctl::kLoopSwitch})
      EXPECT_TRUE(r.Enabled(c)) << int(c);
    EXPECT_FALSE(r.Enabled(app::Ctl::kRecordStop));
  });
}

TEST(MacroRecordingPage, InsertingFromTheEditingMenuPutsKeysAfterTheSelection) {
  RecordingPage r;
  r.p.Run([&] {
    r.p.ClickCentre(kMacroPageButton);
    r.p.ClickCentre(kNewButton);
    r.p.ClickCentre(kDelayModeButtons[2]);
    r.p.ClickCentre(kStartButton);
    r.Key(kA, 0x00);
    r.Key(kA, 0x80);
    r.p.ClickCentre(kStopButton);
    r.hook.clear();
    r.p.ServiceReceived();

    r.p.H().Click({150, 183 + 10});  // the press
    r.p.H().Pump();
    r.p.ClickCentre(kEditMenuButton);
    r.p.H().Click({kEditMenuButton.left + 30, kEditMenuButton.bottom + 12});  // insert
    r.p.H().Pump();
    EXPECT_EQ(r.hook, std::vector<int>{1});
    EXPECT_TRUE(r.Enabled(app::Ctl::kRecordStop));
    EXPECT_FALSE(r.Enabled(app::Ctl::kRecordStart));
    r.Key(0x42, 0x00);
    r.Key(0x42, 0x80);
    EXPECT_EQ(ListTexts(r.p), (std::vector<std::string>{"A", "B", "B", "A"}));
    EXPECT_EQ(r.p.Dialog()->Controls().MacroList()->GetCurSel(), 2);
    // No editing menu on a right click while recording.
    r.p.H().Click({150, 183 + 10}, platform::MouseButton::Right);
    r.p.H().Pump();
    EXPECT_FALSE(r.p.Dialog()->HasPopupMenu());

    r.p.ClickCentre(kStopButton);
    EXPECT_EQ(r.hook, (std::vector<int>{1, 0}));
    EXPECT_EQ(ReadStored(r.MacroFile()).entries,
              (std::vector<Bytes>{{0x84, 0x04, 0}, {0x84, 0x05, 0}, {0x04, 0x05, 0}, {0x04, 0x04, 0}}));
    EXPECT_EQ(r.p.ServiceReceived(), (std::vector<platform::os::EndpointMessage>{{0x514, 0, 0}}));
  });
}

TEST(MacroRecordingPage, StopsTakingKeysAt58Entries) {
  RecordingPage r;
  r.p.Run([&] {
    r.p.ClickCentre(kMacroPageButton);
    r.p.ClickCentre(kNewButton);
    r.p.ClickCentre(kDelayModeButtons[2]);
    r.p.ClickCentre(kStartButton);
    for (int i = 0; i < 58; ++i) EXPECT_EQ(::SendMessage(r.p.Main(), kHookKey, kA + i % 2, 0x00), 1) << i;
    EXPECT_EQ(::SendMessage(r.p.Main(), kHookKey, 0x43, 0x00), 0);
    r.p.H().Pump();
    EXPECT_EQ(r.p.Dialog()->Controls().MacroList()->GetCount(), 58);
    r.p.ClickCentre(kStopButton);
    EXPECT_EQ(ReadStored(r.MacroFile()).countLine, "Count=58");
  });
}

}  // namespace
