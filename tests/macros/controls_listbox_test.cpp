// The macro list as the user reaches it: mouse actions and what they report,
// keys that must not move the selection, hover and selection drawing.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "macros/controls/ListBoxEx.h"
#include "macros/controls/MacroListFill.h"
#include "macros/controls/MacroListMessages.h"
#include "macros/model/MacroListText.h"
#include "platform/headless/Headless.h"
#include "tests/controls/controls_support.h"

using controlstest::HasPixelNear;
using controlstest::Opaque;
using controlstest::Owner;
using platform::ColorRef;
using platform::MakeColorRef;
using platform::Point;
using platform::Rect;

namespace {

constexpr ColorRef kBack = MakeColorRef(25, 25, 25);
constexpr ColorRef kHigh = MakeColorRef(60, 60, 60);
constexpr ColorRef kWhite = MakeColorRef(255, 255, 255);
constexpr Rect kListRect{10, 10, 210, 210};  // in the owner

// One item of each kind: delay, key press, key release, movement.
struct Item {
  const char* text;
  int picture;
};
constexpr Item kItems[] = {
    {"100 ms", macros::kPictureNone},
    {"W", macros::kPicturePress},
    {"W", macros::kPictureRelease},
    {"Move up : 5", macros::kPictureMovement},
};

class MacroListTest : public ::testing::Test {
 protected:
  // The macro page's setup: selection drawing, reports to the owner as
  // notify window, right clicks reported.
  void CreateMacroList() {
    ASSERT_TRUE(list.Create(CListBoxEx::kMacroListStyle, kListRect, &owner, 0x1012));
    list.SetNotifyWindow(&owner);
    list.SetRightClickSilent(false);
    list.SetListColors(kBack, kHigh);
    list.SetTextColors(kWhite, kWhite);
    list.SetSelectionDrawing(true);
    Fill();
  }
  // The name list's setup: hover mode, defaults otherwise.
  void CreateHoverList() {
    ASSERT_TRUE(list.Create(CListBoxEx::kMacroListStyle, kListRect, &owner, 4113));
    list.SetListColors(kBack, kHigh);
    list.SetTextColors(kWhite, kWhite);
    Fill();
  }
  void Fill() {
    for (const Item& item : kItems) list.AddItem(item.text, item.picture);
    h.Pump();
    owner.ClearRecords();
  }

  // Screen point in item `row` (20 pixels each), near its right end where
  // no text is drawn.
  Point RowPoint(int row, int x = 180) const {
    return controlstest::ScreenPoint(list, {x, row * CListBoxEx::kItemHeight + 10});
  }
  // Owner-window point of the same place, for pixel checks.
  Point OwnerPoint(int row, int x = 180) const {
    return {kListRect.left + x, kListRect.top + row * CListBoxEx::kItemHeight + 10};
  }
  platform::Argb PixelAt(Point p) { return h.Pixel(owner.m_hWnd, p.x, p.y); }
  Rect OwnerRow(int row, int left, int right) const {
    int top = kListRect.top + row * CListBoxEx::kItemHeight;
    return {kListRect.left + left, top, kListRect.left + right, top + CListBoxEx::kItemHeight};
  }

