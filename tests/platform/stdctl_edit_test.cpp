// CEdit: digits only, length limit, change notifications, editing keys, key
// releases reaching a subclass, click to focus, colours and centring.

#include <gtest/gtest.h>

#include <functional>

#include "platform/stdctl/Edit.h"
#include "platform/stdctl/StdLook.h"
#include "stdctl_support.h"

using platform::ArgbFromColorRef;
using platform::MakeColorRef;
using platform::Rect;
using stdctltest::RecordingParent;

namespace {

constexpr UINT kKeyReleased = WM_USER + 0x1002;
constexpr Rect kFieldRect{20, 20, 180, 44};

// Posts every key release to its parent, as the program's number field does.
class KeyUpEdit : public CEdit {
 protected:
  void OnKeyUp(UINT vk, UINT repeatCount, UINT flags) override {
    GetParent()->PostMessage(kKeyReleased, vk, 0);
    CEdit::OnKeyUp(vk, repeatCount, flags);
  }
};

class EditTest : public ::testing::Test {
 public:
  platform::Headless h;
  RecordingParent parent;

  size_t Changes() const { return parent.CommandsWithCode(EN_CHANGE).size(); }
  void Type(CEdit& e, std::string_view text) {
    e.SetFocus();
    h.TypeText(text);
    h.Pump();
  }
};

TEST_F(EditTest, NumberFieldTakesOnlyDigitsFromTheKeyboard) {
  CEdit field;
  ASSERT_TRUE(field.Create(WS_VISIBLE | ES_NUMBER, kFieldRect, &parent, 5));
  Type(field, "1a2-3 x");
  EXPECT_EQ(field.GetWindowText(), "123");
  auto changes = parent.CommandsWithCode(EN_CHANGE);
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[0], (stdctltest::Notice{5, EN_CHANGE, field.m_hWnd}));
  // Text set by the program is not filtered.
  field.SetWindowText("ab");
  EXPECT_EQ(field.GetWindowText(), "ab");
}

TEST_F(EditTest, LimitCapsTypingButNotSetWindowText) {
  CEdit field;
  ASSERT_TRUE(field.Create(WS_VISIBLE | ES_NUMBER, kFieldRect, &parent, 5));
  field.LimitText(3);
  Type(field, "12345");
  EXPECT_EQ(field.GetWindowText(), "123");
  EXPECT_EQ(Changes(), 3u);

  // A selection makes room: typing over it replaces it.
  field.SetSel(0, -1);
  Type(field, "7");
  EXPECT_EQ(field.GetWindowText(), "7");
  EXPECT_EQ(Changes(), 4u);

  field.SetWindowText("98765");
  EXPECT_EQ(field.GetWindowText(), "98765");
  EXPECT_EQ(Changes(), 5u);
  field.SetWindowText("98765");
  EXPECT_EQ(Changes(), 5u) << "the same text again is no change";
  EXPECT_EQ(field.CaretPos(), 5);
}

TEST_F(EditTest, EditingKeys) {
  struct Case {
    const char* name;
    std::function<void(platform::Headless&)> keys;
    const char* text;
    int caret;
  };
  auto press = [](std::vector<UINT> vks) {
    return [vks](platform::Headless& h) {
      for (UINT vk : vks) h.KeyPress(vk);
    };
  };
  const Case cases[] = {
      {"backspace before the caret", press({VK_LEFT, VK_LEFT, VK_BACK}), "134", 1},
      {"delete after the caret", press({VK_HOME, VK_DELETE}), "234", 0},
      {"backspace at the start", press({VK_HOME, VK_BACK}), "1234", 0},
      {"delete at the end", press({VK_END, VK_DELETE}), "1234", 4},
      {"typing in the middle",
       [](platform::Headless& h) {
         h.KeyPress(VK_HOME);
         h.KeyPress(VK_RIGHT);
         h.TypeText("9");
       },
       "19234", 2},
      {"shift extends, typing replaces",
       [](platform::Headless& h) {
         h.KeyPress(VK_LEFT);
         h.Pump();
         h.KeyDown(VK_SHIFT);
         h.KeyPress(VK_HOME);
         h.Pump();  // Shift is read while Home is handled
         h.KeyUp(VK_SHIFT);
         h.TypeText("5");
       },
       "54", 1},
  };
  for (const Case& c : cases) {
    CEdit field;
    ASSERT_TRUE(field.Create(WS_VISIBLE, kFieldRect, &parent, 5));
    Type(field, "1234");
    size_t before = Changes();
    c.keys(h);
    h.Pump();
    EXPECT_EQ(field.GetWindowText(), c.text) << c.name;
    EXPECT_EQ(field.CaretPos(), c.caret) << c.name;
    EXPECT_EQ(Changes() - before, field.GetWindowText() == "1234" ? 0u : 1u) << c.name;
  }
}

