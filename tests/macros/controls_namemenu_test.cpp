// The macro name list window: its size from the picture and the library,
// its colours, and the choice it reports to the main window.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "macros/controls/MacroListMessages.h"
#include "macros/controls/MacroNameMenu.h"
#include "platform/gfx/ImageCodec.h"
#include "platform/headless/Headless.h"
#include "platform/os/Folders.h"
#include "tests/controls/controls_support.h"
#include "tests/support/TempFolder.h"

using controlstest::Opaque;
using controlstest::Owner;
using platform::MakeColorRef;
using platform::Point;
using platform::Rect;

namespace {

constexpr int kPictureWidth = 150;
constexpr Point kAt{200, 150};  // screen position of the window

std::vector<std::string> Names(int n) {
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) names.push_back("Macro" + std::to_string(i + 1));
  return names;
}

// A program folder of our own whose skins folder holds the background
// picture (PNG data: the format is read from the content, not the name).
class NameMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_ / "skins");
    ASSERT_TRUE(platform::SavePng(platform::Bitmap(kPictureWidth, 30, 0xFF808080),
                                  folder_ / "skins/macro_menu_n.jpg"));
    platform::os::SetProgramFolder(folder_.path());
  }
  void TearDown() override {
    platform::os::SetProgramFolder("");
  }

  platform::Headless h;
  Owner owner{{600, 500}};

 private:
  testsupport::TempFolder folder_{"namemenu"};
};

TEST_F(NameMenuTest, SizedByThePictureAndTheLibrary) {
  struct Case {
    int names;
    int height;
  };
  for (Case c : {Case{1, 22}, Case{7, 142}, Case{20, 402}, Case{23, 402}}) {
    CMacroNameMenu menu(&owner, kAt, Names(c.names));
    ASSERT_TRUE(menu.Create()) << c.names;
    h.Pump();
    EXPECT_EQ(menu.GetWindowRect(), Rect::FromXYWH(kAt.x, kAt.y, kPictureWidth, c.height)) << c.names;
    EXPECT_EQ(menu.List().GetRectInParent(), Rect(1, 1, kPictureWidth - 1, c.height - 1)) << c.names;
    EXPECT_EQ(menu.List().GetDlgCtrlID(), int(CMacroNameMenu::kListId));
    EXPECT_EQ(menu.List().GetCount(), c.names) << c.names;
    EXPECT_EQ(menu.List().GetText(0), "Macro1");
    EXPECT_EQ(::GetFocus(), owner.m_hWnd) << "the keyboard stays with the main window";
  }
}

TEST_F(NameMenuTest, EmptyLibraryOpensNothing) {
  CMacroNameMenu menu(&owner, kAt, {});
  EXPECT_FALSE(menu.Create());
  EXPECT_FALSE(menu.IsWindow());
}

TEST_F(NameMenuTest, MissingPictureGivesAZeroWidthWindow) {
  platform::os::SetProgramFolder("/nonexistent/macroctl/");
  CMacroNameMenu menu(&owner, kAt, Names(2));
  ASSERT_TRUE(menu.Create());
  EXPECT_EQ(menu.GetWindowRect().Width(), 0);
  EXPECT_EQ(menu.GetWindowRect().Height(), 42);
}

TEST_F(NameMenuTest, ChoosingANamePostsItsIndexToTheOwner) {
  CMacroNameMenu menu(&owner, kAt, Names(5));
  ASSERT_TRUE(menu.Create());
  h.Pump();
  const Point row2{kAt.x + 40, kAt.y + 1 + 2 * 20 + 10};
  h.Click(row2);
  h.Pump();
  std::vector<MSG> chosen = owner.Private(macros::kMacroNameChosen);
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(macros::UnpackChosenMacro(chosen[0].wParam), 2);
  EXPECT_EQ(chosen[0].lParam, 0);

  // A double click on the chosen row reports again, though nothing changed.
  owner.ClearRecords();
  h.DoubleClick(row2);
  h.Pump();
  chosen = owner.Private(macros::kMacroNameChosen);
  ASSERT_FALSE(chosen.empty());
  for (const MSG& m : chosen) EXPECT_EQ(m.wParam, 2u);
}

TEST_F(NameMenuTest, DrawsDarkRowsWithTheHoveredOneLighter) {
  CMacroNameMenu menu(&owner, kAt, Names(3));
  ASSERT_TRUE(menu.Create());
  h.MoveMouse({kAt.x + 140, kAt.y + 1 + 20 + 10});
  h.Pump();
  const HWND w = menu.m_hWnd;
  EXPECT_EQ(h.Pixel(w, 140, 1 + 10), Opaque(MakeColorRef(30, 30, 30)));
  EXPECT_EQ(h.Pixel(w, 140, 1 + 20 + 10), Opaque(MakeColorRef(60, 60, 60)));
  EXPECT_TRUE(controlstest::HasPixelNear(h, w, Rect{9, 1, 60, 21}, MakeColorRef(255, 255, 255), 40));
}

}  // namespace
