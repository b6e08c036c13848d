// The rename dialog as a user reaches it: the typed text comes back on OK,
// Enter and Escape do nothing, Cancel and closing keep the caller's text.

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

TEST_F(RenameDialogTest, OkReturnsTheTypedTextAndEnterOrEscapeDoNothing) {
  dialog.SetText("Macro1");
  const int result = Run(dialog, {[&] {
                                    h.Pump();
                                    ExpectSkinnedWindow(dialog, "skin_singlekey.ini", {200, 70});
                                    EXPECT_EQ(dialog.Field().GetWindowText(), "Macro1");
                                    EXPECT_EQ(::GetFocus(), dialog.Field().m_hWnd);
                                    Type("X");
                                    Key(VK_RETURN);
                                    Key(VK_ESCAPE);
                                  },
                                  [&] {
                                    EXPECT_EQ(dialog.Field().GetWindowText(), "Macro1X");
                                    Shot(dialog.m_hWnd, "rename");
                                    ClickAt(dialog, Dlg::kOkRect);
                                  }});
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.GetText(), "Macro1X");
}

TEST_F(RenameDialogTest, CancelCloseButtonAndDesktopCloseKeepTheText) {
  enum class How { kCancel, kCloseButton, kDesktop };
  for (How how : {How::kCancel, How::kCloseButton, How::kDesktop}) {
    Dlg d(&mainWindow);
    d.SetText("Macro1");
    const int result = Run(d, [&] {
      h.Pump();
      Type("zz");
      if (how == How::kCancel) ClickAt(d, Dlg::kCancelRect);
      if (how == How::kCloseButton) ClickAt(d, Dlg::kCloseRect);
      if (how == How::kDesktop) h.RequestClose(d.m_hWnd);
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
