// The XShoot dialog as a user reaches it: what it opens with, each trigger
// source chosen from its menu, a typed trigger key, the number fields'
// limits, what OK writes, and Cancel leaving the slot.

#include <gtest/gtest.h>

#include <memory>

#include "buttons/dialogs/XShoot.h"
#include "tests/buttons/support/ButtonsTestSupport.h"
#include "tests/macros/dialogs_fixture.h"

namespace {

using Dlg = CXShoot;

constexpr int kSlot = 1;
constexpr int kItemHeight = 24;
constexpr platform::Rect kBackground{250, 60, 251, 61};

class XShootDialogTest : public dialogstest::DialogTest {
 protected:
  XShootDialogTest() { dialog.SetTarget(settings.get(), kSlot); }

  settings::ButtonAssignment& Slot() { return settings->CurrentProfile().Assignments[kSlot]; }
  void AssignXShoot(int param1, int param2, std::uint8_t trigger) {
    Slot().Function = 9;
    Slot().Param1 = std::uint8_t(param1);
    Slot().Param2 = std::uint8_t(param2);
    Slot().KeyEvents.fill(0);
    Slot().SetKeyEvent(0, 0, trigger);
  }
  // Opens the source menu and clicks item `index` ("Left", "Right",
  // "Middle", "Keyboard").
  void ChooseSource(int index) {
    ClickAt(dialog, Dlg::kSourceRect);
    ASSERT_NE(dialog.SourceMenu(), nullptr);
    const platform::Rect menu = dialog.SourceMenu()->GetWindowRect();
    h.Click({(menu.left + menu.right) / 2, menu.top + kItemHeight * index + kItemHeight / 2});
    h.Pump();
    EXPECT_EQ(dialog.SourceMenu(), nullptr) << "a choice closes the menu";
  }
  void ClearField(const CClrEdit& field, const platform::Rect& rect) {
    ClickAt(dialog, rect);
    Key(VK_END);
    for (std::size_t n = field.GetWindowText().size(); n > 0; --n) Key(VK_BACK);
  }

