// The dialogs the assignment menu opens, driven inside the running program:
// a captured key, the XShoot triggers and numbers, the DPI-shift steps, and
// Cancel or close leaving the slot as it was while the captions, the save
// and the notice still happen.

#include <cstring>
#include <functional>

#include "buttons/dialogs/DPIShift.h"
#include "buttons/dialogs/KeyExDlg.h"
#include "buttons/dialogs/XShoot.h"
#include "tests/ui/buttons_fixture.h"

namespace buttonsui {
namespace {

class AssignmentDialogsTest : public ButtonsPageTest {
 public:
  // Queues what the user does in the dialog of type T, which must be open
  // when the step runs.
  template <class T>
  void InDialog(std::function<void(T&)> act) {
    H().Then([this, act] {
      T* d = TopWindow<T>(H());
      ASSERT_NE(d, nullptr) << "the dialog did not open";
      act(*d);
    });
  }
  void Finished() { EXPECT_EQ(H().PendingSteps(), 0u) << "the dialog never waited for the user"; }
};

TEST_F(AssignmentDialogsTest, CapturedKeyIsStoredAsItsUsageAndShownByName) {
  struct Case {
    UINT vk;
    std::uint8_t usage;
    const char* caption;
  };
  const Case cases[] = {{'K', 0x0E, "K"}, {VK_F5, 0x3E, "F5"}, {'7', 0x24, "7"}};
  p.Run([&] {
    ShowButtonsPage();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.caption);
      InDialog<CKeyExDlg>([&](CKeyExDlg& d) {
        H().KeyPress(c.vk);
        H().Pump();
        ClickIn(d, CKeyExDlg::kOkRect);
      });
      Choose(2, kAdvanced, kAssignKey);
      Finished();
      const settings::ButtonAssignment stored = Stored(0, 2);
      EXPECT_EQ(stored.Function, 5);
      EXPECT_EQ(stored.Param1, 1);
      EXPECT_EQ(stored.Param2, 1);
      EXPECT_EQ(stored.KeyEventFlags(0), 0);
      EXPECT_EQ(stored.KeyEventUsage(0), c.usage);
      EXPECT_EQ(Caption(2), c.caption);
      EXPECT_EQ(Received(), std::vector{Changed(0, 2)});
    }
  });
}

TEST_F(AssignmentDialogsTest, XShootStoresEachTriggerSourceAndTheTwoNumbers) {
  struct Case {
    const char* name;
    int source;        // item of the source menu
    const char* typed;  // typed into the trigger field afterwards
    std::uint8_t trigger;
  };
  const Case cases[] = {
      {"left", 0, nullptr, 0x81},
      {"right", 1, nullptr, 0x82},
      {"middle", 2, nullptr, 0x84},
      {"keyboard, typed k", 3, "k", 0x0E},
  };
  p.Run([&] {
    ShowButtonsPage();
    int slot = 1;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      InDialog<CXShoot>([&](CXShoot& d) {
        ClickIn(d, CXShoot::kFirstFieldRect);
        H().TypeText("20");
        ClickIn(d, CXShoot::kSecondFieldRect);
        H().TypeText("5");
        ClickIn(d, CXShoot::kSourceRect);
        ChooseValue(c.source);
        if (c.typed) {
          H().TypeText(c.typed);
          H().Pump();
        }
        ClickIn(d, CXShoot::kOkRect);
      });
      Choose(slot, kAdvanced, kXShoot);
      Finished();
      const settings::ButtonAssignment stored = Stored(0, slot);
      EXPECT_EQ(stored.Function, 9);
      EXPECT_EQ(stored.Param2, 20);
      EXPECT_EQ(stored.Param1, 5);
      EXPECT_EQ(stored.KeyEventFlags(0), 0);
      EXPECT_EQ(stored.KeyEventUsage(0), c.trigger);
      EXPECT_EQ(Caption(slot), Text("XSHOOT"));
      EXPECT_EQ(Received(), std::vector{Changed(0, slot)});
      ++slot;
    }
  });
}

TEST_F(AssignmentDialogsTest, DpiShiftStoresTheChosenStep) {
  struct Case {
    const char* name;
    int item;  // item of the step menu; -1: OK without opening it
    int step;
  };
  const Case cases[] = {
      {"no step chosen", -1, 1}, {"250", 0, 1}, {"500", 1, 2}, {"750", 2, 3}, {"1000", 3, 4},
  };
  p.Run([&] {
    ShowButtonsPage();
    int slot = 1;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      InDialog<CDPIShift>([&](CDPIShift& d) {
        if (c.item >= 0) {
          ClickIn(d, CDPIShift::kStepRect);
          ChooseValue(c.item);
        }
        ClickIn(d, CDPIShift::kOkRect);
      });
      Choose(slot, kAdvanced, kDpiShift);
      Finished();
      EXPECT_EQ(Stored(0, slot).Function, 15);
      EXPECT_EQ(Stored(0, slot).Param1, c.step);
      EXPECT_EQ(Caption(slot), Text("DPISHIFT"));
      EXPECT_EQ(Received(), std::vector{Changed(0, slot)});
      ++slot;
    }
  });
}