TEST_F(EditTest, EveryKeyReleaseReachesTheSubclassAlsoForRefusedKeys) {
  KeyUpEdit field;
  ASSERT_TRUE(field.Create(WS_VISIBLE | ES_NUMBER, kFieldRect, &parent, 5));
  field.LimitText(1);
  Type(field, "1x2");
  h.KeyPress(VK_LEFT);
  h.Pump();
  EXPECT_EQ(field.GetWindowText(), "1");
  std::vector<WPARAM> released;
  for (const MSG& m : parent.privateMessages)
    if (m.message == kKeyReleased) released.push_back(m.wParam);
  EXPECT_EQ(released, (std::vector<WPARAM>{'1', 'X', '2', VK_LEFT}));
}

TEST_F(EditTest, ClickTakesTheFocusAndPlacesTheCaret) {
  CEdit first, second;
  ASSERT_TRUE(first.Create(WS_VISIBLE, kFieldRect, &parent, 1));
  ASSERT_TRUE(second.Create(WS_VISIBLE, kFieldRect.Offset(0, 40), &parent, 2));
  second.SetWindowText("1234");
  first.SetFocus();
  h.Click(stdctltest::ScreenPoint(second, {1, 10}));
  h.Pump();
  EXPECT_EQ(GetFocus(), second.m_hWnd);
  EXPECT_EQ(second.CaretPos(), 0);
  h.Click(stdctltest::ScreenPoint(second, {150, 10}));
  h.TypeText("5");
  h.Pump();
  EXPECT_EQ(second.GetWindowText(), "12345");
  EXPECT_EQ(first.GetWindowText(), "");
}

TEST_F(EditTest, LongTextScrollsToKeepTheCaretInView) {
  // Two narrow fields whose long texts differ only in the last digit: the
  // ends in view differ only when the text scrolled to the caret.
  const Rect narrow{20, 20, 60, 44}, below = narrow.Offset(0, 40);
  CEdit ones, eight;
  ASSERT_TRUE(ones.Create(WS_VISIBLE, narrow, &parent, 1));
  ASSERT_TRUE(eight.Create(WS_VISIBLE, below, &parent, 2));
  Type(ones, "1111111111111111");
  Type(eight, "1111111111111118");
  parent.SetFocus();  // no caret in either field
  h.Pump();
  auto rightEnd = [&](const Rect& r) {
    std::vector<platform::Argb> px;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.right - 14; x < r.right - 3; ++x) px.push_back(h.Pixel(parent.m_hWnd, x, y));
    return px;
  };
  EXPECT_NE(rightEnd(narrow), rightEnd(below));
  EXPECT_EQ(ones.CaretPos(), 16);
}

// White on black, answered either by the field itself (the reflected
// request) or by its parent.
constexpr platform::ColorRef kInk = MakeColorRef(255, 255, 255);
constexpr platform::ColorRef kBack = MakeColorRef(0, 0, 0);

void WhiteOnBlack(CTLCOLOR& c) {
  c.textColor = kInk;
  c.backColor = kBack;
  c.fillBackground = true;
}

class ColoredEdit : public CEdit {
 protected:
  bool CtlColor(CTLCOLOR& c, UINT message) override {
    EXPECT_EQ(message, WM_CTLCOLOREDIT);
    WhiteOnBlack(c);
    return true;
  }
};

class ColoringParent : public RecordingParent {
 protected:
  bool OnCtlColor(CTLCOLOR& c, HWND, UINT message) override {
    if (message != WM_CTLCOLOREDIT) return false;
    WhiteOnBlack(c);
    return true;
  }
};

TEST_F(EditTest, ColorsComeFromTheColorRequestAndCentredTextIsCentred) {
  ColoringParent coloringParent;
  ColoredEdit selfColored;
  CEdit parentColored;
  ASSERT_TRUE(selfColored.Create(WS_VISIBLE | ES_CENTER, kFieldRect, &parent, 1));
  ASSERT_TRUE(parentColored.Create(WS_VISIBLE | ES_CENTER, kFieldRect, &coloringParent, 1));
  for (CEdit* field : {static_cast<CEdit*>(&selfColored), &parentColored}) {
    field->SetWindowText("555");
    h.Pump();
    HWND top = field->GetParent()->m_hWnd;
    EXPECT_EQ(h.Pixel(top, kFieldRect.left + 1, kFieldRect.top + 1), ArgbFromColorRef(kBack));
    Rect ink = stdctltest::InkBounds(h, top, kFieldRect, kBack);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_EQ(h.Pixel(top, stdctltest::Centre(ink).x, ink.top - 1), ArgbFromColorRef(kBack));
    int leftGap = ink.left - kFieldRect.left, rightGap = kFieldRect.right - ink.right;
    EXPECT_LE(std::abs(leftGap - rightGap), 3) << leftGap << " vs " << rightGap;
  }
}

}  // namespace
