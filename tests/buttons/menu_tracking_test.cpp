// The assignment menu as a user meets it on the shipped skins: choosing
// items and sub-items reports to the owner, items with sub-items report
// nothing, sub-menus follow the mouse and open to the left and upwards
// near the edges of the work area.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "buttons/menu/BmpMenuContent.h"
#include "buttons/model/AssignmentMenu.h"
#include "menu_test_support.h"

using menutest::ClickAt;
using menutest::ItemPoint;
using menutest::OtherWindows;
using menutest::Owner;
using menutest::RestAt;
using platform::Point;
using platform::Rect;

namespace {

constexpr int kAdvancedItem = 7;  // 8 sub-items
constexpr int kMediaItem = 10;    // 7 sub-items
constexpr int kMiddleItem = 2;    // none
constexpr int kMenuWidth = 157;   // both the menu and the sub-menu pictures
constexpr int kMenuHeight = 312;

class AssignmentMenuTest : public ::testing::Test {
 protected:
  void Open(Point at, const std::vector<std::string>& macros = {"first", "second", "third"}) {
    menu = buttons::OpenBmpMenu(&owner, buttons::AssignmentBmpMenu(0, macros, buttonstest::FakeText()), at);
    h.Pump();
    ASSERT_TRUE(menu->IsWindow());
  }
  Point Item(int i) const { return ItemPoint(menu->GetWindowRect(), i); }
  // The open sub-menu's window, or null.
  HWND SubMenu() {
    const std::vector<HWND> others = OtherWindows(h, owner.m_hWnd, menu->m_hWnd);
    EXPECT_LE(others.size(), 1u);
    return others.empty() ? nullptr : others.front();
  }
  Rect SubMenuRect() {
    HWND sub = SubMenu();
    return sub ? CWnd::FromHandle(sub)->GetWindowRect() : Rect{};
  }
  Point SubItem(int j) { return ItemPoint(SubMenuRect(), j); }

