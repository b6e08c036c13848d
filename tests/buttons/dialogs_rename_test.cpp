// The rename dialog as a user reaches it: the typed text comes back on OK
// or Enter; Cancel, Escape and closing keep the caller's text.

#include <gtest/gtest.h>

#include <filesystem>

#include "buttons/dialogs/RenameProfileDlg.h"
#include "tests/macros/dialogs_fixture.h"

namespace {

using Dlg = CRenameProfileDlg;

class RenameDialogTest : public dialogstest::DialogTest {
 protected:
  Dlg dialog{&mainWindow};
};

TEST_F(RenameDialogTest, OkOrEnterReturnsTheTypedText) {
  for (bool enter : {false, true}) {
    Dlg d(&mainWindow);
    d.SetText("Macro1");
    const int result = Run(d, [&] {
      h.Pump();
      ExpectSkinnedWindow(d, "skin_singlekey.ini", {200, 70});
      EXPECT_EQ(d.Field().GetWindowText(), "Macro1");
      EXPECT_EQ(::GetFocus(), d.Field().m_hWnd);
      Type("X");
      EXPECT_EQ(d.Field().GetWindowText(), "Macro1X");
      if (!enter) Shot(d.m_hWnd, "rename");
      if (enter)
        Key(VK_RETURN);
      else
        ClickAt(d, Dlg::kOkRect);
    });
    EXPECT_EQ(result, IDOK) << enter;
    EXPECT_EQ(d.GetText(), "Macro1X") << enter;
  }
}

TEST_F(RenameDialogTest, CancelEscapeCloseButtonAndDesktopCloseKeepTheText) {
  enum class How { kCancel, kCloseButton, kDesktop, kEscape };
  for (How how : {How::kCancel, How::kCloseButton, How::kDesktop, How::kEscape}) {
    Dlg d(&mainWindow);
    d.SetText("Macro1");
    const int result = Run(d, [&] {
      h.Pump();
      Type("zz");
      if (how == How::kCancel) ClickAt(d, Dlg::kCancelRect);
      if (how == How::kCloseButton) ClickAt(d, Dlg::kCloseRect);
      if (how == How::kDesktop) h.RequestClose(d.m_hWnd);
      if (how == How::kEscape) Key(VK_ESCAPE);
    });
    EXPECT_EQ(result, IDCANCEL) << int(how);
    EXPECT_EQ(d.GetText(), "Macro1") << int(how);
  }
}

TEST_F(RenameDialogTest, WithoutItsSkinTheWindowHasNoSizeAndStillCloses) {
  const std::string empty = ::testing::TempDir() + "rename_no_skin";
  std::filesystem::create_directories(empty);
  platform::os::SetProgramFolder(empty);
  Dlg d(&mainWindow);
  d.SetText("Macro1");
  const int result = Run(d, [&] {
    h.Pump();
    EXPECT_EQ(d.GetWindowRect().GetSize(), (platform::Size{0, 0}));
    h.RequestClose(d.m_hWnd);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(d.GetText(), "Macro1");
  std::filesystem::remove_all(empty);
}

}  // namespace
