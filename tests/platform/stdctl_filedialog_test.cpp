// The open and save dialogs driven as a user would: clicks in the list,
// names typed into the name field, Enter, the overwrite question.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/support/TempFolder.h"
#include "platform/stdctl/Edit.h"
#include "platform/stdctl/FileDialog.h"
#include "platform/stdctl/ListBox.h"
#include "platform/stdctl/MessageBoxDlg.h"
#include "stdctl_support.h"

using platform::Point;
using platform::Rect;
using stdctltest::Centre;
using stdctltest::RecordingParent;
namespace fs = std::filesystem;

namespace {

constexpr const char* kFilter = "Profile File(*.prof)|*.prof|";

class FileDialogTest : public ::testing::Test {
 public:
  FileDialogTest() {
    fs::create_directory(dir_ + "sub");
    for (const char* f : {"a.prof", "b.PROF", "notes.txt", "Mouse.ini", "sub/inner.prof"})
      std::ofstream(dir_ + f) << "x";
  }
  platform::Headless h;
  RecordingParent owner;
  testsupport::TempFolder folder_{"stdctl-dialog"};
  const std::string dir_ = fs::path(folder_.path()).lexically_normal().string() + "/";

  // The dialog as the program's profile export and import make it.
  std::unique_ptr<CFileDialog> Make(bool open, DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT) {
    auto dlg = std::make_unique<CFileDialog>(open, ".prof", "*.prof", flags, kFilter, &owner);
    dlg->m_ofn.lpstrInitialDir = dir_ + "Mouse.ini";
    return dlg;
  }

  // Queues a step that runs inside the file dialog's loop.
  void InDialog(std::function<void(CFileDialog&)> step) {
    h.Then([step] {
      CFileDialog* dlg = CFileDialog::FindOpen();
      if (dlg == nullptr || CMessageBoxDlg::FindOpen() != nullptr) {
        ADD_FAILURE() << "the file dialog is not the window in front";
        return;
      }
      step(*dlg);
    });
  }
  // Queues a step that answers a message box opened over the dialog.
  void AnswerBox(int button, std::string* text = nullptr) {
    h.Then([this, button, text] {
      CMessageBoxDlg* box = CMessageBoxDlg::FindOpen();
      if (box == nullptr) {
        ADD_FAILURE() << "no message box open";
        return;
      }
      if (text) *text = box->Text();
      h.Click(Centre(box->ButtonScreenRect(button)));
    });
  }