  platform::Headless h;
  menutest::ShippedSkins skins;
  Owner owner;
  std::unique_ptr<buttons::CBmpMenu> menu;
};

TEST_F(AssignmentMenuTest, WindowTakesThePictureSizeAtItsPosition) {
  Open({300, 200});
  EXPECT_EQ(menu->GetWindowRect(), Rect::FromXYWH(300, 200, kMenuWidth, kMenuHeight));
  EXPECT_EQ(SubMenu(), nullptr);
}

TEST_F(AssignmentMenuTest, ChoicesReachTheOwnerWithItemAndSubItemPacked) {
  struct Case {
    const char* what;
    int item;
    std::optional<int> subItem;  // none: the top-level item itself
    WPARAM wParam;
    LPARAM lParam;
  };
  const Case cases[] = {
      {"CLICK", 0, std::nullopt, 0x00000, 0x10000},
      {"MIDDLE", kMiddleItem, std::nullopt, 0x20000, 0x30000},
      {"OFFBUTTON", 12, std::nullopt, 0xC0000, 0x70000},
      {"DPIUP", kAdvancedItem, 0, 0x70000, (8 << 16) | 12},
      {"ASSIGNKEY, last of its sub-menu", kAdvancedItem, 7, 0x70007, (8 << 16) | 5},
      {"MUTE", kMediaItem, 6, 0xA0006, (19 << 16) | 39},
      {"third macro", 6, 2, 0x60002, (6 << 16) | 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open({300, 200});
    owner.choices.clear();
    RestAt(h, Item(c.item));
    if (c.subItem) {
      ASSERT_NE(SubMenu(), nullptr);
      ClickAt(h, SubItem(*c.subItem));
    } else {
      ClickAt(h, Item(c.item));
    }
    ASSERT_EQ(owner.choices.size(), 1u);
    EXPECT_EQ(owner.choices[0].wParam, c.wParam);
    EXPECT_EQ(owner.choices[0].lParam, c.lParam);
    // The menu stays open: closing it is the owner's business.
    EXPECT_TRUE(menu->IsWindowVisible());
  }
}

TEST_F(AssignmentMenuTest, ClickOnAnItemWithSubItemsReportsNothing) {
  Open({300, 200});
  for (int item : {6, kAdvancedItem, 8, 9, kMediaItem, 11}) {
    ClickAt(h, Item(item));
    EXPECT_TRUE(owner.choices.empty()) << "item " << item;
  }
}

TEST_F(AssignmentMenuTest, SubMenuFollowsTheMouse) {
  enum class At { kAdvanced, kMedia, kMiddle, kSubMenu, kDesktop };
  struct Case {
    const char* what;
    std::vector<At> path;
    std::optional<int> openFor;  // the item whose sub-menu is open at the end
  };
  // clang-format off
  const Case cases[] = {
      {"resting on an item with sub-items opens its sub-menu", {At::kAdvanced}, kAdvancedItem},
      {"an item without sub-items opens none", {At::kMiddle}, std::nullopt},
      {"onto an item without sub-items closes it", {At::kAdvanced, At::kMiddle}, std::nullopt},
      {"onto another item with sub-items swaps it", {At::kAdvanced, At::kMedia}, kMediaItem},
      {"onto the sub-menu keeps it", {At::kAdvanced, At::kSubMenu}, kAdvancedItem},
      {"from the sub-menu back to its item keeps it",
       {At::kAdvanced, At::kSubMenu, At::kAdvanced},
       kAdvancedItem},
      {"from the sub-menu onto another item closes it",
       {At::kAdvanced, At::kSubMenu, At::kMiddle},
       std::nullopt},
      {"from the sub-menu onto another item with sub-items swaps it",
       {At::kAdvanced, At::kSubMenu, At::kMedia},
       kMediaItem},
      {"from the item straight off the menu closes it",
       {At::kAdvanced, At::kDesktop},
       std::nullopt},
      {"from the sub-menu off both windows keeps it",
       {At::kAdvanced, At::kSubMenu, At::kDesktop},
       kAdvancedItem},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open({300, 200});
    HWND firstSubMenu = nullptr;
    for (At at : c.path) {
      switch (at) {
        case At::kAdvanced: RestAt(h, Item(kAdvancedItem)); break;
        case At::kMedia: RestAt(h, Item(kMediaItem)); break;
        case At::kMiddle: RestAt(h, Item(kMiddleItem)); break;
        case At::kSubMenu: RestAt(h, SubItem(2)); break;
        case At::kDesktop: RestAt(h, {1200, 900}); break;
      }
      if (!firstSubMenu) firstSubMenu = SubMenu();
    }
    HWND sub = SubMenu();
    if (!c.openFor) {
      EXPECT_EQ(sub, nullptr);
      continue;
    }
    ASSERT_NE(sub, nullptr);
    const Rect r = SubMenuRect();
    EXPECT_EQ(r.top, 200 + 24 * *c.openFor);
    // A sub-menu left open is the one first opened, not a new one.
    if (*c.openFor == kAdvancedItem) {
      EXPECT_EQ(sub, firstSubMenu);
    }
  }
}

TEST_F(AssignmentMenuTest, SubMenuOpensBesideItsItemInsideTheWorkArea) {
  // The "ADVANCEDCOMMAND" sub-menu: 8 sub-items, 157 x 193, beside item 7.
  constexpr int kUp = 24 * 7;
  struct Case {
    const char* what;
    Rect workArea;
    Point menuAt;
    Point subAt;
  };
  // clang-format off
  const Case cases[] = {
      {"room on the right and below", {0, 0, 1280, 1024}, {100, 100}, {257, 268}},
      {"right edge passed: on the left", {0, 0, 1280, 1024}, {1000, 100}, {843, 268}},
      {"right edge just reached: still on the right",
       {0, 0, 1280, 1024},
       {966, 100},
       {1123, 268}},
      {"bottom passed: upwards", {0, 0, 1280, 1024}, {100, 700}, {257, 868 - kUp}},
      {"last sub-item just fits: not moved", {0, 0, 1280, 1024}, {100, 663}, {257, 831}},
      {"last sub-item one pixel below: upwards", {0, 0, 1280, 1024}, {100, 664}, {257, 832 - kUp}},
      {"both edges passed", {0, 0, 1280, 1024}, {1000, 700}, {843, 868 - kUp}},
      {"a smaller work area decides", {0, 0, 800, 600}, {500, 288}, {343, 456 - kUp}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.SetWorkArea(c.workArea);
    Open(c.menuAt);
    RestAt(h, Item(kAdvancedItem));
    EXPECT_EQ(SubMenuRect(), Rect::FromXYWH(c.subAt.x, c.subAt.y, kMenuWidth, 24 * 8 + 1));
  }
}

TEST_F(AssignmentMenuTest, MenusTallerThanTheRoomLeftAreShiftedOntoTheWorkArea) {
  h.SetWorkArea({0, 0, 1280, 800});
  // Twenty macros: a sub-menu of 481 pixels, which opened upwards from
  // item 6 would start above the screen.
  std::vector<std::string> macros;
  for (int i = 0; i < 20; ++i) macros.push_back("macro " + std::to_string(i));
  Open({100, 300}, macros);
  RestAt(h, Item(6));
  EXPECT_EQ(SubMenuRect(), Rect::FromXYWH(257, 0, kMenuWidth, 24 * 20 + 1));
  ClickAt(h, SubItem(19));
  ASSERT_EQ(owner.choices.size(), 1u);
  EXPECT_EQ(owner.choices[0].wParam, WPARAM(0x60013));

  // A menu asked for below or right of the work area stands on its edge.
  for (const Point at : {Point{1200, 300}, Point{100, 700}, Point{-30, -40}}) {
    SCOPED_TRACE(::testing::Message() << at.x << "," << at.y);
    Open(at);
    const Rect r = menu->GetWindowRect();
    EXPECT_EQ(r.GetSize(), (platform::Size{kMenuWidth, kMenuHeight}));
    EXPECT_TRUE((Rect{0, 0, 1280, 800}).Contains(r));
  }
}

TEST_F(AssignmentMenuTest, SubMenuOpenedOnTheLeftStillChooses) {
  h.SetWorkArea({0, 0, 1280, 1024});
  Open({1000, 700});
  RestAt(h, Item(kAdvancedItem));
  ASSERT_LT(SubMenuRect().right, 1000 + 1);
  ClickAt(h, SubItem(3));  // "DPISHIFT"
  ASSERT_EQ(owner.choices.size(), 1u);
  EXPECT_EQ(owner.choices[0].wParam, WPARAM(0x70003));
  EXPECT_EQ(owner.choices[0].lParam, LPARAM((8 << 16) | 15));
}

TEST_F(AssignmentMenuTest, EmptyMacroLibraryOffersMacroManage) {
  Open({300, 200}, {});
  RestAt(h, Item(6));
  ASSERT_NE(SubMenu(), nullptr);
  EXPECT_EQ(SubMenuRect().Height(), 25);
  ClickAt(h, SubItem(0));
  ASSERT_EQ(owner.choices.size(), 1u);
  EXPECT_EQ(owner.choices[0].wParam, WPARAM(0x60000));
  EXPECT_EQ(owner.choices[0].lParam, LPARAM((6 << 16) | 6));
}

TEST_F(AssignmentMenuTest, OwnerMayCloseTheMenuAsTheChoiceArrives) {
  Open({300, 200});
  owner.onChoice = [&] { menu.reset(); };
  RestAt(h, Item(kMediaItem));
  HWND sub = SubMenu();
  ASSERT_NE(sub, nullptr);
  ClickAt(h, SubItem(1));  // "STOP"
  ASSERT_EQ(owner.choices.size(), 1u);
  EXPECT_EQ(owner.choices[0].lParam, LPARAM((19 << 16) | 33));
  EXPECT_EQ(menu, nullptr);
  EXPECT_FALSE(::IsWindow(sub));
  // The pointer goes on moving over where the menu was.
  RestAt(h, {380, 300});
  EXPECT_TRUE(OtherWindows(h, owner.m_hWnd, nullptr).empty());
}

TEST_F(AssignmentMenuTest, DestroyingTheMenuTakesItsSubMenuAlong) {
  Open({300, 200});
  RestAt(h, Item(kAdvancedItem));
  HWND sub = SubMenu();
  ASSERT_NE(sub, nullptr);
  menu.reset();
  h.Pump();
  EXPECT_FALSE(::IsWindow(sub));
  EXPECT_EQ(OtherWindows(h, owner.m_hWnd, nullptr).size(), 0u);
}

}  // namespace
