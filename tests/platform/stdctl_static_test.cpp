// CStatic: placement of the text by style, colours answered by the label
// itself, and no trace of old text on a transparent label.

#include <gtest/gtest.h>

#include "platform/stdctl/StdLook.h"
#include "platform/stdctl/Static.h"
#include "stdctl_support.h"

using platform::MakeColorRef;
using platform::Rect;
using platform::stdctl::StdLook;
using stdctltest::InkBounds;
using stdctltest::RecordingParent;

namespace {

constexpr Rect kLabelRect{20, 20, 220, 70};

// Draws only its text, in white, like the program's labels.
class TransparentLabel : public CStatic {
 protected:
  bool CtlColor(CTLCOLOR& c, UINT message) override {
    EXPECT_EQ(message, WM_CTLCOLORSTATIC);
    c.fillBackground = false;
    c.textColor = MakeColorRef(255, 255, 255);
    return true;
  }
};

class StaticTest : public ::testing::Test {
 public:
  platform::Headless h;
  RecordingParent parent;
};

TEST_F(StaticTest, StyleBitsPlaceTheText) {
  struct Case {
    DWORD style;
    const char* name;
    int horizontal;  // -1 left, 0 centre, 1 right
    bool vcentre;
  };
  const Case cases[] = {
      {SS_LEFT, "left", -1, false},
      {SS_CENTER, "centre", 0, false},
      {SS_RIGHT, "right", 1, false},
      {SS_LEFT | SS_CENTERIMAGE, "left, vertical centre", -1, true},
      {SS_RIGHT | SS_CENTERIMAGE, "right, vertical centre", 1, true},
  };
  for (const Case& c : cases) {
    CStatic label;
    ASSERT_TRUE(label.Create("Label", WS_VISIBLE | c.style, kLabelRect, &parent));
    h.Pump();
    Rect ink = InkBounds(h, parent.m_hWnd, kLabelRect, StdLook::kFace);
    ASSERT_FALSE(ink.IsEmpty()) << c.name;
    int left = ink.left - kLabelRect.left, right = kLabelRect.right - ink.right;
    int top = ink.top - kLabelRect.top, bottom = kLabelRect.bottom - ink.bottom;
    if (c.horizontal < 0) {
      EXPECT_LT(left, 4) << c.name;
    } else if (c.horizontal > 0) {
      EXPECT_LT(right, 4) << c.name;
    } else {
      EXPECT_LE(std::abs(left - right), 3) << c.name;
    }
    if (c.vcentre) {
      EXPECT_LE(std::abs(top - bottom), 4) << c.name;
    } else {
      EXPECT_LT(top, bottom - 10) << c.name;
    }
  }
}

TEST_F(StaticTest, TransparentLabelShowsTheParentAndLeavesNoTraceOfOldText) {
  TransparentLabel label;
  ASSERT_TRUE(label.Create("WWWWWW", WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE, kLabelRect, &parent));
  h.Pump();
  Rect ink = InkBounds(h, parent.m_hWnd, kLabelRect, parent.fill);
  ASSERT_FALSE(ink.IsEmpty());
  EXPECT_EQ(h.Pixel(parent.m_hWnd, kLabelRect.right - 2, kLabelRect.top + 1), platform::ArgbFromColorRef(parent.fill));
  bool white = false;
  for (int y = ink.top; y < ink.bottom; ++y)
    for (int x = ink.left; x < ink.right; ++x) white |= h.Pixel(parent.m_hWnd, x, y) == 0xFFFFFFFFu;
  EXPECT_TRUE(white) << "the label's own text colour";

  label.SetWindowText("i");
  h.Pump();
  Rect shorter = InkBounds(h, parent.m_hWnd, kLabelRect, parent.fill);
  EXPECT_LT(shorter.Width(), ink.Width() / 3);
  label.SetWindowText("");
  h.Pump();
  EXPECT_TRUE(InkBounds(h, parent.m_hWnd, kLabelRect, parent.fill).IsEmpty());
}

TEST_F(StaticTest, PlainLabelFillsItsBackground) {
  CStatic label;
  ASSERT_TRUE(label.Create("", WS_VISIBLE, kLabelRect, &parent));
  h.Pump();
  EXPECT_EQ(h.Pixel(parent.m_hWnd, kLabelRect.left + 3, kLabelRect.top + 3),
            platform::ArgbFromColorRef(StdLook::kFace));
}

}  // namespace
