// The key capture dialog as a user reaches it: the assigned key shown
// highlighted, a pressed key replacing it, OK storing its usage, keys told
// apart by side, keys that are not captured, and keys that would otherwise
// end the dialog or press a button.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "buttons/dialogs/KeyExDlg.h"
#include "tests/buttons/support/ButtonsTestSupport.h"
#include "tests/macros/dialogs_fixture.h"

namespace {

using Dlg = CKeyExDlg;
using platform::Headless;

constexpr int kSlot = 2;
constexpr std::uint8_t kUsageQ = 0x14;

class KeyDialogTest : public dialogstest::DialogTest {
 protected:
  KeyDialogTest() { dialog.SetTarget(settings.get(), kSlot); }

  settings::ButtonAssignment& Slot() { return settings->CurrentProfile().Assignments[kSlot]; }
  void AssignKey(std::uint8_t usage) {
    Slot().Function = 5;
    Slot().Param1 = 1;
    Slot().Param2 = 1;
    Slot().SetKeyEvent(0, 0, usage);
  }
  std::string Shown() const { return dialog.Display().DisplayText(); }

  std::unique_ptr<settings::MouseSettings> settings = buttonstest::FactorySettings(1);
  Dlg dialog{&mainWindow};
};

TEST_F(KeyDialogTest, AssignedKeyShownHighlightedUntilAnotherReplacesIt) {
  AssignKey(kUsageQ);
  const int result = Run(dialog, [&] {
    h.Pump();
    ExpectSkinnedWindow(dialog, "skin_singlekey.ini", {200, 70});
    EXPECT_EQ(Shown(), "Q ");
    EXPECT_TRUE(dialog.Display().RowHighlight());
    Shot(dialog.m_hWnd, "keycapture_opened");
    Key('W');
    EXPECT_EQ(Shown(), "W ");
    EXPECT_FALSE(dialog.Display().RowHighlight());
    ClickAt(dialog, Dlg::kOkRect);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(Slot().Function, 5);
  EXPECT_EQ(Slot().Param1, 1);
  EXPECT_EQ(Slot().Param2, 1);
  EXPECT_EQ(Slot().KeyEventFlags(0), 0);
  EXPECT_EQ(Slot().KeyEventUsage(0), 0x1A);
}

TEST_F(KeyDialogTest, KeysStoredByTheirSideAndKeypadEnter) {
  struct Case {
    const char* name;
    UINT vk;
    Headless::KeyOptions options;
    std::uint8_t usage;
  };
  const Case cases[] = {
      {"left ctrl", VK_LCONTROL, {}, 0xE0},
      {"right ctrl", VK_RCONTROL, {}, 0xE4},
      {"left shift", VK_LSHIFT, {}, 0xE1},
      {"right shift", VK_RSHIFT, {}, 0xE5},
      {"left alt", VK_LMENU, {}, 0xE2},
      {"right alt", VK_RMENU, {}, 0xE6},
      {"keypad enter", VK_RETURN, {.extended = 1}, 0x58},
      {"enter", VK_RETURN, {}, 0x28},
      {"snapshot: shown, not in the usage table", VK_SNAPSHOT, {}, 0},
  };
  for (const Case& c : cases) {
    settings = buttonstest::FactorySettings(1);
    Dlg d(&mainWindow);
    d.SetTarget(settings.get(), kSlot);
    std::string shown;
    Run(d, [&] {
      h.Pump();
      Key(c.vk, c.options);
      shown = d.Display().DisplayText();
      ClickAt(d, Dlg::kOkRect);
    });
    EXPECT_EQ(Slot().KeyEventUsage(0), c.usage) << c.name;
    EXPECT_EQ(Slot().Param2, 1) << c.name;
    EXPECT_NE(shown, "") << c.name;
    if (c.usage == 0x58) {
      EXPECT_EQ(shown, "Enter ") << c.name;
    }
  }
}

// The first key pressed is captured whatever it is, Enter and Escape too,
// and Space never presses the focused button.
TEST_F(KeyDialogTest, FirstEnterEscapeOrSpaceIsCapturedWithoutEndingTheDialogOrPressingAButton) {
  for (UINT vk : {VK_RETURN, VK_ESCAPE, VK_SPACE}) {
    SCOPED_TRACE(vk);
    Dlg d(&mainWindow);
    d.SetTarget(settings.get(), kSlot);
    const int result = Run(d, {[&] {
      h.Pump();
      // Give the Cancel button the focus without clicking it: press on it and
      // release elsewhere.
      h.Press(At(d, Dlg::kCancelRect));
      h.Release(At(d, {200, 60, 201, 61}));
      h.Pump();
      ASSERT_EQ(::GetFocus(), ::WindowFromPoint(At(d, Dlg::kCancelRect)));
      Key(vk);
      EXPECT_NE(d.Display().DisplayText(), "");
      ASSERT_EQ(d.KeyList().entries().size(), 1u);
      EXPECT_EQ(d.KeyList().entries()[0].vk, vk);
    }, [&] { ClickAt(d, Dlg::kOkRect); }});
    EXPECT_EQ(result, IDOK);
  }
  EXPECT_EQ(Slot().KeyEventUsage(0), 0x2C) << "Space was the last key";
}

// Once a key was pressed, Enter is OK and Escape is Cancel; the key the
// dialog opened on does not count, and an auto-repeat of a captured Enter
// ends nothing.
TEST_F(KeyDialogTest, AfterAKeyWasPressedEnterIsOkAndEscapeIsCancel) {
  struct Case {
    const char* name;
    std::function<void()> keys;
    int result;
    std::uint8_t usage;  // stored on OK
  };
  const Case kCases[] = {
      {"A then Enter", [&] { Key('A'); Key(VK_RETURN); }, IDOK, 0x04},
      {"Enter held, then Enter",
       [&] {
         h.KeyDown(VK_RETURN);
         h.KeyDown(VK_RETURN, {.repeat = true});
         h.KeyUp(VK_RETURN);
         h.Pump();
         Key(VK_RETURN);
       },
       IDOK, 0x28},
      {"Escape then Enter", [&] { Key(VK_ESCAPE); Key(VK_RETURN); }, IDOK, 0x29},
      {"A then Escape", [&] { Key('A'); Key(VK_ESCAPE); }, IDCANCEL, kUsageQ},
      {"opened on Q, Enter then Escape", [&] { Key(VK_RETURN); Key(VK_ESCAPE); }, IDCANCEL, kUsageQ},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    AssignKey(kUsageQ);
    Dlg d(&mainWindow);
    d.SetTarget(settings.get(), kSlot);
    const int result = Run(d, [&] {
      h.Pump();
      c.keys();
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(Slot().KeyEventUsage(0), c.usage);
  }
}

TEST_F(KeyDialogTest, AutoRepeatAndTheWindowsAndApplicationsKeysAreNotCaptured) {
  Run(dialog, [&] {
    h.Pump();
    Key('A');
    h.KeyDown('B', {.repeat = true});
    h.Pump();
    for (UINT vk : {VK_LWIN, VK_RWIN, VK_APPS}) Key(vk);
    EXPECT_EQ(Shown(), "A ");
    ClickAt(dialog, Dlg::kOkRect);
  });
  EXPECT_EQ(Slot().KeyEventUsage(0), 0x04);
}

TEST_F(KeyDialogTest, OkWithoutAKeySwitchesTheSlotOff) {
  Slot().Param2 = 0;
  EXPECT_EQ(Run(dialog, [&] { ClickAt(dialog, Dlg::kOkRect); }), IDOK);
  EXPECT_EQ(Slot().Function, 7);
  EXPECT_EQ(Slot().Param2, 0);
}

TEST_F(KeyDialogTest, CancelCloseButtonAndDesktopCloseLeaveTheSlot) {
  enum class How { kCancel, kCloseButton, kDesktop };
  AssignKey(kUsageQ);
  const settings::ButtonAssignment before = Slot();
  for (How how : {How::kCancel, How::kCloseButton, How::kDesktop}) {
    Dlg d(&mainWindow);
    d.SetTarget(settings.get(), kSlot);
    const int result = Run(d, [&] {
      h.Pump();
      Key('W');
      if (how == How::kCancel) ClickAt(d, Dlg::kCancelRect);
      if (how == How::kCloseButton) ClickAt(d, Dlg::kCloseRect);
      if (how == How::kDesktop) h.RequestClose(d.m_hWnd);
    });
    EXPECT_EQ(result, IDCANCEL) << int(how);
    EXPECT_EQ(Slot(), before) << int(how);
  }
}

}  // namespace