  Point ScreenOf(CFileDialog& dlg, const Rect& clientRect) {
    return stdctltest::ScreenPoint(dlg, Centre(clientRect));
  }
  // Queues what a user does to enter a name: a double click into the name
  // field (selecting what it holds), then typing and Enter.
  void TypeName(std::string name) {
    InDialog([this](CFileDialog& d) { h.DoubleClick(ScreenOf(d, CFileDialog::kNameEditRect)); });
    InDialog([this, name](CFileDialog&) {
      h.TypeText(name);
      h.KeyPress(VK_RETURN);
    });
  }
  Point EntryPoint(CFileDialog& dlg, const std::string& name) {
    auto* list = dynamic_cast<CListBox*>(dlg.GetDlgItem(int(CFileDialog::kListId)));
    EXPECT_NE(list, nullptr);
    for (size_t i = 0; i < dlg.Entries().size(); ++i) {
      if (dlg.Entries()[i].name != name) continue;
      Rect r;
      list->GetItemRect(int(i), &r);
      return stdctltest::ScreenPoint(*list, Centre(r));
    }
    ADD_FAILURE() << "no entry " << name;
    return {};
  }
  std::vector<std::string> Names(CFileDialog& dlg) {
    std::vector<std::string> names;
    for (const auto& e : dlg.Entries()) names.push_back(e.name);
    return names;
  }
};

TEST_F(FileDialogTest, OpenStartsInTheFolderOfTheGivenFileAndChoosesByDoubleClick) {
  auto dlg = Make(true);
  InDialog([&](CFileDialog& d) {
    EXPECT_EQ(d.CurrentFolder(), dir_);
    EXPECT_EQ(Names(d), (std::vector<std::string>{"..", "sub", "a.prof", "b.PROF"}));
    EXPECT_EQ(d.GetDlgItem(int(CFileDialog::kNameEditId))->GetWindowText(), "*.prof");
    EXPECT_EQ(d.GetDlgItem(int(CFileDialog::kReadOnlyId)), nullptr) << "read-only box hidden";
    EXPECT_FALSE(owner.IsWindowEnabled());
    h.DoubleClick(EntryPoint(d, "b.PROF"));
  });
  ASSERT_EQ(dlg->DoModal(), IDOK);
  EXPECT_EQ(dlg->GetPathName(), dir_ + "b.PROF");
  EXPECT_EQ(dlg->GetFileName(), "b.PROF");
  EXPECT_EQ(dlg->GetFileTitle(), "b");
  EXPECT_EQ(dlg->GetFileExt(), "PROF");
  EXPECT_EQ(dlg->GetFolderPath() + "/", dir_);
  EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST_F(FileDialogTest, OpenTakesATypedNameAndFindsItWithTheDefaultExtension) {
  auto dlg = Make(true);
  TypeName("a");
  ASSERT_EQ(dlg->DoModal(), IDOK);
  EXPECT_EQ(dlg->GetPathName(), dir_ + "a.prof");
}

TEST_F(FileDialogTest, OpenRefusesAMissingFileAndCancelChoosesNothing) {
  auto dlg = Make(true);
  std::string said;
  TypeName("missing");
  AnswerBox(IDOK, &said);
  InDialog([&](CFileDialog& d) { h.Click(ScreenOf(d, CFileDialog::kCancelRect)); });
  EXPECT_EQ(dlg->DoModal(), IDCANCEL);
  EXPECT_NE(said.find("missing"), std::string::npos) << said;
  EXPECT_EQ(dlg->GetPathName(), "");
  EXPECT_EQ(h.PendingSteps(), 0u);
}

TEST_F(FileDialogTest, FoldersOpenByDoubleClickOrTypedNameAndWildcardsFilter) {
  auto dlg = Make(true);
  InDialog([&](CFileDialog& d) { h.DoubleClick(EntryPoint(d, "sub")); });
  InDialog([&](CFileDialog& d) {
    EXPECT_EQ(d.CurrentFolder(), dir_ + "sub/");
    EXPECT_EQ(Names(d), (std::vector<std::string>{"..", "inner.prof"}));
    h.DoubleClick(EntryPoint(d, ".."));
  });
  InDialog([&](CFileDialog& d) { EXPECT_EQ(d.CurrentFolder(), dir_); });
  TypeName("sub");
  InDialog([&](CFileDialog& d) { EXPECT_EQ(d.CurrentFolder(), dir_ + "sub/"); });
  TypeName("..");
  InDialog([&](CFileDialog& d) { EXPECT_EQ(d.CurrentFolder(), dir_); });
  TypeName("sub/*.prof");
  InDialog([&](CFileDialog& d) {
    EXPECT_EQ(d.CurrentFolder(), dir_ + "sub/");
    EXPECT_EQ(Names(d), (std::vector<std::string>{"..", "inner.prof"}));
  });
  TypeName("../*.txt");
  InDialog([&](CFileDialog& d) {
    EXPECT_EQ(Names(d), (std::vector<std::string>{"..", "sub", "notes.txt"}));
    h.KeyPress(VK_ESCAPE);
  });
  EXPECT_EQ(dlg->DoModal(), IDCANCEL);
  EXPECT_EQ(h.PendingSteps(), 0u);
}

TEST_F(FileDialogTest, SaveAddsTheDefaultExtensionToANewName) {
  auto dlg = Make(false);
  InDialog([&](CFileDialog& d) { EXPECT_EQ(d.Title(), "Save As"); });
  TypeName("new");
  ASSERT_EQ(dlg->DoModal(), IDOK);
  EXPECT_EQ(dlg->GetPathName(), dir_ + "new.prof");
  EXPECT_FALSE(fs::exists(dir_ + "new.prof")) << "the dialog only chooses";
}

TEST_F(FileDialogTest, SaveAsksBeforeReplacingAnExistingFile) {
  auto dlg = Make(false);
  std::string said;
  TypeName("a");
  AnswerBox(IDCANCEL, &said);
  // Cancel goes back to the dialog; asked again, OK replaces.
  InDialog([&](CFileDialog&) { h.KeyPress(VK_RETURN); });
  AnswerBox(IDOK);
  ASSERT_EQ(dlg->DoModal(), IDOK);
  EXPECT_EQ(dlg->GetPathName(), dir_ + "a.prof");
  EXPECT_NE(said.find("a.prof"), std::string::npos) << said;
  EXPECT_EQ(h.PendingSteps(), 0u);

  // Without the option nobody asks.
  auto quiet = Make(false, OFN_HIDEREADONLY);
  TypeName("a.prof");
  ASSERT_EQ(quiet->DoModal(), IDOK);
  EXPECT_EQ(quiet->GetPathName(), dir_ + "a.prof");
}

TEST_F(FileDialogTest, ReadOnlyBoxShowsWhenNotHidden) {
  auto dlg = Make(true, 0);
  InDialog([&](CFileDialog& d) {
    ASSERT_NE(d.GetDlgItem(int(CFileDialog::kReadOnlyId)), nullptr);
    h.Click(ScreenOf(d, CFileDialog::kReadOnlyRect));
  });
  TypeName("a.prof");
  ASSERT_EQ(dlg->DoModal(), IDOK);
  EXPECT_TRUE(dlg->GetReadOnlyPref());
}

}  // namespace
