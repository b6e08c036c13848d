// Button assignment through the popup menus: the assignment menu opens
// beside the button, a choice is written to the profile's assignment,
// announced with 0x513 (profile, slot), shown as the button's caption, and
// still there after the program is started again; a sub-menu item is chosen
// the same way once its item has opened it, a recorded macro by its name.

#include "tests/e2e/support/Journey.h"

namespace e2e {
namespace {

using layout::AssignmentButton;
using layout::MenuItemCentre;
using layout::Page;

// Top-level items of the assignment menu used here.
constexpr int kBackItem = 4;            // "Back": function code 10
constexpr int kMacroItem = 6;           // opens the list of macros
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

  // Rests the pointer on `item` of the open menu until its sub-menu shows
  // (beside the menu); the sub-menu's screen rectangle in *sub.
  ::testing::AssertionResult OpenSubMenu(const platform::Rect& menu, int item, platform::Rect* sub) {
    const platform::Point at = MenuItemCentre(menu, item);
    if (!X().Xdotool({"mousemove", "--sync", std::to_string(at.x), std::to_string(at.y)})) {
      return Failure("the pointer on menu item " + std::to_string(item), X().Error());
    }
    std::vector<platform::Rect> popups;
    if (auto r = WaitForPopups(2, &popups); !r) return r;
    *sub = popups[0] == menu ? popups[1] : popups[0];
    // Along the item into the sub-menu, so it stays open.
    if (!X().Xdotool({"mousemove", "--sync", std::to_string(sub->left + 5), std::to_string(at.y)})) {
      return Failure("the pointer moved into the sub-menu", X().Error());
    }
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

  platform::Rect sub;
  ASSERT_TRUE(OpenSubMenu(menu, kSwitchProfileItem, &sub));
  EXPECT_GE(sub.left, menu.right - 1) << "the sub-menu opens to the right of the menu";
  const size_t from = ServiceLineCount();
  ASSERT_TRUE(ClickScreen(MenuItemCentre(sub, 0)));
  ASSERT_TRUE(WaitForServiceLine("recv 0x513 ", {"wParam=0 lParam=4 |", "ButtonAssigned5", "function=switch-profile"},
                                 from));
  ASSERT_TRUE(WaitForPopups(0)) << "menu and sub-menu close after the choice";
}

// A macro recorded on the macro page is offered by the assignment menu and
// assigned to a button by its name.
TEST_F(ButtonAssignment, RecordedMacroOnAButton) {
  ASSERT_TRUE(StartService());
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(WaitForPage(Page::kHome));
  ASSERT_TRUE(Click(layout::Route(Page::kMacro).homeButton));
  ASSERT_TRUE(WaitForPage(Page::kMacro));
  ASSERT_TRUE(Click(layout::kNewMacro));
  ASSERT_TRUE(WaitForSetting("MACRO_LIST", "0", "Macro1"));
  ASSERT_TRUE(Click(layout::kStartRecording));
  ASSERT_TRUE(X().Xdotool({"key", "a"}));
  size_t from = ServiceLineCount();
  ASSERT_TRUE(Click(layout::kStopRecording));
  ASSERT_TRUE(WaitForServiceLine("recv 0x514 ", {"0=\"Macro1\""}, from));
  ASSERT_TRUE(Click(layout::Route(Page::kMacro).backButton));

  ASSERT_TRUE(OpenButtonsPage());
  platform::Rect menu, sub;
  ASSERT_TRUE(OpenMenu(3, &menu));
  ASSERT_TRUE(OpenSubMenu(menu, kMacroItem, &sub));
  from = ServiceLineCount();
  ASSERT_TRUE(ClickScreen(MenuItemCentre(sub, 0)));
  ASSERT_TRUE(WaitForServiceLine("recv 0x513 ", {"wParam=0 lParam=3 |", "ButtonAssigned4", "function=macro",
                                                 "name=\"Macro1\""},
                                 from));
}

}  // namespace
}  // namespace e2e