  std::unique_ptr<settings::MouseSettings> settings = buttonstest::FactorySettings(2);
  Dlg dialog{&mainWindow};
};

TEST_F(XShootDialogTest, OpensOnAnXShootSlotAndOkWritesTheSameBack) {
  AssignXShoot(5, 20, 130);
  const settings::ButtonAssignment before = Slot();
  const int result = Run(dialog, [&] {
    h.Pump();
    ExpectSkinnedWindow(dialog, "skin_Xshoot.ini", {250, 60});
    EXPECT_EQ(dialog.FirstField().GetWindowText(), "20");
    EXPECT_EQ(dialog.SecondField().GetWindowText(), "5");
    EXPECT_EQ(dialog.TriggerField().GetWindowText(), "Right");
    EXPECT_FALSE(dialog.TriggerField().IsWindowEnabled());
    Shot(dialog.m_hWnd, "xshoot");
    ClickAt(dialog, Dlg::kOkRect);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(Slot(), before);
}

TEST_F(XShootDialogTest, EachMouseSourceFromTheMenu) {
  struct Case {
    int item;
    const char* text;
    std::uint8_t trigger;
  };
  for (Case c : {Case{0, "Left", 0x81}, Case{1, "Right", 0x82}, Case{2, "Middle", 0x84}}) {
    AssignXShoot(5, 20, 0x04);
    Dlg d(&mainWindow);
    d.SetTarget(settings.get(), kSlot);
    Run(d, [&] {
      h.Pump();
      ClickAt(d, Dlg::kSourceRect);
      ASSERT_NE(d.SourceMenu(), nullptr);
      // Below the source button, 68 pixels left of it.
      platform::Rect button = Dlg::kSourceRect;
      d.ClientToScreen(&button);
      EXPECT_EQ(d.SourceMenu()->GetWindowRect().TopLeft(),
                (platform::Point{button.left - 68, button.bottom}));
      if (c.item == 1) {
        Shot(d.SourceMenu()->m_hWnd, "xshoot_source_menu");
      }
      const platform::Rect menu = d.SourceMenu()->GetWindowRect();
      h.Click({(menu.left + menu.right) / 2, menu.top + kItemHeight * c.item + kItemHeight / 2});
      h.Pump();
      EXPECT_EQ(d.TriggerField().GetWindowText(), c.text);
      EXPECT_FALSE(d.TriggerField().IsWindowEnabled()) << c.text;
      ClickAt(d, Dlg::kOkRect);
    });
    EXPECT_EQ(Slot().KeyEventUsage(0), c.trigger) << c.text;
    EXPECT_EQ(Slot().KeyEventFlags(0), 0) << c.text;
  }
}

TEST_F(XShootDialogTest, KeyboardSourceTakesTheTypedKey) {
  const int result = Run(dialog, [&] {
    h.Pump();
    ChooseSource(3);
    EXPECT_EQ(dialog.TriggerField().GetWindowText(), "");
    EXPECT_TRUE(dialog.TriggerField().IsWindowEnabled());
    EXPECT_EQ(::GetFocus(), dialog.TriggerField().m_hWnd);
    Type("k");
    EXPECT_EQ(dialog.TriggerField().GetWindowText(), "k");
    Type("12");  // the first number field, then the second: the field takes one character
    ClickAt(dialog, Dlg::kFirstFieldRect);
    Type("7");
    ClickAt(dialog, Dlg::kOkRect);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(Slot().Function, 9);
  EXPECT_EQ(Slot().KeyEventUsage(0), 0x0E);
  EXPECT_EQ(Slot().Param2, 7) << "from the first number field";
  EXPECT_EQ(Slot().Param1, 1) << "an empty second field stores 1";
}

TEST_F(XShootDialogTest, KeyTriggerShownByItsCharacterAndKept) {
  AssignXShoot(3, 4, 0x04);
  Run(dialog, [&] {
    h.Pump();
    EXPECT_EQ(dialog.TriggerField().GetWindowText(), "A");
    EXPECT_TRUE(dialog.TriggerField().IsWindowEnabled());
    ClickAt(dialog, Dlg::kOkRect);
  });
  EXPECT_EQ(Slot().KeyEventUsage(0), 0x04);
}

TEST_F(XShootDialogTest, NumberFieldsKeptWithinOneTo255) {
  AssignXShoot(5, 20, 0x81);
  Run(dialog, [&] {
    h.Pump();
    ClearField(dialog.FirstField(), Dlg::kFirstFieldRect);
    EXPECT_EQ(dialog.FirstField().GetWindowText(), "1") << "an empty field becomes 1";
    h.DoubleClick(At(dialog, Dlg::kSecondFieldRect));  // selects the whole number
    Type("300");
    EXPECT_EQ(dialog.SecondField().GetWindowText(), "255");
    ClickAt(dialog, Dlg::kOkRect);
  });
  EXPECT_EQ(Slot().Param2, 1);
  EXPECT_EQ(Slot().Param1, 255);
}

TEST_F(XShootDialogTest, BackgroundClickClosesTheMenuAndCancelLeavesTheSlot) {
  AssignXShoot(5, 20, 0x81);
  const settings::ButtonAssignment before = Slot();
  const int result = Run(dialog, [&] {
    h.Pump();
    ClickAt(dialog, Dlg::kSourceRect);
    ClickAt(dialog, Dlg::kSourceRect);
    EXPECT_EQ(h.VisibleTopLevels().size(), 3u) << "one menu, the dialog and the main window";
    ClickAt(dialog, kBackground);
    EXPECT_EQ(dialog.SourceMenu(), nullptr);
    ChooseSource(1);
    ClickAt(dialog, Dlg::kCancelRect);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(Slot(), before);
}

}  // namespace
