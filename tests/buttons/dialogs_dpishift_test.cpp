// The DPI-shift dialog as a user reaches it: the step chosen through its
// menu, the step it starts at, one menu at a time, and how the chosen step
// reaches the slot.

#include <gtest/gtest.h>

#include <memory>

#include "buttons/dialogs/DPIShift.h"
#include "buttons/model/AssignmentChoice.h"
#include "tests/buttons/support/ButtonsTestSupport.h"
#include "tests/macros/dialogs_fixture.h"

namespace {

using Dlg = CDPIShift;

constexpr int kItemHeight = 24;

class DpiShiftDialogTest : public dialogstest::DialogTest {
 protected:
  void ChooseStep(Dlg& d, int index) {
    ClickAt(d, Dlg::kStepRect);
    ASSERT_NE(d.StepMenu(), nullptr);
    const platform::Rect menu = d.StepMenu()->GetWindowRect();
    h.Click({(menu.left + menu.right) / 2, menu.top + kItemHeight * index + kItemHeight / 2});
    h.Pump();
    EXPECT_EQ(d.StepMenu(), nullptr) << "a choice closes the menu";
  }
};

TEST_F(DpiShiftDialogTest, OkWithoutTheMenuGivesStepOneWhichTheStepButtonShows) {
  Dlg dialog(&mainWindow);
  const int result = Run(dialog, [&] {
    h.Pump();
    ExpectSkinnedWindow(dialog, "skin_shift.ini", {250, 60});
    EXPECT_EQ(dialog.StepButton().GetCaption(), "250");
    Shot(dialog.m_hWnd, "dpishift");
    ClickAt(dialog, Dlg::kOkRect);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.GetStep(), 1);
}

TEST_F(DpiShiftDialogTest, EachStepThroughTheMenu) {
  struct Case {
    int item;
    const char* caption;
    int step;
  };
  for (Case c : {Case{0, "250", 1}, Case{1, "500", 2}, Case{2, "750", 3}, Case{3, "1000", 4}}) {
    Dlg dialog(&mainWindow);
    const int result = Run(dialog, [&] {
      h.Pump();
      ClickAt(dialog, Dlg::kStepRect);
      ASSERT_NE(dialog.StepMenu(), nullptr);
      platform::Rect button = Dlg::kStepRect;
      dialog.ClientToScreen(&button);
      EXPECT_EQ(dialog.StepMenu()->GetWindowRect().TopLeft(),
                (platform::Point{button.left - 1, button.bottom}));
      ClickAt(dialog, Dlg::kStepRect);  // opening it again keeps one menu
      EXPECT_EQ(h.VisibleTopLevels().size(), 3u) << "one menu, the dialog and the main window";
      const platform::Rect menu = dialog.StepMenu()->GetWindowRect();
      h.Click({(menu.left + menu.right) / 2, menu.top + kItemHeight * c.item + kItemHeight / 2});
      h.Pump();
      EXPECT_EQ(dialog.StepMenu(), nullptr);
      EXPECT_EQ(dialog.StepButton().GetCaption(), c.caption);
      ClickAt(dialog, Dlg::kOkRect);
    });
    EXPECT_EQ(result, IDOK) << c.caption;
    EXPECT_EQ(dialog.GetStep(), c.step) << c.caption;
  }
}

TEST_F(DpiShiftDialogTest, ChosenStepStoredInTheSlotAfterOkOnly) {
  auto working = buttonstest::FactorySettings(0);
  constexpr int kSlot = 3;
  settings::ButtonAssignment& slot = working->CurrentProfile().Assignments[kSlot];
  const settings::ButtonAssignment before = slot;

  Dlg cancelled(&mainWindow);
  const int cancelResult = Run(cancelled, [&] {
    ChooseStep(cancelled, 2);
    ClickAt(cancelled, Dlg::kCancelRect);
  });
  buttons::FinishAssignmentDialog(*working, kSlot, buttons::AssignmentNext::kRunDpiShiftDialog,
                                  cancelResult, cancelled.GetStep());
  EXPECT_EQ(slot, before);

  Dlg dialog(&mainWindow);
  const int result = Run(dialog, [&] {
    ChooseStep(dialog, 2);
    ClickAt(dialog, Dlg::kOkRect);
  });
  buttons::FinishAssignmentDialog(*working, kSlot, buttons::AssignmentNext::kRunDpiShiftDialog,
                                  result, dialog.GetStep());
  EXPECT_EQ(slot.Function, 15);
  EXPECT_EQ(slot.Param1, 3);
}

}  // namespace
