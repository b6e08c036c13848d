// Button assignment through the popup menus: the assignment menu opens
// beside the button, a choice is written to the profile's assignment,
// announced with 0x513 (profile, slot), shown as the button's caption, and
// still there after the program is started again; a sub-menu item is chosen
// the same way once its item has opened it.

#include "tests/e2e/support/Journey.h"

namespace e2e {
namespace {

using layout::AssignmentButton;
using layout::MenuItemCentre;
using layout::Page;

// Top-level items of the assignment menu used here.
constexpr int kBackItem = 4;            // "Back": function code 10
constexpr int kSwitchProfileItem = 11;  // opens the profile sub-menu

class ButtonAssignment : public Journey {
 protected:
  ::testing::AssertionResult OpenButtonsPage() {
    if (auto r = WaitForPage(Page::kHome); !r) return r;
    if (auto r = Click(layout::Route(Page::kButtons).homeButton); !r) return r;
    return WaitForPage(Page::kButtons);
  }

  // The pixels of assignment button `slot`, pointer parked, once settled.
  ::testing::AssertionResult ButtonLook(int slot, platform::Bitmap* look) {
    if (auto r = ParkMouse(); !r) return r;
    platform::Bitmap window;
    if (auto r = SettledWindowPixels(&window); !r) return r;
    *look = window.Clone(AssignmentButton(slot));
    return ::testing::AssertionSuccess();
  }

  // Opens the assignment menu of `slot`; the menu's screen rectangle in *menu.
  ::testing::AssertionResult OpenMenu(int slot, platform::Rect* menu) {
    if (auto r = Click(AssignmentButton(slot)); !r) return r;
    std::vector<platform::Rect> popups;
    if (auto r = WaitForPopups(1, &popups); !r) return r;
    *menu = popups.front();
    return ::testing::AssertionSuccess();
  }
};

TEST_F(ButtonAssignment, ChoiceIsSavedAnnouncedShownAndKept) {
  ASSERT_TRUE(StartService());
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(OpenButtonsPage());
  platform::Bitmap before;
  ASSERT_TRUE(ButtonLook(2, &before));

  platform::Rect menu;
  ASSERT_TRUE(OpenMenu(2, &menu));
  EXPECT_LT(menu.top - AssignmentButton(2).bottom, 40) << "the menu opens at its button";
  const size_t from = ServiceLineCount();
  ASSERT_TRUE(ClickScreen(MenuItemCentre(menu, kBackItem)));
  ASSERT_TRUE(WaitForServiceLine("recv 0x513 ", {"wParam=0 lParam=2 |", "ButtonAssigned3 code=10 function=button-4"},
                                 from));
  ASSERT_TRUE(WaitForPopups(0)) << "the menu closes after the choice";

  platform::Bitmap after;
  ASSERT_TRUE(ButtonLook(2, &after));
  EXPECT_NE(after, before) << "the button's caption shows the new function";

  // A new start reads the assignment back from Mouse.ini.
  ASSERT_TRUE(Click(layout::kClose));
  ASSERT_TRUE(Program().WaitExit(kStepTimeout).has_value()) << "the close button did not end the program";
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(OpenButtonsPage());
  platform::Bitmap again;
  ASSERT_TRUE(ButtonLook(2, &again));
  EXPECT_EQ(again, after) << "after a restart the button shows another caption";
}

TEST_F(ButtonAssignment, SubMenuChoice) {
  ASSERT_TRUE(StartService());
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(OpenButtonsPage());
  platform::Rect menu;
  ASSERT_TRUE(OpenMenu(4, &menu));

  // Resting on the item opens its sub-menu beside the menu.
  const platform::Point item = MenuItemCentre(menu, kSwitchProfileItem);
  ASSERT_TRUE(X().Xdotool({"mousemove", "--sync", std::to_string(item.x), std::to_string(item.y)}));
  std::vector<platform::Rect> popups;
  ASSERT_TRUE(WaitForPopups(2, &popups));
  const platform::Rect sub = popups[0] == menu ? popups[1] : popups[0];
  EXPECT_GE(sub.left, menu.right - 1) << "the sub-menu opens to the right of the menu";

  const size_t from = ServiceLineCount();
  // Along the item into the sub-menu, then its first entry.
  ASSERT_TRUE(X().Xdotool({"mousemove", "--sync", std::to_string(sub.left + 5), std::to_string(item.y)}));
  ASSERT_TRUE(ClickScreen(MenuItemCentre(sub, 0)));
  ASSERT_TRUE(WaitForServiceLine("recv 0x513 ", {"wParam=0 lParam=4 |", "ButtonAssigned5", "function=switch-profile"},
                                 from));
  ASSERT_TRUE(WaitForPopups(0)) << "menu and sub-menu close after the choice";
}

}  // namespace
}  // namespace e2e
