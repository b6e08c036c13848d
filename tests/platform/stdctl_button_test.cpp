// CButton: click notification on release inside, pressed look while the
// pointer is inside, keyboard clicks, check styles, the plain looks.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/stdctl/Button.h"
#include "platform/stdctl/StdLook.h"
#include "stdctl_support.h"

using platform::Argb;
using platform::ArgbFromColorRef;
using platform::MakeColorRef;
using platform::Point;
using platform::Rect;
using platform::stdctl::StdLook;
using stdctltest::Notice;
using stdctltest::RecordingParent;

namespace {

constexpr platform::ColorRef kUp = MakeColorRef(0, 0, 255);
constexpr platform::ColorRef kDown = MakeColorRef(0, 255, 0);

// An owner-drawn button that fills itself by the pressed state and keeps the
// item states it was asked to draw.
class DrawnButton : public CButton {
 public:
  std::vector<UINT> states;

 protected:
  void DrawItem(DRAWITEMSTRUCT& dis) override {
    states.push_back(dis.itemState);
    dis.canvas->FillRect(dis.rcItem, (dis.itemState & ODS_SELECTED) ? kDown : kUp);
  }
};

class ButtonTest : public ::testing::Test {
 public:
  static constexpr Rect kButtonRect{20, 20, 120, 60};

  platform::Headless h;
  RecordingParent parent;

