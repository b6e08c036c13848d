// The message box driven by mouse and keyboard while its modal loop runs.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/stdctl/MessageBoxDlg.h"
#include "platform/stdctl/StdLook.h"
#include "stdctl_support.h"

using platform::Rect;
using stdctltest::Centre;
using stdctltest::RecordingParent;

namespace {

class MessageBoxTest : public ::testing::Test {
 public:
  platform::Headless h;
  RecordingParent owner;

  // Runs `step` inside the box's loop; fails (instead of hanging) when no
  // box is open then.
  void WhenOpen(std::function<void(CMessageBoxDlg&)> step) {
    h.Then([this, step] {
      CMessageBoxDlg* box = CMessageBoxDlg::FindOpen();
      if (box == nullptr) {
        ADD_FAILURE() << "no message box open";
        return;
      }
      step(*box);
    });
  }
};

TEST_F(MessageBoxTest, AnswersByMouseAndKeyboard) {
  using Act = std::function<void(MessageBoxTest&, CMessageBoxDlg&)>;
  struct Case {
    const char* name;
    UINT type;
    std::vector<Act> steps;
    int result;
  };
  auto click = [](int id) -> Act {
    return [id](MessageBoxTest& t, CMessageBoxDlg& b) { t.h.Click(Centre(b.ButtonScreenRect(id))); };
  };
  auto key = [](UINT vk) -> Act { return [vk](MessageBoxTest& t, CMessageBoxDlg&) { t.h.KeyPress(vk); }; };
  const Case cases[] = {
      {"click OK", MB_OKCANCEL, {click(IDOK)}, IDOK},
      {"click Cancel", MB_OKCANCEL, {click(IDCANCEL)}, IDCANCEL},
      {"Enter", MB_OKCANCEL, {key(VK_RETURN)}, IDOK},
      {"Escape", MB_OKCANCEL, {key(VK_ESCAPE)}, IDCANCEL},
      {"Tab to Cancel, Enter", MB_OKCANCEL, {key(VK_TAB), key(VK_RETURN)}, IDCANCEL},
      {"Right to Cancel, Space", MB_OKCANCEL, {key(VK_RIGHT), key(VK_SPACE)}, IDCANCEL},
      {"OK only, click", MB_OK, {click(IDOK)}, IDOK},
      {"OK only, Escape", MB_OK, {key(VK_ESCAPE)}, IDOK},
  };
  for (const Case& c : cases) {
    for (const Act& step : c.steps) WhenOpen([this, step](CMessageBoxDlg& b) { step(*this, b); });
    EXPECT_EQ(MessageBox(&owner, "Reset everything?", "Warning", c.type), c.result) << c.name;
    EXPECT_EQ(h.PendingSteps(), 0u) << c.name;
    EXPECT_EQ(CMessageBoxDlg::FindOpen(), nullptr) << c.name;
  }
}

TEST_F(MessageBoxTest, ShowsTitleTextAndButtonsOverADisabledOwner) {
  bool checked = false;
  WhenOpen([&](CMessageBoxDlg& box) {
    checked = true;
    EXPECT_EQ(box.Title(), "Warning");
    EXPECT_EQ(box.Text(), "Delete this macro?");
    EXPECT_FALSE(owner.IsWindowEnabled());
    EXPECT_EQ(GetActiveWindow(), box.m_hWnd);
    Rect ok = box.ButtonScreenRect(IDOK), cancel = box.ButtonScreenRect(IDCANCEL);
    EXPECT_FALSE(ok.IsEmpty());
    EXPECT_LT(ok.right, cancel.left) << "OK left of Cancel";
    EXPECT_TRUE(box.GetWindowRect().Contains(cancel));
    // Centred over the owner.
    EXPECT_LE(std::abs(Centre(box.GetWindowRect()).x - Centre(owner.GetWindowRect()).x), 1);
    // Text is drawn below the title band.
    Rect okClient = ok;
    box.ScreenToClient(&okClient);
    Rect body{CMessageBoxDlg::kMargin, CPlainDialog::kTitleHeight + 4, box.GetClientRect().right - 4,
              okClient.top - 4};
    EXPECT_FALSE(stdctltest::InkBounds(h, box.m_hWnd, body, platform::stdctl::StdLook::kFace).IsEmpty());
    h.Click(Centre(cancel));
  });
  EXPECT_EQ(MessageBox(&owner, "Delete this macro?", "Warning", MB_OKCANCEL), IDCANCEL);
  EXPECT_TRUE(checked);
  EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST_F(MessageBoxTest, LongTextWrapsWithinTheWidestBox) {
  std::string longText;
  for (int i = 0; i < 40; ++i) longText += "word ";
  Rect shortBox, longBox;
  WhenOpen([&](CMessageBoxDlg& b) {
    shortBox = b.GetWindowRect();
    h.KeyPress(VK_RETURN);
  });
  MessageBox(&owner, "Short.", "T", MB_OK);
  WhenOpen([&](CMessageBoxDlg& b) {
    longBox = b.GetWindowRect();
    h.KeyPress(VK_RETURN);
  });
  MessageBox(&owner, longText, "T", MB_OK);
  EXPECT_EQ(longBox.Width(), CMessageBoxDlg::kMaxWidth);
  EXPECT_GE(shortBox.Width(), CMessageBoxDlg::kMinWidth);
  EXPECT_GT(longBox.Height(), shortBox.Height() + 20) << "several lines";
}

}  // namespace
