// The fire-key dialog as a user reaches it: the values it opens with, the
// slider and the two number fields with their limits, what OK writes, and
// dragging the window by its background.

#include <gtest/gtest.h>

#include <memory>

#include "buttons/dialogs/GunfireDlg.h"
#include "tests/buttons/support/ButtonsTestSupport.h"
#include "tests/macros/dialogs_fixture.h"

namespace {

using Dlg = CGunfireDlg;

constexpr int kSlot = 4;
constexpr platform::Rect kBackground{200, 60, 201, 61};

class GunfireDialogTest : public dialogstest::DialogTest {
 protected:
  GunfireDialogTest() { dialog.SetTarget(settings.get(), kSlot); }

  settings::ButtonAssignment& Slot() { return settings->CurrentProfile().Assignments[kSlot]; }
  // Clicks the track `dx` pixels from its left end.
  void ClickTrack(int dx) {
    const platform::Rect r = Dlg::kSliderRect;
    ClickAt(dialog, platform::Rect::FromXYWH(r.left + dx, r.top, 1, r.Height()));
  }
  // Replaces a field's text by typing, as a user would.
  void TypeInto(const CClrEdit& field, const platform::Rect& rect, std::string_view text) {
    ClickAt(dialog, rect);
    Key(VK_END);
    for (std::size_t n = field.GetWindowText().size(); n > 0; --n) Key(VK_BACK);
    ASSERT_EQ(field.GetWindowText(), "");
    Type(text);
  }

  std::unique_ptr<settings::MouseSettings> settings = buttonstest::FactorySettings(3);
  Dlg dialog{&mainWindow};
};

TEST_F(GunfireDialogTest, OtherFunctionOpensWithTheStartValuesAndOkWritesThem) {
  Slot().Function = 5;
  Slot().SetKeyEvent(0, 0x80, 0x1A);
  Slot().SetKeyEvent(1, 0x11, 0x22);
  const int result = Run(dialog, [&] {
    h.Pump();
    ExpectSkinnedWindow(dialog, "skin_gunfire.ini", {200, 60});
    EXPECT_EQ(dialog.ValueLabel().GetWindowText(), "30");
    EXPECT_EQ(dialog.FirstField().GetWindowText(), "3");
    EXPECT_EQ(dialog.SecondField().GetWindowText(), "10");
    Shot(dialog.m_hWnd, "gunfire");
    ClickAt(dialog, Dlg::kOkRect);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(Slot().Param1, 3);
  EXPECT_EQ(Slot().Param2, 10);
  EXPECT_EQ(Slot().KeyEventUsage(0), 30);
  EXPECT_EQ(Slot().KeyEventFlags(0), 0x80) << "only the slider byte of pair 0 is written";
  EXPECT_EQ(Slot().KeyEventUsage(1), 0x22);
  EXPECT_EQ(Slot().Function, 5) << "the caller sets the function";
}

TEST_F(GunfireDialogTest, SliderAndFieldsOfAFireKeySlotWithTheirLimits) {
  Slot().Function = 101;
  Slot().Param1 = 7;
  Slot().Param2 = 40;
  Slot().SetKeyEvent(0, 0, 120);
  const int result = Run(dialog, [&] {
    h.Pump();
    EXPECT_EQ(dialog.ValueLabel().GetWindowText(), "120");
    EXPECT_EQ(dialog.FirstField().GetWindowText(), "7");
    EXPECT_EQ(dialog.SecondField().GetWindowText(), "40");
    ClickTrack(Dlg::kSliderRect.Width() - 1);
    EXPECT_EQ(dialog.ValueLabel().GetWindowText(), "200");
    ClickTrack(0);
    EXPECT_EQ(dialog.ValueLabel().GetWindowText(), "10");
    ClickTrack(Dlg::kSliderRect.Width() / 2);
    const int middle = dialog.Values().slider;
    EXPECT_NEAR(middle, 105, 2);
    EXPECT_EQ(dialog.ValueLabel().GetWindowText(), std::to_string(middle));

    TypeInto(dialog.FirstField(), Dlg::kFirstFieldRect, "999");
    EXPECT_EQ(dialog.FirstField().GetWindowText(), "255");
    TypeInto(dialog.SecondField(), Dlg::kSecondFieldRect, "9999");
    EXPECT_EQ(dialog.SecondField().GetWindowText(), "2550");
    ClickAt(dialog, Dlg::kOkRect);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(Slot().Param1, 255);
  EXPECT_EQ(Slot().Param2, 255) << "2550 is kept within one byte";
  EXPECT_EQ(Slot().KeyEventUsage(0), dialog.Values().slider);
  EXPECT_EQ(Slot().Function, 101);
}

TEST_F(GunfireDialogTest, DraggedByItsBackground) {
  Run(dialog, [&] {
    h.Pump();
    const platform::Rect before = dialog.GetWindowRect();
    const platform::Point from = At(dialog, kBackground);
    h.Press(from);
    h.Pump();
    h.MoveMouse({from.x + 40, from.y + 25});
    h.Pump();
    h.Release({from.x + 40, from.y + 25});
    h.Pump();
    EXPECT_EQ(dialog.GetWindowRect(), before.Offset(40, 25));
    ClickAt(dialog, Dlg::kCancelRect);
  });
}

TEST_F(GunfireDialogTest, CancelCloseButtonAndDesktopCloseLeaveTheSlot) {
  enum class How { kCancel, kCloseButton, kDesktop };
  Slot().Function = 101;
  Slot().Param1 = 7;
  Slot().SetKeyEvent(0, 0, 120);
  const settings::ButtonAssignment before = Slot();
  for (How how : {How::kCancel, How::kCloseButton, How::kDesktop}) {
    Dlg d(&mainWindow);
    d.SetTarget(settings.get(), kSlot);
    const int result = Run(d, [&] {
      h.Pump();
      ClickAt(d, platform::Rect::FromXYWH(Dlg::kSliderRect.right - 1, Dlg::kSliderRect.top, 1, 15));
      if (how == How::kCancel) ClickAt(d, Dlg::kCancelRect);
      if (how == How::kCloseButton) ClickAt(d, Dlg::kCloseRect);
      if (how == How::kDesktop) h.RequestClose(d.m_hWnd);
    });
    EXPECT_EQ(result, IDCANCEL) << int(how);
    EXPECT_EQ(Slot(), before) << int(how);
  }
}

}  // namespace