// The library's one name is renamed before each dialog, so button 4 (a
// macro assignment) shows whether the captions were rebuilt afterwards, and
// the settings file whether the working copy was saved.
TEST_F(AssignmentDialogsTest, CancelOrCloseLeavesTheSlotButCaptionsSaveAndNoticeStillHappen) {
  constexpr int kSlot = 2;
  constexpr int kMacroSlot = 3;
  struct Case {
    const char* name;
    int advancedItem;
    std::function<void(AssignmentDialogsTest&)> act;
  };
  auto click = [](platform::Rect r) {
    return [r](AssignmentDialogsTest& t) {
      CDialog* d = TopWindow<CDialog>(t.H());
      ASSERT_NE(d, nullptr);
      t.ClickIn(*d, r);
    };
  };
  auto then = [](std::function<void(AssignmentDialogsTest&)> first,
                 std::function<void(AssignmentDialogsTest&)> second) {
    return [first, second](AssignmentDialogsTest& t) {
      first(t);
      second(t);
    };
  };
  auto pressK = [](AssignmentDialogsTest& t) {
    t.H().KeyPress('K');
    t.H().Pump();
  };
  auto closeFromDesktop = [](AssignmentDialogsTest& t) {
    CDialog* d = TopWindow<CDialog>(t.H());
    ASSERT_NE(d, nullptr);
    t.H().RequestClose(d->m_hWnd);
    t.H().Pump();
  };
  const Case cases[] = {
      {"key: Cancel after a key", kAssignKey, then(pressK, click(CKeyExDlg::kCancelRect))},
      {"key: close button", kAssignKey, then(pressK, click(CKeyExDlg::kCloseRect))},
      {"xshoot: Cancel after a source", kXShoot,
       then(then(click(CXShoot::kSourceRect), [](AssignmentDialogsTest& t) { t.ChooseValue(1); }),
            click(CXShoot::kCancelRect))},
      {"xshoot: close button", kXShoot, click(CXShoot::kCloseRect)},
      {"dpi shift: Cancel after a step", kDpiShift,
       then(then(click(CDPIShift::kStepRect), [](AssignmentDialogsTest& t) { t.ChooseValue(2); }),
            click(CDPIShift::kCancelRect))},
      {"dpi shift: closed from the desktop", kDpiShift, closeFromDesktop},
  };

  settings::MouseSettings s = FactorySettings();
  settings::ButtonAssignment& target = s.Profiles[0].Assignments[kSlot];
  target.Function = 5;
  target.Param2 = 1;
  target.SetKeyEvent(0, 0, 0x04);  // A
  s.Profiles[0].Assignments[kMacroSlot].Function = 6;
  s.Profiles[0].Assignments[kMacroSlot].Param2 = 0;
  WriteSettings(s, "[MACRO_LIST]\n0=Start\n");
  p.Run([&] {
    ShowButtonsPage();
    EXPECT_EQ(Caption(kMacroSlot), "Start");
    int round = 0;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const std::string renamed = "Renamed" + std::to_string(++round);
      std::string text = uitest::ProgramHarness::ReadFile(p.SettingsFile());
      text = text.substr(0, text.find("[MACRO_LIST]")) + "[MACRO_LIST]\n0=" + renamed + "\n";
      uitest::ProgramHarness::WriteFile(p.SettingsFile(), text);

      H().Then([this, act = c.act] { act(*this); });
      Choose(kSlot, kAdvanced, c.advancedItem);
      Finished();
      EXPECT_EQ(TopWindow<CDialog>(H()), static_cast<CDialog*>(p.Dialog()));
      const settings::ButtonAssignment stored = Stored(0, kSlot);
      EXPECT_EQ(std::memcmp(&stored, &target, sizeof stored), 0);
      EXPECT_EQ(Caption(kSlot), "A");
      EXPECT_EQ(Caption(kMacroSlot), renamed);
      EXPECT_EQ(Stored(0, kMacroSlot).MacroNameText(), std::u16string(renamed.begin(), renamed.end()));
      EXPECT_EQ(Received(), std::vector{Changed(0, kSlot)});
    }
  });
}

}  // namespace
}  // namespace buttonsui