  platform::Headless h;
  Owner owner;
  CListBoxEx list;
};

// ---- reports ---------------------------------------------------------------------

enum class Action { RightClick, LeftPress, DoubleClick };

struct ReportCase {
  const char* name;
  Action action;
  int row;  // row clicked; rows past the last item are below it
  UINT message;
  int wParam;
  int lParam;
  int selectedAfter;
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class MacroListReports : public MacroListTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(MacroListReports, PostsTheMessageOfTheItemUnderThePointer) {
  CreateMacroList();
  const ReportCase& c = GetParam();
  list.SetCurSel(0);
  h.Pump();
  const Point p = RowPoint(c.row);
  switch (c.action) {
    case Action::RightClick: h.Click(p, platform::MouseButton::Right); break;
    case Action::LeftPress: h.Press(p); break;
    case Action::DoubleClick: h.DoubleClick(p); break;
  }
  h.Pump();
  std::vector<MSG> got = owner.Private(c.message);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(int(got[0].wParam), c.wParam);
  EXPECT_EQ(int(got[0].lParam), c.lParam);
  EXPECT_EQ(list.GetCurSel(), c.selectedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MacroListReports,
    ::testing::Values(
        ReportCase{"RightClickBelowLastItemTakesTheLast", Action::RightClick, 7,
                   macros::kMacroListRightClick, 3, macros::kPictureMovement, 3},
        ReportCase{"RightClickOnKeyRelease", Action::RightClick, 2, macros::kMacroListRightClick, 2,
                   macros::kPictureRelease, 2},
        ReportCase{"LeftPressOnKeyPress", Action::LeftPress, 1, macros::kMacroListLeftPress, 1,
                   macros::kPicturePress, 1},
        ReportCase{"LeftPressBelowLastItem", Action::LeftPress, 9, macros::kMacroListLeftPress, 3,
                   macros::kPictureMovement, 3},
        ReportCase{"DoubleClickOnDelay", Action::DoubleClick, 0, macros::kMacroListDelayDblClk, 0, 0,
                   0},
        ReportCase{"DoubleClickOnMovement", Action::DoubleClick, 3, macros::kMacroListMoveDblClk, 3, 0,
                   3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MacroListTest, DoubleClickOnKeyItemsReportsOnlyThePress) {
  CreateMacroList();
  for (int row : {1, 2}) {
    owner.ClearRecords();
    h.DoubleClick(RowPoint(row));
    h.Pump();
    EXPECT_TRUE(owner.Private(macros::kMacroListDelayDblClk).empty()) << row;
    EXPECT_TRUE(owner.Private(macros::kMacroListMoveDblClk).empty()) << row;
    EXPECT_EQ(owner.Private(macros::kMacroListLeftPress).size(), 1u) << row;
  }
}

TEST_F(MacroListTest, WithoutNotifyWindowReportsGoToTheParentWithoutValue) {
  CreateHoverList();
  h.Click(RowPoint(1));
  h.Click(RowPoint(2), platform::MouseButton::Right);  // silent by default
  h.Pump();
  std::vector<MSG> press = owner.Private(macros::kMacroListLeftPress);
  ASSERT_EQ(press.size(), 1u);
  EXPECT_EQ(press[0].wParam, 1u);
  EXPECT_EQ(press[0].lParam, 0);
  EXPECT_TRUE(owner.Private(macros::kMacroListRightClick).empty());
  EXPECT_EQ(list.GetCurSel(), 1);  // the silent right click selected nothing
}

TEST_F(MacroListTest, EmptyListReportsNothingToItsNotifyWindow) {
  ASSERT_TRUE(list.Create(CListBoxEx::kMacroListStyle, kListRect, &owner, 0x1012));
  list.SetNotifyWindow(&owner);
  list.SetRightClickSilent(false);
  h.Pump();
  h.Click(RowPoint(0), platform::MouseButton::Right);
  h.DoubleClick(RowPoint(0));
  h.Pump();
  EXPECT_TRUE(owner.privateMessages.empty());
}

TEST_F(MacroListTest, NotifyWindowIsKeptProcessWideUntilItGoes) {
  CreateMacroList();
  EXPECT_EQ(CListBoxEx::SharedNotifyWindow(), owner.m_hWnd);
  CListBoxEx other;
  other.SetNotifyWindow(nullptr);
  EXPECT_EQ(CListBoxEx::SharedNotifyWindow(), nullptr);
  {
    Owner gone;
    other.SetNotifyWindow(&gone);
    EXPECT_EQ(CListBoxEx::SharedNotifyWindow(), gone.m_hWnd);
  }
  EXPECT_EQ(CListBoxEx::SharedNotifyWindow(), nullptr);
}

TEST_F(MacroListTest, RebuildReplacesTheItemsAndSelectsTheLast) {
  CreateMacroList();
  list.SetCurSel(0);
  const std::vector<macros::MacroListItem> items = {
      {"Q", macros::kPicturePress}, {"30 ms", macros::kPictureNone}, {"Q", macros::kPictureRelease}};
  EXPECT_EQ(macros::FillMacroList(list, items), 3);
  std::vector<macros::MacroListItem> shown;
  for (int i = 0; i < list.GetCount(); ++i)
    shown.push_back({list.GetText(i), int(list.GetItemData(i))});
  EXPECT_EQ(shown, items);
  EXPECT_EQ(list.GetCurSel(), 2);

  EXPECT_EQ(macros::FillMacroList(list, {}), 0);
  EXPECT_EQ(list.GetCurSel(), -1);
}

// ---- keys ----------------------------------------------------------------------------

TEST_F(MacroListTest, KeysDoNotMoveTheSelection) {
  CreateMacroList();
  h.Click(RowPoint(1));
  h.Pump();
  ASSERT_EQ(::GetFocus(), list.m_hWnd);
  owner.ClearRecords();
  for (UINT vk : {VK_DOWN, VK_UP, VK_END, VK_HOME, VK_NEXT, VK_PRIOR}) h.KeyPress(vk);
  h.Pump();
  EXPECT_EQ(list.GetCurSel(), 1);
  EXPECT_TRUE(owner.commands.empty());
}

// ---- drawing -------------------------------------------------------------------------

TEST_F(MacroListTest, HoverFillFollowsThePointerAndClearsOnLeave) {
  CreateHoverList();
  list.SetCurSel(0);  // the selection is not drawn in hover mode
  h.MoveMouse(RowPoint(1));
  h.Pump();
  EXPECT_EQ(PixelAt(OwnerPoint(0)), Opaque(kBack));
  EXPECT_EQ(PixelAt(OwnerPoint(1)), Opaque(kHigh));
  EXPECT_EQ(PixelAt(OwnerPoint(2)), Opaque(kBack));

  h.MoveMouse(RowPoint(2));
  h.Pump();
  EXPECT_EQ(PixelAt(OwnerPoint(1)), Opaque(kBack));
  EXPECT_EQ(PixelAt(OwnerPoint(2)), Opaque(kHigh));

  // Below the last item: no item is under the pointer.
  h.MoveMouse(RowPoint(6));
  h.Pump();
  EXPECT_EQ(PixelAt(OwnerPoint(2)), Opaque(kBack));

  h.MoveMouse(RowPoint(3));
  h.Pump();
  ASSERT_EQ(PixelAt(OwnerPoint(3)), Opaque(kHigh));
  h.MoveMouse(controlstest::ScreenPoint(owner, {300, 250}));  // off the list
  h.Pump();
  EXPECT_EQ(PixelAt(OwnerPoint(3)), Opaque(kBack));

  // A second visit is tracked again.
  h.MoveMouse(RowPoint(0));
  h.Pump();
  h.MoveMouse(controlstest::ScreenPoint(owner, {300, 250}));
  h.Pump();
  EXPECT_EQ(PixelAt(OwnerPoint(0)), Opaque(kBack));
}

TEST_F(MacroListTest, SelectionDrawingFillsTheSelectedItemOnly) {
  CreateMacroList();
  h.MoveMouse(RowPoint(2));
  list.SetCurSel(1);
  h.Pump();
  EXPECT_EQ(PixelAt(OwnerPoint(1)), Opaque(kHigh));
  EXPECT_EQ(PixelAt(OwnerPoint(2)), Opaque(kBack));  // hovering does nothing here
  list.SetCurSel(3);
  h.Pump();
  EXPECT_EQ(PixelAt(OwnerPoint(1)), Opaque(kBack));
  EXPECT_EQ(PixelAt(OwnerPoint(3)), Opaque(kHigh));
}

TEST_F(MacroListTest, MarksAndTextIndentByPictureNumber) {
  CreateMacroList();
  h.MoveMouse(controlstest::ScreenPoint(owner, {300, 250}));
  h.Pump();
  // Press and release marks sit in x 5..20 of their rows and differ.
  auto mark = [&](int row) { return platform::Bitmap(h.Pixels(owner.m_hWnd).Clone(OwnerRow(row, 5, 21))); };
  EXPECT_TRUE(HasPixelNear(h, owner.m_hWnd, OwnerRow(1, 5, 21), MakeColorRef(110, 205, 95)));
  EXPECT_TRUE(HasPixelNear(h, owner.m_hWnd, OwnerRow(2, 5, 21), MakeColorRef(245, 160, 60)));
  EXPECT_NE(mark(1), mark(2));
  // Key texts start at 32, after the mark; delays and movements at 8 with
  // nothing before them.
  for (int row : {1, 2}) {
    EXPECT_FALSE(HasPixelNear(h, owner.m_hWnd, OwnerRow(row, 21, 32), kWhite, 60)) << row;
    EXPECT_TRUE(HasPixelNear(h, owner.m_hWnd, OwnerRow(row, 32, 48), kWhite, 60)) << row;
  }
  for (int row : {0, 3}) {
    EXPECT_EQ(controlstest::InkCount(h, owner.m_hWnd, OwnerRow(row, 0, 8), kBack), 0) << row;
    EXPECT_TRUE(HasPixelNear(h, owner.m_hWnd, OwnerRow(row, 8, 20), kWhite, 60)) << row;
  }
}

TEST_F(MacroListTest, SelectedTextColorOnlyWhenDrawnForTheFocus) {
  CreateMacroList();
  constexpr ColorRef kRed = MakeColorRef(255, 0, 0);
  list.SetTextColors(kWhite, kRed);
  list.SetCurSel(1);
  h.Pump();
  const Rect text1 = OwnerRow(1, 32, 60);
  EXPECT_FALSE(HasPixelNear(h, owner.m_hWnd, text1, kRed, 40));
  list.SetFocus();  // the selected item is drawn for the focus change
  h.Pump();
  EXPECT_TRUE(HasPixelNear(h, owner.m_hWnd, text1, kRed, 40));
  list.SetCurSel(2);  // drawn for the selection change: the normal colour
  h.Pump();
  EXPECT_FALSE(HasPixelNear(h, owner.m_hWnd, OwnerRow(2, 32, 60), kRed, 40));
  EXPECT_TRUE(HasPixelNear(h, owner.m_hWnd, OwnerRow(2, 32, 60), kWhite, 40));
}

TEST_F(MacroListTest, DisablingRepaintsInTheInactiveLook) {
  CreateMacroList();
  const Point empty = OwnerPoint(8);
  ASSERT_EQ(PixelAt(empty), Opaque(kBack));
  list.EnableWindow(false);
  h.Pump();
  EXPECT_NE(PixelAt(empty), Opaque(kBack));
  // The text turns grey: no white left in it.
  EXPECT_TRUE(HasPixelNear(h, owner.m_hWnd, OwnerRow(0, 8, 60), MakeColorRef(128, 128, 128), 12));
  EXPECT_FALSE(HasPixelNear(h, owner.m_hWnd, OwnerRow(0, 8, 60), kWhite, 12));
  list.EnableWindow(true);
  h.Pump();
  EXPECT_EQ(PixelAt(empty), Opaque(kBack));
}

}  // namespace