  // Screen points inside the button and on the parent beside it.
  Point Inside() const { return stdctltest::ScreenPoint(parent, {70, 40}); }
  Point Outside() const { return stdctltest::ScreenPoint(parent, {250, 150}); }
  Argb ParentPixel(Point client) { return h.Pixel(parent.m_hWnd, client.x, client.y); }
  void Step(const std::function<void()>& inject) {
    inject();
    h.Pump();
  }
};

TEST_F(ButtonTest, ClickIsReportedOnlyForAReleaseInside) {
  struct Case {
    const char* name;
    std::function<void(ButtonTest&)> gesture;
    size_t clicks;
  };
  // The loop runs after each step, as it does between a user's movements.
  const Case cases[] = {
      {"press and release inside", [](ButtonTest& t) { t.h.Click(t.Inside()); }, 1},
      {"release outside",
       [](ButtonTest& t) {
         t.Step([&] { t.h.Press(t.Inside()); });
         t.Step([&] { t.h.MoveMouse(t.Outside()); });
         t.Step([&] { t.h.Release(t.Outside()); });
       },
       0},
      {"out and back in",
       [](ButtonTest& t) {
         t.Step([&] { t.h.Press(t.Inside()); });
         t.Step([&] { t.h.MoveMouse(t.Outside()); });
         t.Step([&] { t.h.MoveMouse(t.Inside()); });
         t.Step([&] { t.h.Release(t.Inside()); });
       },
       1},
      {"press outside, release inside",
       [](ButtonTest& t) {
         t.Step([&] { t.h.Press(t.Outside()); });
         t.Step([&] { t.h.MoveMouse(t.Inside()); });
         t.Step([&] { t.h.Release(t.Inside()); });
       },
       0},
      {"double click", [](ButtonTest& t) { t.h.DoubleClick(t.Inside()); }, 2},
  };
  for (const Case& c : cases) {
    DrawnButton button;
    ASSERT_TRUE(button.Create("", WS_VISIBLE | BS_OWNERDRAW, kButtonRect, &parent, 7));
    parent.commands.clear();
    c.gesture(*this);
    h.Pump();
    std::vector<Notice> expected(c.clicks, Notice{7, BN_CLICKED, button.m_hWnd});
    EXPECT_EQ(parent.commands, expected) << c.name;
    EXPECT_EQ(GetCapture(), nullptr) << c.name;
    EXPECT_EQ(button.GetState() & BST_PUSHED, 0u) << c.name;
  }
}

// Takes the mouse capture as soon as the pointer is over it, the way a
// button with a hover look follows the pointer.
class HoverCaptureButton : public DrawnButton {
 protected:
  void OnMouseMove(UINT flags, Point point) override {
    DrawnButton::OnMouseMove(flags, point);
    bool inside = GetClientRect().Contains(point);
    if (inside && GetCapture() != m_hWnd && !(flags & MK_LBUTTON)) SetCapture();
    if (!inside && GetCapture() == m_hWnd && !(flags & MK_LBUTTON)) ReleaseCapture();
  }
};

TEST_F(ButtonTest, ButtonAlreadyHoldingTheCaptureStillReportsOnlyReleasesInside) {
  HoverCaptureButton button;
  ASSERT_TRUE(button.Create("", WS_VISIBLE | BS_OWNERDRAW, kButtonRect, &parent, 4));
  Step([&] { h.MoveMouse(Inside()); });
  ASSERT_EQ(GetCapture(), button.m_hWnd);
  Step([&] { h.Press(Inside()); });
  Step([&] { h.Release(Inside()); });
  EXPECT_EQ(parent.CommandsWithCode(BN_CLICKED).size(), 1u);

  Step([&] { h.MoveMouse(Inside()); });
  Step([&] { h.Press(Inside()); });
  Step([&] { h.MoveMouse(Outside()); });
  Step([&] { h.Release(Outside()); });
  EXPECT_EQ(parent.CommandsWithCode(BN_CLICKED).size(), 1u);
  EXPECT_EQ(button.GetState() & BST_PUSHED, 0u);
}

TEST_F(ButtonTest, OwnerDrawnButtonIsDrawnPressedWhileThePointerIsInside) {
  DrawnButton button;
  ASSERT_TRUE(button.Create("", WS_VISIBLE | BS_OWNERDRAW, kButtonRect, &parent, 7));
  h.Pump();
  ASSERT_FALSE(button.states.empty());
  EXPECT_EQ(button.states.back() & ODS_SELECTED, 0u);
  EXPECT_EQ(ParentPixel({70, 40}), ArgbFromColorRef(kUp));

  h.Press(Inside());
  h.Pump();
  EXPECT_NE(button.states.back() & ODS_SELECTED, 0u);
  EXPECT_NE(button.states.back() & ODS_FOCUS, 0u);
  EXPECT_EQ(ParentPixel({70, 40}), ArgbFromColorRef(kDown));
  EXPECT_EQ(button.GetState() & BST_PUSHED, UINT(BST_PUSHED));

  h.MoveMouse(Outside());
  h.Pump();
  EXPECT_EQ(ParentPixel({70, 40}), ArgbFromColorRef(kUp));

  h.MoveMouse(Inside());
  h.Pump();
  EXPECT_EQ(ParentPixel({70, 40}), ArgbFromColorRef(kDown));

  h.Release(Inside());
  h.Pump();
  EXPECT_EQ(ParentPixel({70, 40}), ArgbFromColorRef(kUp));

  button.EnableWindow(false);
  h.Pump();
  EXPECT_NE(button.states.back() & ODS_DISABLED, 0u);
}

TEST_F(ButtonTest, SpaceAndEnterClickTheFocusedButtonUnlessDisabled) {
  CButton button;
  ASSERT_TRUE(button.Create("OK", WS_VISIBLE | BS_PUSHBUTTON, kButtonRect, &parent, 3));
  button.SetFocus();
  h.KeyDown(VK_SPACE);
  h.Pump();
  EXPECT_TRUE(parent.commands.empty()) << "a click comes with the release of Space";
  EXPECT_EQ(button.GetState() & BST_PUSHED, UINT(BST_PUSHED));
  h.KeyUp(VK_SPACE);
  h.KeyPress(VK_RETURN);
  h.Pump();
  EXPECT_EQ(parent.CommandsWithCode(BN_CLICKED).size(), 2u);

  button.EnableWindow(false);
  h.KeyPress(VK_SPACE);
  h.KeyPress(VK_RETURN);
  h.Click(Inside());
  h.Pump();
  EXPECT_EQ(parent.CommandsWithCode(BN_CLICKED).size(), 2u);
}

TEST_F(ButtonTest, AutoCheckBoxTogglesAndOptionButtonsExcludeEachOther) {
  CButton box;
  ASSERT_TRUE(box.Create("Check", WS_VISIBLE | BS_AUTOCHECKBOX, kButtonRect, &parent, 1));
  h.Click(Inside());
  h.Pump();
  EXPECT_EQ(box.GetCheck(), BST_CHECKED);
  h.Click(Inside());
  h.Pump();
  EXPECT_EQ(box.GetCheck(), BST_UNCHECKED);
  EXPECT_EQ(parent.CommandsWithCode(BN_CLICKED).size(), 2u);
  box.DestroyWindow();

  std::unique_ptr<CButton> options[3];
  for (int i = 0; i < 3; ++i) {
    options[i] = std::make_unique<CButton>();
    ASSERT_TRUE(options[i]->Create("Option", WS_VISIBLE | BS_AUTORADIOBUTTON,
                                   Rect::FromXYWH(20, 20 + 30 * i, 100, 24), &parent, UINT(10 + i)));
  }
  // A plain check box beside them is not part of the group.
  CButton other;
  ASSERT_TRUE(other.Create("Other", WS_VISIBLE | BS_AUTOCHECKBOX, Rect::FromXYWH(200, 20, 100, 24), &parent, 20));
  other.SetCheck(BST_CHECKED);
  for (int pick : {1, 2, 0}) {
    h.Click(stdctltest::ScreenCentre(*options[pick]));
    h.Pump();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(options[i]->GetCheck(), i == pick ? BST_CHECKED : BST_UNCHECKED);
  }
  EXPECT_EQ(other.GetCheck(), BST_CHECKED);
}

TEST_F(ButtonTest, PlainPushButtonLookFollowsItsState) {
  CButton button;
  ASSERT_TRUE(button.Create("", WS_VISIBLE | BS_PUSHBUTTON, kButtonRect, &parent, 3));
  const Point face{kButtonRect.left + 5, kButtonRect.top + 5};
  h.Pump();
  EXPECT_EQ(ParentPixel(face), ArgbFromColorRef(StdLook::kFace));
  h.Press(Inside());
  h.Pump();
  EXPECT_EQ(button.CurrentLook(), CButton::Look::Pressed);
  EXPECT_EQ(ParentPixel(face), ArgbFromColorRef(StdLook::kFacePressed));
  h.Release(Inside());
  h.Pump();
  EXPECT_EQ(button.CurrentLook(), CButton::Look::Hover);
  EXPECT_EQ(ParentPixel(face), ArgbFromColorRef(StdLook::kFaceHover));
  h.MoveMouse(Outside());
  h.Pump();
  EXPECT_EQ(button.CurrentLook(), CButton::Look::Normal);
  EXPECT_EQ(ParentPixel(face), ArgbFromColorRef(StdLook::kFace));
}

}  // namespace
